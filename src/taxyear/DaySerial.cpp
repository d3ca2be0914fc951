// SPDX-License-Identifier: GPL-3.0-or-later
#include "DaySerial.h"

#include <cstdio>

namespace {

// Days from 1970-01-01 in the proleptic Gregorian calendar (after H. Hinnant's civil algorithms).
constexpr long long DaysFromCivil(int y, int m, int d)
{
    // The year is counted from March, which puts the leap day at its end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted to round down: year -1 gives
    // era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, 1 March gives 2 / 5 = 0 and 1 April gives 155 / 5 = 31.
    const unsigned doy = (153u * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2u) / 5u + static_cast<unsigned>(d) - 1u;
    const unsigned doe = yoe * 365u + yoe / 4u - yoe / 100u + doy;
    // An era of 400 years has 146097 days; 719468 moves day 0 from 1 March of year 0 to 1 January
    // 1970.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

constexpr long long SerialEpoch = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

}  // namespace

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table directly, so it must be 1 to 12; DateOf checks that before it
    // calls.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

int DaySerialFromDate(int year, int month, int day)
{
    return static_cast<int>(DaysFromCivil(year, month, day) - SerialEpoch);
}

CalendarDate DateFromDaySerial(int serial)
{
    long long z = serial + SerialEpoch + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. On an era's last day, 146096 - 100 + 4 - 1 =
    // 145999 gives year 399; without the last term it would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February return to the calendar year they were moved out of.
    const int y = static_cast<int>(static_cast<long long>(yoe) + era * 400) + (m <= 2);
    return {y, m, d};
}

std::string FormatDaySerial(int serial)
{
    const CalendarDate date = DateFromDaySerial(serial);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
    return text;
}

namespace {

std::optional<int> DateOf(std::string_view text, std::size_t dayAt, std::size_t monthAt, std::size_t yearAt)
{
    // Accepts digits only, so signs and blanks are refused. It does not check the length; both
    // callers make sure of ten characters first.
    auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto day = number(dayAt, 2), month = number(monthAt, 2), year = number(yearAt, 4);
    if (!day || !month || !year || *month < 1 || *month > 12 || *year < 1753)
        return std::nullopt;
    // Needs the month check above. 29/02/2010 stops here, as that February has 28 days.
    if (*day < 1 || *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return DaySerialFromDate(*year, *month, *day);
}

}  // namespace

std::optional<int> ParseDaySerial(std::string_view text)
{
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return std::nullopt;
    return DateOf(text, 0, 3, 6);
}

std::optional<int> ParseIsoDaySerial(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // The offsets pick day, month and year out of the ISO order: "2010-03-01" gives 40238, as
    // "01/03/2010" does in ParseDaySerial.
    return DateOf(text, 8, 5, 0);
}
