// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "XmlPart.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The parts of an .xlsx workbook read when it is opened: the workbook (its sheets), its
// relationships, the cell formats and the shared string table. The sheet itself is streamed
// (XlsxSheet).

struct XlsxSheetEntry {
    std::string name;
    std::string relationship;  // the r:id naming the sheet's part
    bool hidden = false;
};

struct XlsxWorkbook {
    std::vector<XlsxSheetEntry> sheets;             // in the workbook's order
    bool date1904 = false;                          // day 0 is 1 January 1904, not 30 December 1899
    std::map<std::string, std::string> sheetParts;  // relationship id -> part name
    std::string sharedStringsPart;                  // empty when the workbook has none
    std::string stylesPart;
    std::string sheetPart(const XlsxSheetEntry& sheet) const;
};

// xl/workbook.xml and its relationships; false with the reason.
bool ReadXlsxWorkbook(zip_t* archive, XlsxWorkbook& workbook, std::string& message);

// Per cell format (a cell's s attribute), whether its number format shows a date or time:
// the built-in formats 14-22 and 45-47, and custom format codes with d, m, y, h or s outside
// quoted text, brackets and escaped characters.
bool ReadXlsxDateStyles(zip_t* archive, const std::string& part, std::vector<bool>& dateStyles, std::string& message);
bool IsDateFormatCode(std::string_view code);

// The workbook's strings, held in one buffer: a few bytes of overhead per string, so a string
// table of a million names costs little more than their text.
class SharedStrings {
public:
    bool read(zip_t* archive, const std::string& part, std::string& message);
    std::size_t size() const { return ends_.size(); }
    std::string_view at(std::size_t index) const
    {
        const std::uint32_t start = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(text_).substr(start, ends_[index] - start);
    }

private:
    std::string text_;
    std::vector<std::uint32_t> ends_;
};

// The text of the element just started (a shared string's si, an inline string's is): its t
// elements joined, rich text runs included, phonetic runs (rPh) left out. False when the part
// fails or the text passes WorkbookLimits::CellBytes (place names it in the reason).
bool ReadRunText(XmlPart& part, std::string& text, const CellPlace& place);
// The character content of the element just started (a v); false as above.
bool ReadElementText(XmlPart& part, std::string& text, const CellPlace& place);
// A string with the escapes an .xlsx writes for characters XML cannot hold ("_x000D_") read.
std::string UnescapedXlsxText(std::string text);
