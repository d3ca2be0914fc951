// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

// A staff list kept as a spreadsheet workbook (.xlsx or .ods), read one row of one sheet at a
// time, so that memory is bounded by a row and not by the sheet. Every text is UTF-8.

// What a file holds, told by its first bytes and, for a zip container, by what it contains;
// never by its name.
enum class StaffFileKind { Csv, Xlsx, Ods, Unreadable };

// The kind of the file at path; Unreadable with the reason in `message` (without the file's
// name) when it cannot be opened or is a workbook that cannot be read (encrypted, an old binary
// .xls or .xlsb, a broken container, a zip holding no workbook or another OpenDocument file). A path that is no regular file (a pipe,
// /dev/stdin) is Csv without being opened: it cannot be read twice.
StaffFileKind StaffFileKindOf(const QString& path, std::string& message);

// One cell as the sheet saved it.
struct WorkbookCell {
    enum Kind {
        Empty,   // no cell, or a cell without a value
        Number,  // text: the shortest decimal that reads back to the saved value, "4973.75"; never an exponent
        Date,    // text: the date as yyyy-mm-dd (a date-time keeps its date; an .ods date before 1900 too)
        Text,    // text: the string, rich text joined; a boolean as "TRUE" or "FALSE"
        // text: a formula's error value ("#DIV/0!"), or why the cell holds no value that can be
        // read: a formula without a saved value, a number cell holding no number, a date cell
        // with no date (an .xlsx date-formatted number below 1, which is a time of day or the
        // 1900 system's day 0, the 29 February 1900 that system counts, a day after 9999), an
        // .ods time cell.
        Error,
    };
    Kind kind = Empty;
    std::string text;
};

class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;
    // The next row, its cells from column A up to the row's last cell with a value; a row the
    // sheet skips comes back empty, a hidden row as any other, the cells a merge covers empty.
    // Returns false after the last row with a value, or on a failure, whose reason message()
    // then gives.
    virtual bool next(std::vector<WorkbookCell>& row) = 0;
    // Why reading stopped early; empty when the sheet was read to its end. Reading stops at XML
    // that is not well-formed, a damaged container, a cell of more than 1 MiB of text, a row of
    // more than 16 384 columns or 16 MiB of text, a sheet of more than 1 048 576 rows
    // (WorkbookLimits.h), naming the place.
    virtual const std::string& message() const = 0;
};

// A reader of the kind Sheet opened on the sheet named (or the first), or null with the reason in
// message.
template <typename Sheet>
std::unique_ptr<WorkbookReader> OpenedSheet(const QString& path, const std::string& sheet, std::string& message)
{
    auto reader = std::make_unique<Sheet>();
    if (!reader->open(path, sheet, message))
        return nullptr;
    return reader;
}

// Opens the workbook at path on its first sheet (the first the workbook shows: a hidden sheet is
// read only when named), or on the sheet named `sheet` (its exact name). Returns null with the
// reason in `message` (no such sheet: its name and the sheets there are).
std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& path, StaffFileKind kind, const std::string& sheet, std::string& message);
