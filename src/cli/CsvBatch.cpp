// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvBatch.h"

#include "NumberText.h"
#include "taxyear/InputRules.h"

#include <csv.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <istream>
#include <mutex>
#include <new>
#include <ostream>
#include <system_error>
#include <thread>

std::string CsvCell(std::string_view text, char separator)
{
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    if (text.find_first_of(special) == std::string_view::npos)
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

constexpr std::size_t NotAnInput = BatchColumns::NotAnInput;

// Appends a cell as written, without a temporary string for the usual plain cell.
void AppendCell(std::string& text, std::string_view cell, char separator = ',')
{
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    if (cell.find_first_of(special) == std::string_view::npos)
        text.append(cell);
    else
        text.append(CsvCell(cell, separator));
}

// An input's value without the spaces and tabs around it; kept columns are never trimmed.
std::string_view Trimmed(std::string_view cell)
{
    const std::size_t first = cell.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return cell.substr(first, cell.find_last_not_of(" \t") + 1 - first);
}

// Records as the parser hands them over, their cells kept in one piece of memory.
struct RecordBlock {
    struct Record {
        std::size_t firstCell = 0;
        std::size_t cellCount = 0;
        bool blank = false;
        bool quoteNotClosed = false;
        bool plain = true;  // no cell needs quotes: the record is written back as it lies in `bytes`
        std::size_t tooLong = NoColumn;  // the column of a cell longer than any input can be, left empty
    };
    static constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);
    std::string bytes;  // each cell followed by the separator
    std::vector<std::pair<std::size_t, std::size_t>> cells;  // offset and length in `bytes`
    std::vector<Record> records;

    std::string_view cell(const Record& record, std::size_t column) const { return cell(record.firstCell + column); }
    std::string_view cell(std::size_t index) const
    {
        const auto& [offset, length] = cells[index];
        return std::string_view(bytes).substr(offset, length);
    }
    // The record's cells with the separator after each, as written back.
    std::string_view plainCells(const Record& record) const
    {
        const std::size_t first = cells[record.firstCell].first;
        const auto& [offset, length] = cells[record.firstCell + record.cellCount - 1];
        return std::string_view(bytes).substr(first, offset + length + 1 - first);
    }
    void clear()
    {
        bytes.clear();
        cells.clear();
        records.clear();
    }
};

// No input's value comes near this; a longer cell of an input column is refused, not held.
constexpr std::size_t MaxInputCell = 1 << 20;

// libcsv (RFC 4180: quoted commas, quotes and line breaks, CRLF or LF) told to report every
// line end, so that a blank line stays a record of its own instead of vanishing, and to keep
// the spaces and tabs around unquoted cells: the cells come as read, only the quoting removed.
class RecordReader {
public:
    explicit RecordReader(RecordBlock& block) : block_(&block)
    {
        csv_init(&parser_, CSV_REPALL_NL);
        csv_set_space_func(&parser_, [](unsigned char) { return 0; });
        // The parser grows its cell buffer by this much at a time: by its default of 128 bytes a
        // long cell costs a copy of all of it for every 128 bytes read.
        csv_set_blk_size(&parser_, 1 << 20);
    }
    ~RecordReader() { csv_free(&parser_); }
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    void feed(const char* bytes, std::size_t size)
    {
        if (!dialectKnown_) {
            // The header line decides how the cells are separated: held back until it is whole.
            header_.append(bytes, size);
            if (header_.find('\n') == std::string::npos)
                return;
            startParsing();
            return;
        }
        parse(bytes, size);
    }

    // The columns whose cells may be as long as memory allows (the kept columns); the others
    // are limited to MaxInputCell.
    void setUnlimitedColumns(std::vector<bool> unlimited) { unlimited_ = std::move(unlimited); }

    void finish()
    {
        if (!dialectKnown_)
            startParsing();
        // The parser keeps a field whose quote never closed; it is still answered, with its Error.
        constexpr int FieldBegun = 2;  // libcsv's state inside a field
        const bool quoteOpen = parser_.quoted && parser_.pstate == FieldBegun;
        csv_fini(&parser_, OnCell, OnRecordEnd, this);
        if (quoteOpen && !block_->records.empty())
            block_->records.back().quoteNotClosed = true;
    }

    CsvDialect dialect() const { return dialect_; }

