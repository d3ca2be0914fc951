// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayrollTable.h"

#include <QBrush>
#include <QColor>

#include <string_view>

// Holds the run's rows as undivided strings and cuts a cell out when the view asks for it, so that
// a big file costs little to append. reset() sets the header and empties the table, append() adds
// batches, and data() serves text, colour and alignment. FailedRowsFilter sits on top and hides
// the rows that did not fail when asked to.
void PayrollTable::reset(const QStringList& header, int firstFigure)
{
    beginResetModel();
    header_ = header;
    firstFigure_ = firstFigure;
    rows_.clear();
    rows_.shrink_to_fit();
    endResetModel();
}

void PayrollTable::append(std::vector<std::string>&& rows)
{
    if (rows.empty())
        return;
    const int first = rowCount();
    // Qt wants the last row inclusive: 100 rows after 4000 are announced as 4000 to 4099. An empty
    // batch would give a range that ends before it starts, hence the test above.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

int PayrollTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PayrollTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QString PayrollTable::cell(int row, int column) const
{
    const std::string_view text(rows_[static_cast<std::size_t>(row)]);
    // The first character of a row belongs to no cell. With | for CellEnd, the row "xA|B|" and
    // column 1: the search finds 2, start becomes 3, the end is 4, and the cell is "B".
    std::size_t start = 1;
    for (int skipped = 0; skipped < column; ++skipped) {
        start = text.find(CellEnd, start);
        if (start == std::string_view::npos)
            return {};
        ++start;
    }
    const std::size_t end = text.find(CellEnd, start);
    // The last cell needs its CellEnd too; a column beyond the row's cells gives an empty text.
    if (end == std::string_view::npos)
        return {};
    return QString::fromUtf8(text.data() + start, static_cast<qsizetype>(end - start));
}

QVariant PayrollTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return cell(index.row(), index.column());
    case FailedRole: return failed(index.row());
    case Qt::BackgroundRole: return failed(index.row()) ? QVariant(QBrush(QColor(0xFF, 0xD8, 0xD8))) : QVariant();
    case Qt::TextAlignmentRole:
        // Figures are set to the right. The last column is left out, as are the columns before the
        // first figure.
        if (index.column() >= firstFigure_ && index.column() < columnCount() - 1)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant PayrollTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return header_.value(section);
    return section + 1;  // the data row, as the command line's messages number it
}

void FailedRowsFilter::setOnlyFailed(bool only)
{
    // An unchanged setting returns early and spares a pass over all the rows.
    if (only == onlyFailed_)
        return;
    onlyFailed_ = only;
    invalidateRowsFilter();
}

bool FailedRowsFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return !onlyFailed_ || static_cast<const PayrollTable*>(sourceModel())->failed(sourceRow);
}
