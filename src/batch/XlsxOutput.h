// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BatchEngine.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// A workbook of a batch's rows, or of one calculation, for a spreadsheet in any locale: numbers
// as numeric cells (the figures as the batch writes them) in their figure's decimals ("0",
// "0.0", "0.00"), dates as date cells shown dd/mm/yyyy, kept columns, texts and messages as
// text cells (never formulas), under a bold frozen header row, each column as wide as its
// longest text (up to a limit). More rows than a sheet holds go on to a further sheet under the
// same header. Written with libxlsxwriter in its constant-memory mode into the target's checked
// folder (reports/SafeFileWrite: the rule for where a file may be written, with .xlsx), put in
// place of the name once whole.
struct TotalLine;

class XlsxOutput final : public BatchOutput {
public:
    // A sheet's rows, its header included, as a spreadsheet holds them.
    static constexpr std::uint32_t SheetRows = 1048576;

    // errorColumn: the batch's Error column (a single calculation has none: it writes no
    // workbook when it fails).
    // When the target is refused or its file cannot be made, good() is false and finish() says
    // why; rows are still encoded, and nothing is written.
    XlsxOutput(const QString& path, bool errorColumn, std::uint32_t rowsPerSheet = SheetRows);
    ~XlsxOutput() override;  // a workbook never finished leaves no file behind
    XlsxOutput(const XlsxOutput&) = delete;
    XlsxOutput& operator=(const XlsxOutput&) = delete;

    void begin(const BatchColumns& columns) override;
    void encode(const BatchRow& row, std::string& text) const override;
    void write(std::string_view text) override;
    bool good() const override;

    // Adds the sheet "Totals": Item as text, Total as a number in its decimals. After the rows.
    void addTotals(const std::vector<TotalLine>& lines);

    // Completes the workbook and puts it in place of the path; returns why it could not, or
    // nothing. The old file stays whole when it fails.
    std::string finish();

private:
    struct Workbook;
    std::unique_ptr<Workbook> workbook_;
};

// A figure's cell format: "0" for whole rand, else "0." and one 0 a decimal.
std::string DecimalsFormat(int decimals);
