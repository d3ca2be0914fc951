// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a CSV writes its cells and lines. Read from the header line: a header with a semicolon
// and no comma is a spreadsheet's file in a decimal-comma locale (1234,56 separated by ';').
struct CsvDialect {
    char separator = ',';
    char decimal = '.';
    bool bom = false;   // begins with a UTF-8 byte order mark
    bool crlf = false;  // its lines end in CR LF
};

// No input's value comes near this; a longer cell of an input column is refused in its row,
// not held.
constexpr std::size_t MaxInputCell = 1 << 20;

// Records as a source hands them over, their cells kept in one piece of memory.
struct RecordBlock {
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    struct Record {
        std::size_t firstCell = 0;
        std::size_t cellCount = 0;
        bool blank = false;
        bool quoteNotClosed = false;
        bool plain = true;           // no cell needs quotes: the record is written back as it lies in `bytes`
        std::size_t tooLong = None;  // the column of a cell longer than any input can be, left empty
        std::size_t problem = None;  // a reason the source refuses the row (index in `problems`)
    };
    std::string bytes;                                       // each cell followed by the separator
    std::vector<std::pair<std::size_t, std::size_t>> cells;  // offset and length in `bytes`
    std::vector<Record> records;
    std::vector<std::string> problems;

    std::string_view cell(const Record& record, std::size_t column) const { return cell(record.firstCell + column); }
    std::string_view cell(std::size_t index) const
    {
        const auto& [offset, length] = cells[index];
        return std::string_view(bytes).substr(offset, length);
    }
    // The record's cells with the separator after each, as written back.
    std::string_view plainCells(const Record& record) const
    {
        const std::size_t first = cells[record.firstCell].first;
        const auto& [offset, length] = cells[record.firstCell + record.cellCount - 1];
        return std::string_view(bytes).substr(first, offset + length + 1 - first);
    }
    void clear()
    {
        bytes.clear();
        cells.clear();
        records.clear();
        problems.clear();
    }
};
