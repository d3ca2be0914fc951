#include "CsvBatch.h"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <mutex>
#include <ostream>
#include <thread>

std::string CsvCell(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string cell = "\"";
    for (const char c : text) {
        if (c == '"')
            cell += '"';
        cell += c;
    }
    return cell + '"';
}

namespace {

// Appends a cell as written, without a temporary string for the usual plain cell.
void AppendCell(std::string& text, std::string_view cell)
{
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos)
        text.append(cell);
    else
        text.append(CsvCell(cell));
}

void AppendNumber(std::string& text, double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

// Records as the parser hands them over, their cells kept in one piece of memory.
struct RecordBlock {
    struct Record {
        std::size_t firstCell = 0;
        std::size_t cellCount = 0;
        bool blank = false;
        bool quoteNotClosed = false;
    };
    std::string bytes;
    std::vector<std::pair<std::size_t, std::size_t>> cells;  // offset and length in `bytes`
    std::vector<Record> records;

    std::string_view cell(const Record& record, std::size_t column) const
    {
        const auto& [offset, length] = cells[record.firstCell + column];
        return std::string_view(bytes).substr(offset, length);
    }
    void clear()
    {
        bytes.clear();
        cells.clear();
        records.clear();
    }
};

// libcsv (RFC 4180: quoted commas, quotes and line breaks, CRLF or LF) told to report every
// line end, so that a blank line stays a record of its own instead of vanishing.
class RecordReader {
public:
    explicit RecordReader(RecordBlock& block) : block_(block)
    {
        csv_init(&parser_, CSV_REPALL_NL);
    }
    ~RecordReader() { csv_free(&parser_); }
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    void feed(const char* bytes, std::size_t size)
    {
        if (startOfInput_) {
            // A spreadsheet's UTF-8 file begins with a byte order mark: not part of the header.
            constexpr std::string_view Bom = "\xEF\xBB\xBF";
            const std::size_t take = std::min(Bom.size() - bomSeen_, size);
            if (std::string_view(bytes, take) == Bom.substr(bomSeen_, take)) {
                bomSeen_ += take;
                bytes += take;
                size -= take;
                if (bomSeen_ < Bom.size())
                    return;
            } else if (bomSeen_ > 0) {
                csv_parse(&parser_, Bom.data(), bomSeen_, OnCell, OnRecordEnd, this);
            }
            startOfInput_ = false;
        }
        csv_parse(&parser_, bytes, size, OnCell, OnRecordEnd, this);
    }

    void finish()
    {
        // The parser keeps a field whose quote never closed; it is still answered, with its Error.
        constexpr int FieldBegun = 2;  // libcsv's state inside a field
        const bool quoteOpen = parser_.quoted && parser_.pstate == FieldBegun;
        csv_fini(&parser_, OnCell, OnRecordEnd, this);
        if (quoteOpen && !block_.records.empty())
            block_.records.back().quoteNotClosed = true;
    }

    // Starts a new block: the cells of a record not yet ended move to its start.
    void keepUnfinishedRecord(RecordBlock& previous)
    {
        const std::size_t moved = previous.cells.size() - cellStart_;
        std::vector<std::pair<std::size_t, std::size_t>> carried(previous.cells.end() - static_cast<std::ptrdiff_t>(moved),
                                                                 previous.cells.end());
        std::string bytes;
        for (auto& [offset, length] : carried) {
            const std::size_t at = bytes.size();
            bytes.append(previous.bytes, offset, length);
            offset = at;
        }
        previous.clear();
        previous.bytes = std::move(bytes);
        previous.cells = std::move(carried);
        cellStart_ = 0;
    }

private:
    static void OnCell(void* cell, std::size_t size, void* data)
    {
        auto* self = static_cast<RecordReader*>(data);
        RecordBlock& block = self->block_;
        block.cells.emplace_back(block.bytes.size(), size);
        block.bytes.append(static_cast<const char*>(cell), size);
    }

    static void OnRecordEnd(int terminator, void* data)
    {
        auto* self = static_cast<RecordReader*>(data);
        RecordBlock& block = self->block_;
        const std::size_t cellCount = block.cells.size() - self->cellStart_;
        const int previous = self->lastTerminator_;
        self->lastTerminator_ = terminator;
        if (cellCount == 0 && terminator == '\n' && previous == '\r')
            return;  // the second half of a CRLF
        block.records.push_back({self->cellStart_, cellCount, cellCount == 0, false});
        self->cellStart_ = block.cells.size();
    }

    csv_parser parser_{};
    RecordBlock& block_;
    std::size_t cellStart_ = 0;
    int lastTerminator_ = 0;
    bool startOfInput_ = true;
    std::size_t bomSeen_ = 0;
};

constexpr std::size_t NotAnInput = static_cast<std::size_t>(-1);

// What each column of the file is: the index of its input, or NotAnInput for a kept column.
struct Columns {
    std::vector<std::size_t> input;
    std::string header;  // the output's header line
};

std::string ReadColumns(const Calculator& calculator, const RecordBlock& block, const BatchOptions& options, Columns& columns)
{
    if (block.records.empty() || block.records.front().blank || block.records.front().quoteNotClosed)
        return "the CSV has no header line of input names";
    const RecordBlock::Record& header = block.records.front();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.cellCount; ++i)
        names.emplace_back(block.cell(header, i));
    for (const std::string& kept : options.keep) {
        if (FindInput(calculator.inputs, kept))
            return "--keep: " + kept + " is an input of " + calculator.name + "; an input's column is written anyway";
        if (kept == "Error" || std::any_of(calculator.outputs.begin(), calculator.outputs.end(),
                                           [&](const OutputSpec& output) { return output.name == kept; }))
            return "--keep: " + kept + " is the name of an output column of " + calculator.name;
        if (std::find(names.begin(), names.end(), kept) == names.end())
            return "--keep: the CSV has no column " + kept;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i])
            != names.begin() + static_cast<std::ptrdiff_t>(i))
            return names[i] + ": given twice";
        if (const InputRule* rule = FindInput(calculator.inputs, names[i])) {
            columns.input.push_back(static_cast<std::size_t>(rule - calculator.inputs.data()));
        } else if (std::find(options.keep.begin(), options.keep.end(), names[i]) != options.keep.end()) {
            columns.input.push_back(NotAnInput);
        } else {
            // Let the call's own check say it, with the list of inputs.
            return ParseInputs(calculator, {{names[i], ""}}).refusal + "; a column to pass through is named with --keep";
        }
        AppendCell(columns.header, names[i]);
        columns.header += ',';
    }
    for (const OutputSpec& output : calculator.outputs)
        columns.header += output.name + ',';
    columns.header += "Error\n";
    return {};
}

