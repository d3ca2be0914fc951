// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Dates are day serials: 30 December 1899 is day 0, 1 March 2010 is day 40238.
int DaySerialFromDate(int year, int month, int day);

struct CalendarDate {
    int year;
    int month;
    int day;
};
CalendarDate DateFromDaySerial(int serial);

// Days of a calendar month, by the Gregorian leap-year rule.
int DaysInMonth(int year, int month);

// "dd/mm/yyyy" both ways; parsing refuses anything that is not a real calendar date.
std::string FormatDaySerial(int serial);
std::optional<int> ParseDaySerial(std::string_view text);

// "yyyy-mm-dd" (ISO 8601), as a spreadsheet saves a date: tavrin-cli reads it beside
// dd/mm/yyyy; the windows take dd/mm/yyyy only. Refuses anything that is not a real date.
std::optional<int> ParseIsoDaySerial(std::string_view text);
