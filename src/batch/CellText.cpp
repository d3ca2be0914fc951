// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellText.h"

#include <charconv>
#include <cmath>

std::string ShortestNumberText(double value)
{
    // Negative zero also compares equal to 0, so it is caught here before to_chars could write it
    // as -0.
    if (value == 0)
        return "0";
    // The widest fixed form of a finite double (a subnormal) takes about 330 characters.
    char buffer[400];
    // With no precision given, to_chars writes the fewest digits that read back to the same
    // double, and the fixed format rules out an exponent.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// The result is a view into the same characters, so it must not outlive the caller's text.
std::string_view Trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> SavedNumber(std::string_view text)
{
    text = Trimmed(text);
    // from_chars does not accept a leading plus sign, so it is taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so 12abc is refused. from_chars also reads inf and nan,
    // which the last test turns away.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> WholeNumberOf(std::string_view text)
{
    text = Trimmed(text);
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    // Reading stops at the first character that is no digit, so 1.0 gives none, as does a number
    // too large for 64 bits. A minus sign is read, then refused by the test for values below 0.
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < 0)
        return std::nullopt;
    return value;
}

namespace {

// The civil date of a day count from 1 January 1970 (H. Hinnant's algorithm, proleptic
// Gregorian calendar).
struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

CivilDate CivilFromDays(std::int64_t days)
{
    // Counts from 1 March of year 0 instead, so that a leap day falls at the end of its year. Day
    // 0 becomes 719468: era 4, day 135080 of it, year 369, day 306, which comes out as 1 January
    // 1970.
    days += 719468;
    // Division rounds towards zero, so negative counts are shifted first: -1 gives era -1 and day
    // 146096 of it, not era 0 with a negative day.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    // Months are counted from March as 0, so 10 and 11 are January and February, which belong to
    // the next calendar year; hence the 1 added below.
    const unsigned month = shifted < 10 ? shifted + 3 : shifted - 9;
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : Days[month - 1];
}

// Fills from the right and pads with zeros: 7 in two digits is 07.
void WriteDigits(char* at, int value, int digits)
{
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        at[i] = static_cast<char>('0' + value % 10);
}

std::string DateText(int year, int month, int day)
{
    // Starts as ten hyphens; the digits overwrite all but the two between the fields.
    std::string text(10, '-');
    WriteDigits(&text[0], year, 4);
    WriteDigits(&text[5], month, 2);
    WriteDigits(&text[8], day, 2);
    return text;
}

}  // namespace

std::string DayText(std::int64_t days)
{
    // Day 25569 is therefore 1 January 1970, the day CivilFromDays counts from.
    constexpr std::int64_t DaysFrom1899To1970 = 25569;
    const CivilDate date = CivilFromDays(days - DaysFrom1899To1970);
    return DateText(static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day));
}

std::optional<std::string> IsoDateText(std::string_view text)
{
    text = Trimmed(text);
    // What follows the T is not examined. A date followed by a space and a time is refused.
    if (text.size() < 10 || (text.size() > 10 && text[10] != 'T'))
        return std::nullopt;
    int fields[3] = {0, 0, 0};
    static constexpr int Starts[] = {0, 5, 8};
    static constexpr int Widths[] = {4, 2, 2};
    if (text[4] != '-' || text[7] != '-')
        return std::nullopt;
    for (int f = 0; f < 3; ++f) {
        for (int i = Starts[f]; i < Starts[f] + Widths[f]; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            fields[f] = fields[f] * 10 + (text[i] - '0');
        }
    }
    const int year = fields[0], month = fields[1], day = fields[2];
    // The month is tested before DaysInMonth uses it as an index into its table.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return DateText(year, month, day);
}

std::string QuotedText(std::string_view text)
{
    constexpr std::size_t Most = 40;
    text = Trimmed(text);
    if (text.size() <= Most)
        return std::string(text);
    std::size_t end = Most;
    // text[end] is the first byte left out. If it continues a character, the cut moves back: a
    // two-byte character at bytes 39 and 40 is dropped whole, leaving 39 bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;  // not inside a character's UTF-8
    return std::string(text.substr(0, end));
}
