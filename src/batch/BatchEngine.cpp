// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchEngine.h"

#include "NumberText.h"
#include "taxyear/InputRules.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TextCharacters.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr std::size_t NotAnInput = BatchColumns::NotAnInput;

// An input's value without the spaces and tabs around it; kept columns are never trimmed.
std::string_view Trimmed(std::string_view cell)
{
    const std::size_t first = cell.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return cell.substr(first, cell.find_last_not_of(" \t") + 1 - first);
}

// What each column of the file is: the index of its input, or NotAnInput for a kept column.
std::string ReadColumns(const Calculator& calculator, const RecordBlock& block, const BatchOptions& options, std::string_view file,
                        BatchColumns& columns)
{
    if (block.records.empty() || block.records.front().blank || block.records.front().quoteNotClosed)
        return std::string(file) + " has no header line of input names";
    const RecordBlock::Record& header = block.records.front();
    if (header.problem != RecordBlock::None)
        return "the header: " + block.problems[header.problem];
    // A name is matched without the spaces around it, and written back as given.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.cellCount; ++i)
        names.emplace_back(Trimmed(block.cell(header, i)));
    for (const std::string& kept : options.keep) {
        if (FindInput(calculator.inputs, kept))
            return "--keep: " + kept + " is an input of " + calculator.name + "; an input's column is written anyway";
        if (kept == "Error" || std::any_of(calculator.outputs.begin(), calculator.outputs.end(), [&](const OutputDescription& output) {
                return output.name == kept;
            }))
            return "--keep: " + kept + " is the name of an output column of " + calculator.name;
        if (std::find(names.begin(), names.end(), kept) == names.end())
            return "--keep: " + std::string(file) + " has no column " + kept;
    }
    columns.calculator = &calculator;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty())
            return "column " + std::to_string(i + 1) + " of the header has no name (an empty or merged header cell): every column needs one";
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) != names.begin() + static_cast<std::ptrdiff_t>(i))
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
    SettingsCache(const Calculator& calculator, const SettingsFiller& fillSettings) : calculator_(calculator), fillSettings_(fillSettings)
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

// Calculates records [first, last) of a block and hands them to each output's encoding into
// its text; returns whether any row failed.
class RowWorker {
public:
    RowWorker(const Calculator& calculator, const BatchColumns& columns, SettingsCache& settings, std::span<BatchOutput* const> outputs,
              const BatchOptions& options)
        : calculator_(calculator), columns_(columns), settings_(settings), outputs_(outputs), options_(options),
          given_(calculator.inputs.size()), numbers_(calculator.inputs.size())
    {
        const auto named = std::find(columns.names.begin(), columns.names.end(), options.nameColumn);
        if (!options.nameColumn.empty() && named != columns.names.end())
            nameColumn_ = static_cast<std::size_t>(named - columns.names.begin());
    }

