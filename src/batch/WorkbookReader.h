// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

// A staff list kept as a spreadsheet workbook (.xlsx or .ods), read one row of one sheet at a
// time, so that memory is bounded by a row and not by the sheet.

// What a file holds, told by its first bytes and, for a zip container, by what it contains;
// never by its name.
enum class StaffFileKind { Csv, Xlsx, Ods, Unreadable };

// The kind of the file at path; Unreadable with the reason in `message` when it cannot be opened
// or is a workbook that cannot be read (encrypted, an old binary .xls, a broken container).
StaffFileKind StaffFileKindOf(const QString& path, std::string& message);

// One cell as the sheet saved it.
struct WorkbookCell {
    enum Kind {
        Empty,   // no cell, or a cell without a value
        Number,  // text: the shortest decimal that reads back to the saved value, "4973.75"; never an exponent
        Date,    // text: the date as yyyy-mm-dd (a date-time keeps its date)
        Text,    // text: the string, rich text joined
        Error,   // a formula's error value ("#DIV/0!"), in text
    };
    Kind kind = Empty;
    std::string text;
};

class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;
    // The next row, its cells from column A up to the row's last cell with a value; a row the
    // sheet skips comes back empty. Returns false after the last row with a value, or on a
    // failure, whose reason message() then gives.
    virtual bool next(std::vector<WorkbookCell>& row) = 0;
    // Why reading stopped early; empty when the sheet was read to its end.
    virtual const std::string& message() const = 0;
};

// Opens the workbook at path on its first sheet, or on the sheet named `sheet`. Returns null
// with the reason in `message` (no such sheet: its name and the sheets there are).
std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& path, StaffFileKind kind, const std::string& sheet,
                                             std::string& message);