    // Goes on in `next` (an empty block): the cells of a record not yet ended move there, and
    // the records of the present block stay as they are for the rows to be calculated.
    void continueIn(RecordBlock& next)
    {
        for (std::size_t i = cellStart_; i < block_->cells.size(); ++i) {
            const auto& [offset, length] = block_->cells[i];
            next.cells.emplace_back(next.bytes.size(), length);
            next.bytes.append(block_->bytes, offset, length + 1);
        }
        block_ = &next;
        cellStart_ = 0;
    }

private:
    // Spaces and tabs after a closing quote ("Smith, J"  ,) are dropped, as the quotes mark the
    // cell's end: told to keep spaces, libcsv would take them for the quoted cell going on.
    // The states follow libcsv's on the bytes it is given.
    void parse(const char* bytes, std::size_t size)
    {
        const char delimiter = static_cast<char>(parser_.delim_char);
        std::size_t from = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const char c = bytes[i];
            const bool cellEnd = c == delimiter || c == '\r' || c == '\n';
            switch (quoting_) {
            case Quoting::CellStart:
                quoting_ = c == '"' ? Quoting::Inside : cellEnd ? Quoting::CellStart : Quoting::Unquoted;
                break;
            case Quoting::Unquoted:
                if (cellEnd)
                    quoting_ = Quoting::CellStart;
                break;
            case Quoting::Inside:
                if (c == '"')
                    quoting_ = Quoting::Closed;
                break;
            case Quoting::Closed:
                if (c == ' ' || c == '\t') {
                    parseAll(bytes + from, i - from);
                    from = i + 1;
                } else {
                    // "" is a quote inside; anything else goes on inside the quotes, as libcsv has it.
                    quoting_ = cellEnd ? Quoting::CellStart : Quoting::Inside;
                }
                break;
            }
        }
        parseAll(bytes + from, size - from);
    }

    void parseAll(const char* bytes, std::size_t size)
    {
        // The parser stops where it could not grow its buffer for a cell.
        if (csv_parse(&parser_, bytes, size, OnCell, OnRecordEnd, this) < size && csv_error(&parser_) != CSV_SUCCESS)
            throw std::bad_alloc();
    }

    static void OnCell(void* cell, std::size_t size, void* data)
    {
        auto* self = static_cast<RecordReader*>(data);
        RecordBlock& block = *self->block_;
        const std::size_t column = block.cells.size() - self->cellStart_;
        if (size > MaxInputCell && !self->unlimited_.empty() && (column >= self->unlimited_.size() || !self->unlimited_[column])) {
            if (self->tooLong_ == RecordBlock::NoColumn)
                self->tooLong_ = column;
            size = 0;
        }
        const auto* text = static_cast<const char*>(cell);
        block.cells.emplace_back(block.bytes.size(), size);
        block.bytes.append(text, size);
        block.bytes += self->dialect_.separator;
        if (self->plain_)
            for (std::size_t i = 0; i < size; ++i)
                if (text[i] == self->dialect_.separator || text[i] == '"' || text[i] == '\r' || text[i] == '\n') {
                    self->plain_ = false;
                    break;
                }
    }

    static void OnRecordEnd(int terminator, void* data)
    {
        auto* self = static_cast<RecordReader*>(data);
        RecordBlock& block = *self->block_;
        const std::size_t cellCount = block.cells.size() - self->cellStart_;
        const int previous = self->lastTerminator_;
        self->lastTerminator_ = terminator;
        if (cellCount == 0 && terminator == '\n' && previous == '\r')
            return;  // the second half of a CRLF
        const bool blank = cellCount == 0 || (cellCount == 1 && Trimmed(block.cell(self->cellStart_)).empty() && self->plain_);
        block.records.push_back({self->cellStart_, cellCount, blank, false, self->plain_, self->tooLong_});
        self->cellStart_ = block.cells.size();
        self->plain_ = true;
        self->tooLong_ = RecordBlock::NoColumn;
    }

    // Decides the dialect from the header line held back so far and parses it.
    void startParsing()
    {
        dialectKnown_ = true;
        // A spreadsheet's UTF-8 file begins with a byte order mark: not part of the header.
        constexpr std::string_view Bom = "\xEF\xBB\xBF";
        std::string_view held = header_;
        if (held.substr(0, Bom.size()) == Bom)
            held.remove_prefix(Bom.size());
        const std::string_view line = held.substr(0, held.find('\n'));
        if (line.find(';') != std::string_view::npos && line.find(',') == std::string_view::npos) {
            dialect_ = {';', ','};
            csv_set_delim(&parser_, ';');
        }
        parse(held.data(), held.size());
        header_.clear();
        header_.shrink_to_fit();
    }

    csv_parser parser_{};
    RecordBlock* block_;
    std::size_t cellStart_ = 0;
    bool plain_ = true;
    int lastTerminator_ = 0;
    bool dialectKnown_ = false;
    std::string header_;
    CsvDialect dialect_;
    enum class Quoting { CellStart, Unquoted, Inside, Closed } quoting_ = Quoting::CellStart;
    std::vector<bool> unlimited_;  // empty: the header, not yet known
    std::size_t tooLong_ = RecordBlock::NoColumn;
};