    bool run(const RecordBlock& block, std::size_t first, std::size_t last, std::size_t firstRow, std::vector<std::string>& texts)
    {
        bool failed = false;
        for (std::size_t i = first; i < last; ++i)
            failed = !row(block, block.records[i], firstRow + i - first, texts) || failed;
        return failed;
    }

private:
    bool row(const RecordBlock& block, const RecordBlock::Record& record, std::size_t number, std::vector<std::string>& texts)
    {
        static const std::string NoError;
        static const Working NoWorking;
        const std::size_t width = columns_.input.size();
        const std::string* error = &NoError;  // no copy of a message on the way
        std::string said;
        bool calculated = false;
        if (record.blank) {
            said = "the line is blank";
        } else if (record.quoteNotClosed) {
            said = "a quote is not closed";
        } else if (record.problem != RecordBlock::None) {
            error = &block.problems[record.problem];
        } else if (record.cellCount != width) {
            said = "the row has " + std::to_string(record.cellCount) + " cells, the header " + std::to_string(width);
        } else if (record.tooLong != RecordBlock::None) {
            const std::size_t input = columns_.input[record.tooLong];
            said = (input == NotAnInput ? columns_.names[record.tooLong] : calculator_.inputs[input].name)
                   + ": longer than any value can be (more than " + std::to_string(MaxInputCell) + " bytes)";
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
            if (said.empty() && nameColumn_ != RecordBlock::None)
                said = NameRefusal(block.cell(record, nameColumn_));
            if (said.empty()) {
                ParseIndexedInputs(calculator_, given_, parsed_);
                if (!parsed_.refusal.empty())
                    error = &parsed_.refusal;
                else if (!parsed_.missingSettings.empty())
                    said = settings_.fill(parsed_.values, parsed_.missingSettings);
            }
            if (error->empty() && said.empty()) {
                if (options_.working)
                    working_.clear();
                outcome_ = calculator_.run(
                    CalculatorArgs(calculator_.inputs, parsed_.values, &parsed_.texts, options_.working ? &working_ : nullptr));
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
        answered.number = number;
        answered.cells = &cells_;
        if (record.plain && record.cellCount == width && width > 0)
            answered.plainCells = block.plainCells(record);
        if (calculated) {
            // The figures as written: as the window shows them, or to the millionth.
            written_.resize(outcome_.outputs.size());
            for (std::size_t i = 0; i < written_.size(); ++i)
                written_[i] = columns_.exact ? AmountValue(outcome_.outputs[i])
                                             : RoundedHalfUp(outcome_.outputs[i], calculator_.outputs[i].decimals);
            answered.outputs = &written_;
            if (options_.printout)
                answered.printout = &outcome_.printout;
        }
        if (options_.working)
            answered.working = calculated ? &working_ : &NoWorking;
        answered.error = *error;
        for (std::size_t i = 0; i < outputs_.size(); ++i)
            outputs_[i]->encode(answered, texts[i]);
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
        return rule.name + ": " + accepted + " (a decimal comma: the file is separated by semicolons), not \"" + std::string(cell) + "\"";
    }

    // A printout's name holds what the print panel's name box would.
    std::string NameRefusal(std::string_view name) const
    {
        const auto characters = std::count_if(name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
        const std::string& column = columns_.names[nameColumn_];
        if (characters > Limits::EmployeeNameLength)
            return column + ": a printout's name is at most " + std::to_string(Limits::EmployeeNameLength)
                   + " characters, as the print panel's name box, not " + std::to_string(characters);
        if (const std::optional<std::string> why = RefusedCharacters(name))
            return column + ": a printout's name has no line breaks, other control characters or text-direction characters; " + *why;
        return {};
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
    std::span<BatchOutput* const> outputs_;
    const BatchOptions& options_;
    std::vector<std::optional<std::string_view>> given_;
    std::vector<std::string> numbers_;  // the decimal-comma cells as plain numbers, by input
    std::vector<std::string_view> cells_;
    ParsedInputs parsed_;
    CalculatorOutcome outcome_;
    std::vector<double> written_;
    Working working_;
    std::size_t nameColumn_ = RecordBlock::None;
};

// Rows calculated together: enough to keep every core busy, few enough to hold in memory.
constexpr std::size_t BlockRecords = 16384;

}  // namespace

BatchResult RunBatch(const Calculator& calculator, RowSource& source, std::span<BatchOutput* const> outputs,
                     const SettingsFiller& fillSettings, const BatchOptions& options, std::string& message)
{
    // Two blocks: the next is read, and the last one's rows written, while the rows of the other
    // are calculated.
    RecordBlock blocks[2];
    int reading = 0;

    // The header first.
    const RowSource::Read header = source.read(blocks[reading], 1);
    if (header == RowSource::Read::Failed) {
        message = source.message();
        return source.headerRefused() ? BatchResult::Refused : BatchResult::Unreadable;
    }
    bool more = header != RowSource::Read::End;
    BatchColumns columns;
    columns.dialect = source.dialect();
    columns.output = columns.dialect;
    if (options.decimal) {
        columns.output.decimal = *options.decimal;
        columns.output.separator = *options.decimal == ',' ? ';' : ',';
        columns.decimalAsked = true;
    }
    columns.output.bom = columns.output.bom || options.bom;
    columns.output.crlf = columns.output.crlf || options.crlf;
    columns.exact = options.exact;
    if (std::string refusal = ReadColumns(calculator, blocks[reading], options, source.fileWord(), columns); !refusal.empty()) {
        message = refusal;
        return BatchResult::Refused;
    }
    std::vector<bool> kept;
    for (const std::size_t input : columns.input)
        kept.push_back(input == NotAnInput);
    source.setKeptColumns(std::move(kept));
    blocks[reading].records.erase(blocks[reading].records.begin());
    for (BatchOutput* output : outputs)
        output->begin(columns);

    const unsigned threads = std::max(1u, options.threads);
    SettingsCache settings(calculator, fillSettings);
    std::vector<RowWorker> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(calculator, columns, settings, outputs, options);
    // Each block's texts: one for each thread and output.
    std::vector<std::vector<std::string>> texts[2];
    for (auto& blockTexts : texts)
        blockTexts.assign(threads, std::vector<std::string>(outputs.size()));

    // Each thread takes one run of a block's rows into the block's texts; the runs are written
    // in the input's order while the next block is calculated.
    auto calculate = [&](const RecordBlock& block, std::vector<std::vector<std::string>>& blockTexts, std::size_t firstRow) {
        const std::size_t rows = block.records.size();
        const unsigned used = rows < 256 ? 1 : threads;
        std::vector<char> failed(used, 0);
        std::vector<std::exception_ptr> thrown(used);  // out of memory, handed to the caller
        auto runPart = [&](unsigned part) {
            try {
                const std::size_t first = rows * part / used;
                failed[part] = workers[part].run(block, first, rows * (part + 1) / used, firstRow + first, blockTexts[part]);
            } catch (...) {
                thrown[part] = std::current_exception();
            }
        };
        for (std::vector<std::string>& partTexts : blockTexts)
            for (std::string& text : partTexts)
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
        for (std::size_t output = 0; output < outputs.size(); ++output)
            for (const std::vector<std::string>& partTexts : texts[block])
                outputs[output]->write(partTexts[output]);
    };
    auto good = [&] { return std::all_of(outputs.begin(), outputs.end(), [](const BatchOutput* output) { return output->good(); }); };

    bool anyFailed = false;
    std::string failure;  // why the source could not be read on: the rows before are still answered
    std::future<bool> calculating;
    int calculated = -1;  // the block whose texts wait to be written
    std::size_t nextRow = 1;
    for (;;) {
        bool paused = false;
        if (more) {
            const RowSource::Read state = source.read(blocks[reading], BlockRecords);
            paused = state == RowSource::Read::Paused;
            if (state == RowSource::Read::End || state == RowSource::Read::Failed)
                more = false;
            if (state == RowSource::Read::Failed)
                failure = source.message();
        }
        if (calculating.valid())
            anyFailed = calculating.get() || anyFailed;
        const int finished = calculated;
        calculated = -1;
        const bool rowsLeft = good() && !blocks[reading].records.empty();
        if (rowsLeft) {
            RecordBlock& next = blocks[1 - reading];
            next.clear();
            source.continueIn(next);
            calculating = std::async(std::launch::async, calculate, std::cref(blocks[reading]), std::ref(texts[reading]), nextRow);
            nextRow += blocks[reading].records.size();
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
            for (BatchOutput* output : outputs)
                output->flush();
        }
    }
    if (!failure.empty()) {
        message = failure;
        return BatchResult::Unreadable;
    }
    return anyFailed ? BatchResult::SomeRowsFailed : BatchResult::AllCalculated;
}