// Calculates records [first, last) of a block into `text`; returns whether any row failed.
class RowWorker {
public:
    RowWorker(const Calculator& calculator, const Columns& columns, const SettingsFiller& fillSettings, std::mutex& settingsLock)
        : calculator_(calculator), columns_(columns), fillSettings_(fillSettings), settingsLock_(settingsLock),
          given_(calculator.inputs.size())
    {
    }

    bool run(const RecordBlock& block, std::size_t first, std::size_t last, std::string& text)
    {
        bool failed = false;
        for (std::size_t i = first; i < last; ++i)
            failed = !row(block, block.records[i], text) || failed;
        return failed;
    }

private:
    bool row(const RecordBlock& block, const RecordBlock::Record& record, std::string& text)
    {
        const std::size_t width = columns_.input.size();
        std::string error;
        const CalculatorOutcome* outcome = nullptr;
        CalculatorOutcome calculated;
        if (record.blank) {
            error = "the line is blank";
        } else if (record.quoteNotClosed) {
            error = "a quote is not closed";
        } else if (record.cellCount != width) {
            error = "the row has " + std::to_string(record.cellCount) + " cells, the header " + std::to_string(width);
        } else {
            std::fill(given_.begin(), given_.end(), std::nullopt);
            for (std::size_t column = 0; column < width; ++column) {
                const std::string_view cell = block.cell(record, column);
                if (columns_.input[column] != NotAnInput && !cell.empty())  // an empty cell leaves the input at its default
                    given_[columns_.input[column]] = cell;
            }
            ParseIndexedInputs(calculator_, given_, parsed_);
            error = parsed_.refusal;
            if (error.empty() && !parsed_.missingSettings.empty()) {
                const std::lock_guard<std::mutex> lock(settingsLock_);
                error = fillSettings_(parsed_.values, parsed_.missingSettings);
            }
            if (error.empty()) {
                calculated = calculator_.run(CalculatorArgs(calculator_.inputs, parsed_.values, &parsed_.texts));
                error = !calculated.checkMessage.empty() ? calculated.checkMessage : calculated.failure;
                if (error.empty())
                    error = NotFinite(calculated);
                if (error.empty())
                    outcome = &calculated;
            }
        }

        for (std::size_t column = 0; column < width; ++column) {
            if (column < record.cellCount)
                AppendCell(text, block.cell(record, column));
            text += ',';
        }
        if (outcome) {
            for (const double value : outcome->outputs) {
                AppendNumber(text, value);
                text += ',';
            }
        } else {
            text.append(calculator_.outputs.size(), ',');
        }
        AppendCell(text, error);
        text += '\n';
        return error.empty();
    }

