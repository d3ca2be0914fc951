// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchTotals.h"

#include "CsvOutput.h"
#include "NumberText.h"
#include "taxyear/InputRules.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// An input whose column holds rand: not a rate, a choice, an age or a count.
bool AmountInput(const InputDescription& rule)
{
    // The four tests must hold together: a number input with a maximum of 999 gets no total, one
    // with a maximum of 1000 does.
    return rule.kind == InputKind::Number && !rule.fromSettings && rule.meaning.empty() && rule.maximum >= 1000;
}

// The month's return from the outputs of that name: PAYE (the annual calculator's SITE and
// PAYE together), SDL, and UIF of the employee and the employer.
struct ReturnLine {
    const char* item;
    // Matched letter for letter against the calculators' output names in lines(), so renaming an
    // output there needs the same change here.
    std::vector<const char*> outputs;
};
const std::vector<ReturnLine>& ReturnLines()
{
    // The names of different calculators stand side by side: one that a calculator lacks simply
    // matches no column and adds nothing.
    static const std::vector<ReturnLine> lines{{"PAYE", {"Tax", "TaxDeducted", "SITE", "PAYE"}},
                                               {"SDL", {"Sdl", "SkillsLevy"}},
                                               {"UIF", {"UifEmployee", "UifEmployer"}}};
    return lines;
}

// Appends the number's raw bytes in the machine's own order. The text only travels from encode to
// write within one run, so this is no file format.
void PutUnits(std::string& text, long long units)
{
    char bytes[sizeof units];
    std::memcpy(bytes, &units, sizeof units);
    text.append(bytes, sizeof units);
}

// Reads back what PutUnits appended and moves `at` past it, so calls must follow the order in
// which encode wrote the fields.
long long TakeUnits(std::string_view text, std::size_t& at)
{
    long long units = 0;
    std::memcpy(&units, text.data() + at, sizeof units);
    at += sizeof units;
    return units;
}

}  // namespace

double TotalLine::value() const
{
    // 12345 units with 2 decimals give 123.45. Adding is done on the integers; only this result is
    // a double.
    return static_cast<double>(units) / std::pow(10.0, decimals);
}

// Fixes the column order that encode writes and write adds by: the file's amount columns, then the
// outputs. Columns are appended to what is there, so an object serves one batch.
void BatchTotals::begin(const BatchColumns& columns)
{
    // Two conventions are kept apart: the input's decimal mark for reading cells, the output's
    // dialect for writing the totals.
    decimal_ = columns.dialect.decimal;
    dialect_ = columns.output;
    for (std::size_t column = 0; column < columns.input.size(); ++column) {
        const std::size_t input = columns.input[column];
        if (input != BatchColumns::NotAnInput && AmountInput(columns.calculator->inputs[input]))
            columns_.push_back({column, false, columns.calculator->inputs[input].decimals, columns.names[column]});
    }
    for (std::size_t i = 0; i < columns.calculator->outputs.size(); ++i) {
        const OutputDescription& output = columns.calculator->outputs[i];
        // With exact figures a unit is a millionth, so 1.5 is counted as 1500000 units rather than
        // 150.
        columns_.push_back({i, true, columns.exact ? 6 : output.decimals, output.name});
    }
    // One sum for each column: write takes as many numbers from a calculated row as there are
    // sums.
    sums_.assign(columns_.size(), 0);
}

// Packs a row into tagged bytes for write. It reads only what begin has set and touches no sum, so
// calculating threads can run it at the same time.
void BatchTotals::encode(const BatchRow& row, std::string& text) const
{
    // A failed row is F, its number, the message's length and the message. The length lets write
    // step over the message whatever characters it holds.
    if (!row.outputs) {
        text += 'F';
        PutUnits(text, static_cast<long long>(row.number));
        PutUnits(text, static_cast<long long>(row.error.size()));
        text.append(row.error);
        return;
    }
    text += 'C';
    std::string number;
    for (const Column& column : columns_) {
        if (column.output) {
            PutUnits(text, FigureUnits((*row.outputs)[column.at], column.decimals));
            continue;
        }
        // The cell as read, its value as the row took it (an empty cell: its default, 0).
        number.assign((*row.cells)[column.at]);
        // In a cell of blanks nothing is found and the search gives npos; the minimum turns that
        // into the cell's length, so the whole cell is erased.
        number.erase(0, std::min(number.find_first_not_of(" \t"), number.size()));
        // When nothing is left, npos + 1 wraps round to 0 and the erase does nothing.
        number.erase(number.find_last_not_of(" \t") + 1);
        if (decimal_ == ',')
            std::replace(number.begin(), number.end(), ',', '.');
        double value = 0;
        int decimals = 0;
        // A cell that does not parse still puts a 0: leaving its number out would shift the later
        // figures into the wrong sums.
        PutUnits(text, ParsePlainNumber(number, value, decimals) ? FigureUnits(value, column.decimals) : 0);
    }
}