// What each column of the file is: the index of its input, or NotAnInput for a kept column.
std::string ReadColumns(const Calculator& calculator, const RecordBlock& block, const BatchOptions& options, BatchColumns& columns)
{
    if (block.records.empty() || block.records.front().blank || block.records.front().quoteNotClosed)
        return "the CSV has no header line of input names";
    const RecordBlock::Record& header = block.records.front();
    // A name is matched without the spaces around it, and written back as given.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.cellCount; ++i)
        names.emplace_back(Trimmed(block.cell(header, i)));
    for (const std::string& kept : options.keep) {
        if (FindInput(calculator.inputs, kept))
            return "--keep: " + kept + " is an input of " + calculator.name + "; an input's column is written anyway";
        if (kept == "Error" || std::any_of(calculator.outputs.begin(), calculator.outputs.end(),
                                           [&](const OutputDescription& output) { return output.name == kept; }))
            return "--keep: " + kept + " is the name of an output column of " + calculator.name;
        if (std::find(names.begin(), names.end(), kept) == names.end())
            return "--keep: the CSV has no column " + kept;
    }
    columns.calculator = &calculator;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i])
            != names.begin() + static_cast<std::ptrdiff_t>(i))
            return names[i] + ": given twice";
        if (const InputDescription* rule = FindInput(calculator.inputs, names[i])) {
            columns.input.push_back(static_cast<std::size_t>(rule - calculator.inputs.data()));
        } else if (std::find(options.keep.begin(), options.keep.end(), names[i]) != options.keep.end()) {
            columns.input.push_back(NotAnInput);
        } else {
            // Let the call's own check say it, with the list of inputs.
            return ParseInputs(calculator, {{names[i], ""}}).refusal + "; a column to pass through is named with --keep";
        }
    }
    columns.names = std::move(names);
    return {};
}

// The settings rates, asked for once, when the first row needs one, by whichever thread has it.
class SettingsCache {
public:
    SettingsCache(const Calculator& calculator, const SettingsFiller& fillSettings)
        : calculator_(calculator), fillSettings_(fillSettings)
    {
    }

    // Fills the rates a row left out; returns the store's message when it cannot be read.
    std::string fill(std::vector<double>& values, const std::vector<std::size_t>& missing)
    {
        std::call_once(read_, [this] {
            std::vector<std::size_t> all;
            for (std::size_t i = 0; i < calculator_.inputs.size(); ++i)
                if (calculator_.inputs[i].fromSettings)
                    all.push_back(i);
            rates_.resize(calculator_.inputs.size());
            error_ = fillSettings_(rates_, all);
        });
        if (!error_.empty())
            return error_;
        for (const std::size_t index : missing)
            values[index] = rates_[index];
        return {};
    }

private:
    const Calculator& calculator_;
    const SettingsFiller& fillSettings_;
    std::once_flag read_;
    std::vector<double> rates_;
    std::string error_;
};

// A number cell written with a decimal comma, as the plain number it stands for: nothing when
// it cannot be one (a decimal point there would be a thousands separator, never read as one).
bool DecimalCommaNumber(std::string_view cell, std::string& number)
{
    if (cell.find('.') != std::string_view::npos)
        return false;
    number.assign(cell);
    std::replace(number.begin(), number.end(), ',', '.');
    return true;
}