    std::string NotFinite(const CalculatorOutcome& outcome) const
    {
        for (std::size_t i = 0; i < outcome.outputs.size(); ++i)
            if (!std::isfinite(outcome.outputs[i]))
                return "the calculation gave no figure for " + calculator_.outputs[i].name;
        return {};
    }

    const Calculator& calculator_;
    const Columns& columns_;
    const SettingsFiller& fillSettings_;
    std::mutex& settingsLock_;
    std::vector<std::optional<std::string_view>> given_;
    ParsedInputs parsed_;
};

// Rows calculated together: enough to keep every core busy, few enough to hold in memory.
constexpr std::size_t BlockRecords = 16384;
constexpr std::size_t ReadSize = 1 << 20;

} // namespace

BatchResult RunBatch(const Calculator& calculator, std::istream& in, std::ostream& out, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message)
{
    RecordBlock block;
    RecordReader reader(block);
    std::vector<char> buffer(ReadSize);
    auto readMore = [&]() -> bool {
        if (!in)
            return false;
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        reader.feed(buffer.data(), got);
        if (!in && !in.eof())
            return false;
        if (in.eof())
            reader.finish();
        return true;
    };

    // The header first.
    while (block.records.empty() && readMore()) {
    }
    if (in.bad()) {
        message = "the input could not be read";
        return BatchResult::Unreadable;
    }
    Columns columns;
    if (std::string refusal = ReadColumns(calculator, block, options, columns); !refusal.empty()) {
        message = refusal;
        return BatchResult::Refused;
    }
    block.records.erase(block.records.begin());
    out << columns.header;

    const unsigned threads = std::max(1u, options.threads);
    std::mutex settingsLock;
    std::vector<RowWorker> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(calculator, columns, fillSettings, settingsLock);
    std::vector<std::string> texts(threads);
    std::vector<char> failed(threads, 0);
    bool anyFailed = false;

    bool more = !in.eof();
    while (out) {
        while (more && block.records.size() < BlockRecords)
            more = readMore();
        if (in.bad()) {
            message = "the input could not be read to its end";
            return BatchResult::Unreadable;
        }
        if (block.records.empty())
            break;
        // Each thread takes one run of rows; the runs are written in the input's order.
        const std::size_t rows = block.records.size();
        const unsigned used = rows < 256 ? 1 : threads;
        std::vector<std::thread> running;
        auto runPart = [&](unsigned part) {
            texts[part].clear();
            failed[part] = workers[part].run(block, rows * part / used, rows * (part + 1) / used, texts[part]);
        };
        for (unsigned part = 1; part < used; ++part)
            running.emplace_back(runPart, part);
        runPart(0);
        for (std::thread& thread : running)
            thread.join();
        for (unsigned part = 0; part < used; ++part) {
            out.write(texts[part].data(), static_cast<std::streamsize>(texts[part].size()));
            anyFailed = anyFailed || failed[part];
        }
        block.records.clear();
        reader.keepUnfinishedRecord(block);
    }
    out.flush();
    return anyFailed ? BatchResult::SomeRowsFailed : BatchResult::AllCalculated;
}
