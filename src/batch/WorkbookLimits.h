// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The largest workbook the reader takes: a spreadsheet program's own sheet size, and bounds on
// what one row or one part may make the reader hold, so that a damaged or hostile file ends
// reading with a reason instead of taking the machine's memory or time.
namespace WorkbookLimits {
inline constexpr std::int64_t Rows = 1048576;
inline constexpr std::int64_t Columns = 16384;
inline constexpr std::int64_t CellBytes = 1 << 20;            // one cell's text, in UTF-8
inline constexpr std::int64_t RowBytes = 16 << 20;            // all the text of one row
inline constexpr std::int64_t SharedStringBytes = 256 << 20;  // an .xlsx workbook's string table
inline constexpr std::int64_t SharedStrings = 16 << 20;       // its number of strings
inline constexpr std::int64_t Styles = 65536;                 // cell formats (a spreadsheet program's own limit is 64 000)
inline constexpr std::int64_t Sheets = 4096;
inline constexpr int XmlDepth = 256;
// The most XML fed to the parser without it completing a token: a cell of CellBytes written
// with an entity for every character stays well inside it.
inline constexpr std::int64_t XmlTokenBytes = 16 << 20;
}  // namespace WorkbookLimits