// Calculates records [first, last) of a block and hands them to the output's encoding into
// `text`; returns whether any row failed.
class RowWorker {
public:
    RowWorker(const Calculator& calculator, const BatchColumns& columns, SettingsCache& settings, const BatchOutput& output)
        : calculator_(calculator), columns_(columns), settings_(settings), output_(output), given_(calculator.inputs.size()),
          numbers_(calculator.inputs.size())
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
        static const std::string NoError;
        const std::size_t width = columns_.input.size();
        const std::string* error = &NoError;  // no copy of a message on the way
        std::string said;
        bool calculated = false;
        if (record.blank) {
            said = "the line is blank";
        } else if (record.quoteNotClosed) {
            said = "a quote is not closed";
        } else if (record.cellCount != width) {
            said = "the row has " + std::to_string(record.cellCount) + " cells, the header " + std::to_string(width);
        } else if (record.tooLong != RecordBlock::NoColumn) {
            said = calculator_.inputs[columns_.input[record.tooLong]].name + ": longer than any value can be (more than "
                   + std::to_string(MaxInputCell) + " bytes)";
        } else {
            std::fill(given_.begin(), given_.end(), std::nullopt);
            for (std::size_t column = 0; column < width && said.empty(); ++column) {
                const std::string_view cell = Trimmed(block.cell(record, column));
                const std::size_t input = columns_.input[column];
                if (input == NotAnInput || cell.empty())  // an empty cell leaves the input at its default
                    continue;
                given_[input] = cell;
                if (columns_.dialect.decimal == ',' && calculator_.inputs[input].kind == InputKind::Number)
                    said = ReadDecimalComma(input, cell);
            }
            if (said.empty()) {
                ParseIndexedInputs(calculator_, given_, parsed_);
                if (!parsed_.refusal.empty())
                    error = &parsed_.refusal;
                else if (!parsed_.missingSettings.empty())
                    said = settings_.fill(parsed_.values, parsed_.missingSettings);
            }
            if (error->empty() && said.empty()) {
                outcome_ = calculator_.run(CalculatorArgs(calculator_.inputs, parsed_.values, &parsed_.texts));
                if (!outcome_.checkMessage.empty())
                    error = &outcome_.checkMessage;
                else if (!outcome_.failure.empty())
                    error = &outcome_.failure;
                else
                    said = NotFinite(outcome_);
                calculated = error->empty() && said.empty();
            }
        }
        if (!said.empty())
            error = &said;

        cells_.clear();
        for (std::size_t column = 0; column < record.cellCount; ++column)
            cells_.push_back(block.cell(record, column));
        BatchRow answered;
        answered.cells = &cells_;
        if (record.plain && record.cellCount == width && width > 0)
            answered.plainCells = block.plainCells(record);
        if (calculated)
            answered.outputs = &outcome_.outputs;
        answered.error = *error;
        output_.encode(answered, text);
        return error->empty();
    }

    // Points the input at the cell read with its decimal comma; the refusal, in the file's
    // own notation, when it is not a number so written.
    std::string ReadDecimalComma(std::size_t input, std::string_view cell)
    {
        const InputDescription& rule = calculator_.inputs[input];
        std::string& number = numbers_[input];
        if (DecimalCommaNumber(cell, number) && std::holds_alternative<double>(ParseInput(rule, number))) {
            given_[input] = number;
            return {};
        }
        std::string accepted = Accepted(rule);
        std::replace(accepted.begin(), accepted.end(), '.', ',');
        return rule.name + ": " + accepted + " (a decimal comma: the file is separated by semicolons), not \"" + std::string(cell)
               + "\"";
    }

    std::string NotFinite(const CalculatorOutcome& outcome) const
    {
        for (std::size_t i = 0; i < outcome.outputs.size(); ++i)
            if (!std::isfinite(outcome.outputs[i]))
                return "the calculation gave no figure for " + calculator_.outputs[i].name;
        return {};
    }

    const Calculator& calculator_;
    const BatchColumns& columns_;
    SettingsCache& settings_;
    const BatchOutput& output_;
    std::vector<std::optional<std::string_view>> given_;
    std::vector<std::string> numbers_;  // the decimal-comma cells as plain numbers, by input
    std::vector<std::string_view> cells_;
    ParsedInputs parsed_;
    CalculatorOutcome outcome_;
};

// CSV in the input's dialect.
class CsvRows final : public BatchOutput {
public:
    explicit CsvRows(std::ostream& out) : out_(out) {}

