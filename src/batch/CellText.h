// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The texts of a workbook's typed cells, as the batch reads them.

// The shortest decimal that reads back to the value, never in exponent form: 4973.75, 0.1,
// 0.00001, 100000 (a negative zero is "0").
std::string ShortestNumberText(double value);

// The number a cell's saved value text holds ("4973.75", "1E-05", "-3"); none when it holds
// anything else, or infinity.
std::optional<double> SavedNumber(std::string_view text);

// A whole number of at least 0 (a row number, an index, a repeat count); none when the text is
// none.
std::optional<std::int64_t> WholeNumberOf(std::string_view text);

// yyyy-mm-dd of the day `days` after 30 December 1899 (negative: before it).
std::string DayText(std::int64_t days);

// yyyy-mm-dd of an ISO 8601 date or date-time ("2010-03-15", "2010-03-15T08:30:00"); none when
// the text is no such date of the years 1 to 9999.
std::optional<std::string> IsoDateText(std::string_view text);

// The text without the spaces, tabs and line ends around it.
std::string_view Trimmed(std::string_view text);

// A cell's text as a reason quotes it: trimmed, its first 40 bytes (whole characters).
std::string QuotedText(std::string_view text);