void BatchTotals::write(std::string_view text)
{
    // The text may hold one row or several; the tag at the start of each tells how to read what
    // follows.
    std::size_t at = 0;
    while (at < text.size()) {
        const char tag = text[at++];
        if (tag == 'F') {
            const auto number = static_cast<std::size_t>(TakeUnits(text, at));
            const auto length = static_cast<std::size_t>(TakeUnits(text, at));
            if (failures_.size() < KeptFailures)
                failures_.emplace_back(number, std::string(text.substr(at, length)));
            // Moves past the message even when it was not kept, or the next tag would be read from
            // the middle of it.
            at += length;
            ++failed_;
            continue;
        }
        for (long long& sum : sums_)
            sum += TakeUnits(text, at);
        ++calculated_;
    }
}

// Builds the list afresh from the running sums: the columns, the two row counts, then the return's
// lines if tax is deducted.
std::vector<TotalLine> BatchTotals::lines() const
{
    std::vector<TotalLine> lines;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        lines.push_back({columns_[i].name, sums_[i], columns_[i].decimals});
    lines.push_back({"Rows calculated", static_cast<long long>(calculated_), 0});
    lines.push_back({"Rows failed", static_cast<long long>(failed_), 0});
    // The return's lines, for a calculator that deducts employees' tax (the annual one has no
    // SDL or UIF: nothing is due there).
    std::vector<TotalLine> payable;
    bool deductsTax = false;
    for (const ReturnLine& line : ReturnLines()) {
        TotalLine total{line.item, 0, 2};
        std::vector<std::string> summed;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const Column& column = columns_[i];
            // Only outputs count towards the return; an input column that happens to share a name
            // is passed over.
            if (!column.output
                || std::none_of(line.outputs.begin(), line.outputs.end(), [&](const char* name) { return column.name == name; }))
                continue;
            // The scaling below in numbers: a whole rand sum of 150 adds 150 × 100 = 15000 cents,
            // while 1234567 millionths are divided by 10000 and rounded to 123 cents.
            summed.push_back(column.name);
            // Whole rand and --exact's millionths alike, in the return's cents.
            total.units += column.decimals <= 2 ? sums_[i] * static_cast<long long>(std::llround(std::pow(10, 2 - column.decimals)))
                                                : std::llround(static_cast<double>(sums_[i]) / std::pow(10, column.decimals - 2));
            deductsTax = deductsTax || total.item == std::string("PAYE");
        }
        // The annual calculator's own column PAYE is only a part of the return's: the return's
        // line says what it sums, so that no two lines share a name.
        if (std::any_of(columns_.begin(), columns_.end(), [&](const Column& column) { return column.name == total.item; })) {
            total.item += " (";
            for (std::size_t i = 0; i < summed.size(); ++i)
                total.item += (i == 0 ? "" : " and ") + summed[i];
            total.item += ')';
        }
        payable.push_back(total);
    }
    // Without a column for the PAYE line the lines gathered above are dropped, so SDL or UIF
    // columns alone bring no Total payable.
    if (!deductsTax)
        return lines;
    // The return's lines are already in cents, so their units add up without scaling.
    TotalLine due{"Total payable", 0, 2};
    for (const TotalLine& line : payable)
        due.units += line.units;
    lines.insert(lines.end(), payable.begin(), payable.end());
    lines.push_back(due);
    return lines;
}

std::string TotalText(const TotalLine& line, char decimal)
{
    const long long scale = static_cast<long long>(std::llround(std::pow(10, line.decimals)));
    // The sign is written separately because the whole part can be 0: -5 units with 2 decimals
    // have to come out as -0.05.
    const unsigned long long magnitude = static_cast<unsigned long long>(line.units < 0 ? -line.units : line.units);
    std::string text = line.units < 0 ? "-" : "";
    text += std::to_string(magnitude / static_cast<unsigned long long>(scale));
    if (line.decimals > 0) {
        // The remainder loses its leading zeros as a number, so they are put back: 1205 units with
        // 2 decimals leave 5, padded to 05, giving 12.05.
        std::string part = std::to_string(magnitude % static_cast<unsigned long long>(scale));
        text += decimal + std::string(static_cast<std::size_t>(line.decimals) - part.size(), '0') + part;
    }
    return text;
}

std::string TotalsCsv(const std::vector<TotalLine>& lines, const CsvDialect& dialect)
{
    const std::string lineEnd = dialect.crlf ? "\r\n" : "\n";
    std::string text = dialect.bom ? "\xEF\xBB\xBF" : "";
    text += "Item";
    text += dialect.separator;
    text += "Total" + lineEnd;
    for (const TotalLine& line : lines) {
        // Items pass through CsvCell because they are free text that may need quoting for this
        // separator.
        text += CsvCell(line.item, dialect.separator);
        text += dialect.separator;
        text += TotalText(line, dialect.decimal) + lineEnd;
    }
    return text;
}