    void begin(const BatchColumns& columns) override
    {
        separator_ = columns.dialect.separator;
        decimal_ = columns.dialect.decimal;
        outputCount_ = columns.calculator->outputs.size();
        width_ = columns.input.size();
        for (std::size_t column = 0; column < columns.input.size(); ++column) {
            const std::size_t input = columns.input[column];
            if (input == NotAnInput || columns.calculator->inputs[input].kind == InputKind::Text)
                textColumns_.push_back(column);
        }
        std::string header;
        for (const std::string& name : columns.names) {
            AppendCell(header, name, separator_);
            header += separator_;
        }
        for (const OutputDescription& output : columns.calculator->outputs)
            header += output.name + separator_;
        header += "Error\n";
        write(header);
    }

    void encode(const BatchRow& row, std::string& text) const override
    {
        const std::vector<std::string_view>& cells = *row.cells;
        const bool anyFormula = std::any_of(textColumns_.begin(), textColumns_.end(), [&](std::size_t column) {
            return column < cells.size() && LooksLikeFormula(cells[column]);
        });
        if (!row.plainCells.empty() && !anyFormula) {
            text.append(row.plainCells);
        } else {
            for (std::size_t column = 0; column < width_; ++column) {
                if (column < cells.size()) {
                    if (LooksLikeFormula(cells[column])
                        && std::binary_search(textColumns_.begin(), textColumns_.end(), column))
                        AppendCell(text, "'" + std::string(cells[column]), separator_);
                    else
                        AppendCell(text, cells[column], separator_);
                }
                text += separator_;
            }
        }
        if (row.outputs) {
            // The figures go into one piece of memory first: one append for the lot.
            char figures[64];
            for (const double value : *row.outputs) {
                char* const end = WriteAmount(figures, value);
                if (decimal_ != '.')
                    std::replace(figures, end, '.', decimal_);
                *end = separator_;
                text.append(figures, end + 1);
            }
        } else {
            text.append(outputCount_, separator_);
        }
        if (!row.error.empty())
            AppendCell(text, row.error, separator_);
        text += '\n';
    }

    void write(std::string_view text) override { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
    bool good() const override { return static_cast<bool>(out_); }
    void flush() override { out_.flush(); }

private:
    // A spreadsheet reads a cell beginning with one of these as a formula.
    static bool LooksLikeFormula(std::string_view cell)
    {
        return !cell.empty() && (cell.front() == '=' || cell.front() == '+' || cell.front() == '-' || cell.front() == '@');
    }

    std::ostream& out_;
    char separator_ = ',';
    char decimal_ = '.';
    std::size_t outputCount_ = 0;
    std::size_t width_ = 0;  // the header's columns, whatever a record holds
    std::vector<std::size_t> textColumns_;  // kept columns and text inputs, in order
};

// Rows calculated together: enough to keep every core busy, few enough to hold in memory.
constexpr std::size_t BlockRecords = 16384;
constexpr std::size_t ReadSize = 1 << 20;

// What the input holds at hand, up to `size` bytes; when nothing is, waits for the next byte
// and takes what came with it. 0 at the end of the input (or when it cannot be read).
std::size_t ReadAtHand(std::istream& in, char* buffer, std::size_t size)
{
    const std::streamsize atHand = in.readsome(buffer, static_cast<std::streamsize>(size));
    if (atHand > 0)
        return static_cast<std::size_t>(atHand);
    if (in.bad())
        return 0;
    in.clear();  // a stream that cannot tell what is at hand says end of file: the read below knows
    if (!in.read(buffer, 1))
        return 0;
    return 1 + static_cast<std::size_t>(std::max<std::streamsize>(in.readsome(buffer + 1, static_cast<std::streamsize>(size - 1)), 0));
}

// Whether reading on would wait for the writer: the rows read so far are answered first.
bool InputPaused(std::istream& in)
{
    return in && in.rdbuf()->in_avail() == 0;
}

} // namespace

