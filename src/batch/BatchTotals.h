// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BatchEngine.h"

#include <string>
#include <utility>
#include <vector>

// One line of a batch's totals: a column's sum, a count of rows, a line of the month's return.
struct TotalLine {
    std::string item;
    long long units = 0;  // in the figure's last decimal place (cents for 2 decimals)
    int decimals = 0;
    double value() const;
};

// The batch's totals, summed from the rows as written: each amount column (the amount inputs,
// as read, and the outputs, as written) over the rows that calculated, the rows calculated and
// failed, and for the calculators that deduct employees' tax the lines of the month's return
// (EMP201): PAYE, SDL, UIF (employee and employer) and Total payable (the annual calculator's
// PAYE line is "PAYE (SITE and PAYE)", beside its own column PAYE). Sums are of whole units
// of each figure's last decimal, so a total is the sum of its column to the cent.
class BatchTotals final : public BatchOutput {
public:
    // How many failed rows are kept with their messages (for the totals page); all are counted.
    static constexpr std::size_t KeptFailures = 1000;

    void begin(const BatchColumns& columns) override;
    void encode(const BatchRow& row, std::string& text) const override;
    void write(std::string_view text) override;
    bool good() const override { return true; }

    std::vector<TotalLine> lines() const;
    // The convention the batch's CSV is written in, which the totals' CSV follows.
    const CsvDialect& dialect() const { return dialect_; }
    // The failed rows' numbers and messages, the first KeptFailures of them.
    const std::vector<std::pair<std::size_t, std::string>>& failures() const { return failures_; }

private:
    struct Column {
        std::size_t at;  // the file's column, or the output's index
        bool output;
        int decimals;
        std::string name;
    };
    std::vector<Column> columns_;
    std::vector<long long> sums_;
    std::size_t calculated_ = 0;
    std::size_t failed_ = 0;
    std::vector<std::pair<std::size_t, std::string>> failures_;
    char decimal_ = '.';  // of the input's cells
    CsvDialect dialect_;
};

// The totals as CSV, columns Item and Total, in the output's dialect.
std::string TotalsCsv(const std::vector<TotalLine>& lines, const CsvDialect& dialect);

// A total as written: its decimals, the dialect's decimal mark.
std::string TotalText(const TotalLine& line, char decimal);
