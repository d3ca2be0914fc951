// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvOutput.h"

#include "NumberText.h"
#include "taxyear/InputRules.h"

#include <algorithm>
#include <ostream>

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

bool LooksLikeFormula(std::string_view cell)
{
    return !cell.empty() && (cell.front() == '=' || cell.front() == '+' || cell.front() == '-' || cell.front() == '@');
}

namespace {

constexpr std::size_t NotAnInput = BatchColumns::NotAnInput;

// Appends a cell as written, without a temporary string for the usual plain cell.
void AppendCell(std::string& text, std::string_view cell, char separator)
{
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    if (cell.find_first_of(special) == std::string_view::npos)
        text.append(cell);
    else
        text.append(CsvCell(cell, separator));
}

bool PlainNumber(std::string_view cell)
{
    double value = 0;
    int decimals = 0;
    return ParsePlainNumber(cell, value, decimals);
}

class CsvRows final : public BatchOutput {
public:
    explicit CsvRows(std::ostream& out) : out_(out) {}

    void begin(const BatchColumns& columns) override
    {
        separator_ = columns.output.separator;
        decimal_ = columns.output.decimal;
        lineEnd_ = columns.output.crlf ? "\r\n" : "\n";
        sameSeparator_ = columns.output.separator == columns.dialect.separator;
        convertMarks_ = columns.decimalAsked;
        exact_ = columns.exact;
        for (const OutputDescription& output : columns.calculator->outputs)
            decimals_.push_back(output.decimals);
        width_ = columns.input.size();
        for (std::size_t column = 0; column < columns.input.size(); ++column) {
            const std::size_t input = columns.input[column];
            numberColumn_.push_back(input != NotAnInput && columns.calculator->inputs[input].kind == InputKind::Number);
        }
        std::string header = columns.output.bom ? "\xEF\xBB\xBF" : "";
        for (const std::string& name : columns.names) {
            Echo(header, name, false);
            header += separator_;
        }
        for (const OutputDescription& output : columns.calculator->outputs)
            header += output.name + separator_;
        header += "Error";
        header += lineEnd_;
        write(header);
    }

    void encode(const BatchRow& row, std::string& text) const override
    {
        const std::vector<std::string_view>& cells = *row.cells;
        const bool asRead = !row.plainCells.empty() && sameSeparator_ && !convertMarks_
                            && std::none_of(cells.begin(), cells.end(), [](std::string_view cell) { return LooksLikeFormula(cell); });
        if (asRead) {
            text.append(row.plainCells);
        } else {
            std::string number;
            for (std::size_t column = 0; column < width_; ++column) {
                if (column < cells.size()) {
                    std::string_view cell = cells[column];
                    if (convertMarks_ && numberColumn_[column] && row.outputs && PlainNumber(cell)) {
                        number.assign(cell);
                        std::replace(number.begin(), number.end(), decimal_ == ',' ? '.' : ',', decimal_);
                        cell = number;
                    }
                    Echo(text, cell, numberColumn_[column]);
                }
                text += separator_;
            }
        }
        if (row.outputs) {
            // The figures go into one piece of memory first: one append for the lot.
            char figures[64];
            for (std::size_t i = 0; i < row.outputs->size(); ++i) {
                const double value = (*row.outputs)[i];
                char* const end = exact_ ? WriteAmount(figures, value) : WriteFixed(figures, value, decimals_[i]);
                if (decimal_ != '.')
                    std::replace(figures, end, '.', decimal_);
                *end = separator_;
                text.append(figures, end + 1);
            }
        } else {
            text.append(decimals_.size(), separator_);
        }
        if (!row.error.empty())
            Echo(text, row.error, false);
        text += lineEnd_;
    }

    void write(std::string_view text) override { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }
    bool good() const override { return static_cast<bool>(out_); }
    void flush() override { out_.flush(); }

private:
    // A cell a spreadsheet would run as a formula is written as text; a number stays a number.
    void Echo(std::string& text, std::string_view cell, bool number) const
    {
        if (LooksLikeFormula(cell) && !(number && PlainNumber(cell)))
            AppendCell(text, "'" + std::string(cell), separator_);
        else
            AppendCell(text, cell, separator_);
    }

    std::ostream& out_;
    char separator_ = ',';
    char decimal_ = '.';
    const char* lineEnd_ = "\n";
    bool sameSeparator_ = true;
    bool convertMarks_ = false;
    bool exact_ = false;
    std::vector<int> decimals_;  // of the outputs
    std::size_t width_ = 0;      // the header's columns, whatever a record holds
    std::vector<bool> numberColumn_;
};

}  // namespace

std::unique_ptr<BatchOutput> CsvOutput(std::ostream& out)
{
    return std::make_unique<CsvRows>(out);
}
