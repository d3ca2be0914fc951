// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <string>
#include <vector>

// Rows of a payroll run as the batch answered them, for a table view: the staff file's
// columns as read, the calculator's figures as written, and Error. Each row is kept as one
// piece of text (a hundred thousand employees stay a few megabytes) and split when shown.
class PayrollTable : public QAbstractTableModel {
    Q_OBJECT
public:
    // Whether the row failed ("true"), for the filter and for a test.
    static constexpr int FailedRole = Qt::UserRole + 1;
    // A row as the batch output encodes it: '1' for a failed row or '0', then each cell
    // followed by CellEnd.
    static constexpr char CellEnd = '\x1f';

    using QAbstractTableModel::QAbstractTableModel;

    // A new run's columns: the file's, then the figures (from firstFigure), then Error. The
    // rows shown go.
    void reset(const QStringList& header, int firstFigure);
    void append(std::vector<std::string>&& rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    bool failed(int row) const { return rows_[static_cast<std::size_t>(row)].front() == '1'; }
    QString cell(int row, int column) const;
    // The row's cells of the staff file, by the header's names.
    QStringList header() const { return header_; }
    int firstFigure() const { return firstFigure_; }

private:
    QStringList header_;
    int firstFigure_ = 0;
    std::vector<std::string> rows_;
};

// The table with, when asked, only the rows that failed.
class FailedRowsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setOnlyFailed(bool only);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool onlyFailed_ = false;
};