BatchResult RunBatch(const Calculator& calculator, std::istream& in, BatchOutput& output, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message)
{
    // Two blocks: the next is read, and the last one's rows written, while the rows of the other
    // are calculated.
    RecordBlock blocks[2];
    int reading = 0;
    RecordReader reader(blocks[reading]);
    std::vector<char> buffer(ReadSize);
    bool more = true;
    auto readMore = [&] {
        const std::size_t read = ReadAtHand(in, buffer.data(), buffer.size());
        reader.feed(buffer.data(), read);
        if (read == 0) {
            more = false;
            if (!in.bad())
                reader.finish();
        }
    };

    // The header first.
    while (more && blocks[reading].records.empty())
        readMore();
    if (in.bad()) {
        message = "the input could not be read";
        return BatchResult::Unreadable;
    }
    BatchColumns columns;
    columns.dialect = reader.dialect();
    if (std::string refusal = ReadColumns(calculator, blocks[reading], options, columns); !refusal.empty()) {
        message = refusal;
        return BatchResult::Refused;
    }
    std::vector<bool> kept;
    for (const std::size_t input : columns.input)
        kept.push_back(input == NotAnInput);
    reader.setUnlimitedColumns(std::move(kept));
    blocks[reading].records.erase(blocks[reading].records.begin());
    output.begin(columns);

    const unsigned threads = std::max(1u, options.threads);
    SettingsCache settings(calculator, fillSettings);
    std::vector<RowWorker> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(calculator, columns, settings, output);
    std::vector<std::string> texts[2]{std::vector<std::string>(threads), std::vector<std::string>(threads)};

    // Each thread takes one run of a block's rows into the block's texts; the runs are written
    // in the input's order while the next block is calculated.
    auto calculate = [&](const RecordBlock& block, std::vector<std::string>& blockTexts) {
        const std::size_t rows = block.records.size();
        const unsigned used = rows < 256 ? 1 : threads;
        std::vector<char> failed(used, 0);
        std::vector<std::exception_ptr> thrown(used);  // out of memory, handed to the caller
        auto runPart = [&](unsigned part) {
            try {
                failed[part] = workers[part].run(block, rows * part / used, rows * (part + 1) / used, blockTexts[part]);
            } catch (...) {
                thrown[part] = std::current_exception();
            }
        };
        for (std::string& text : blockTexts)
            text.clear();
        std::vector<std::thread> running;
        for (unsigned part = 1; part < used; ++part) {
            try {
                running.emplace_back(runPart, part);
            } catch (const std::system_error&) {
                runPart(part);  // no thread to be had (memory is short): this one does the part
            }
        }
        runPart(0);
        for (std::thread& thread : running)
            thread.join();
        for (const std::exception_ptr& exception : thrown)
            if (exception)
                std::rethrow_exception(exception);
        return std::find(failed.begin(), failed.end(), 1) != failed.end();
    };
    auto write = [&](int block) {
        for (const std::string& text : texts[block])
            output.write(text);
    };

    bool anyFailed = false;
    std::future<bool> calculating;
    int calculated = -1;  // the block whose texts wait to be written
    for (;;) {
        bool paused = false;
        while (more && blocks[reading].records.size() < BlockRecords) {
            paused = !blocks[reading].records.empty() && InputPaused(in);
            if (paused)
                break;
            readMore();
        }
        if (calculating.valid())
            anyFailed = calculating.get() || anyFailed;
        if (in.bad()) {
            message = "the input could not be read to its end";
            return BatchResult::Unreadable;
        }
        const int finished = calculated;
        calculated = -1;
        const bool rowsLeft = output.good() && !blocks[reading].records.empty();
        if (rowsLeft) {
            RecordBlock& next = blocks[1 - reading];
            next.clear();
            reader.continueIn(next);
            calculating = std::async(std::launch::async, calculate, std::cref(blocks[reading]), std::ref(texts[reading]));
            calculated = reading;
            reading = 1 - reading;
        }
        if (finished >= 0)
            write(finished);
        if (!rowsLeft)
            break;
        if (paused) {
            // The writer waits for these answers before it writes more.
            anyFailed = calculating.get() || anyFailed;
            write(calculated);
            calculated = -1;
            output.flush();
        }
    }
    return anyFailed ? BatchResult::SomeRowsFailed : BatchResult::AllCalculated;
}

std::unique_ptr<BatchOutput> CsvOutput(std::ostream& out)
{
    return std::make_unique<CsvRows>(out);
}

BatchResult RunBatch(const Calculator& calculator, std::istream& in, std::ostream& out, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message)
{
    CsvRows rows(out);
    const BatchResult result = RunBatch(calculator, in, rows, fillSettings, options, message);
    out.flush();
    return result;
}
