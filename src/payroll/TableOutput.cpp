// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableOutput.h"

#include "PayrollTable.h"
#include "batch/NumberText.h"

#include <algorithm>
#include <utility>

namespace {

// Ends a row among the rows of one write.
constexpr char RowEnd = '\x1e';

// A cell's text with the characters the encoding uses as marks made spaces.
void AppendCell(std::string& text, std::string_view cell)
{
    // Only the cell just added is searched; the marks that end earlier cells in the same text must
    // stay.
    const std::size_t start = text.size();
    text.append(cell);
    std::replace_if(
        text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), [](char c) { return c == PayrollTable::CellEnd || c == RowEnd; }, ' ');
    text += PayrollTable::CellEnd;
}

}  // namespace

// The flag is held by reference, so it must outlive this object; good() reads it afresh at each
// call.
TableOutput::TableOutput(Deliver deliver, const std::atomic<bool>& cancelled) : deliver_(std::move(deliver)), cancelled_(cancelled)
{
}

void TableOutput::begin(const BatchColumns& columns)
{
    header_.clear();
    for (const std::string& name : columns.names)
        header_ << QString::fromStdString(name);
    // Taken before the figures are added: with 3 file columns and 2 figures, the first figure is
    // column 3 and Error is column 5.
    firstFigure_ = static_cast<int>(header_.size());
    decimals_.clear();
    for (const OutputDescription& output : columns.calculator->outputs) {
        header_ << QString::fromStdString(output.name);
        decimals_.push_back(output.decimals);
    }
    header_ << QStringLiteral("Error");
    width_ = columns.names.size();
    exact_ = columns.exact;
    decimal_ = columns.output.decimal;
}

void TableOutput::encode(const BatchRow& row, std::string& text) const
{
    // A row without figures is marked failed even when it carries no message.
    text += row.error.empty() && row.outputs ? '0' : '1';
    // A short row is filled up with empty cells and a long one is cut at the header's width, so
    // the figures begin in the same column for every row.
    for (std::size_t column = 0; column < width_; ++column)
        AppendCell(text, column < row.cells->size() ? (*row.cells)[column] : std::string_view());
    char figure[64];
    for (std::size_t i = 0; i < decimals_.size(); ++i) {
        if (row.outputs) {
            const double value = (*row.outputs)[i];
            char* const end = exact_ ? WriteAmount(figure, value) : WriteFixed(figure, value, decimals_[i]);
            if (decimal_ != '.')
                std::replace(figure, end, '.', decimal_);
            text.append(figure, end);
        }
        // Closed even when there is no figure, so that the message stays in the Error column.
        text += PayrollTable::CellEnd;
    }
    AppendCell(text, row.error);
    text += RowEnd;
}

void TableOutput::write(std::string_view text)
{
    std::vector<std::string> rows;
    for (std::size_t start = 0; start < text.size();) {
        // Relies on encode() ending each row with RowEnd. The mark itself is left out of the row,
        // and the next one starts just after it.
        const std::size_t end = text.find(RowEnd, start);
        rows.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (rows.empty())
        return;
    // Counted before the move, after which the vector's size can no longer be relied on.
    delivered_ += rows.size();
    deliver_(std::move(rows));
}
