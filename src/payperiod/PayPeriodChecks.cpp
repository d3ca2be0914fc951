// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodChecks.h"

#include "taxyear/DateRangeMessages.h"
#include "taxyear/DaySerial.h"

namespace {
const std::string IncorrectDate = IncorrectDateTitle;
const std::string IncorrectDays = "Incorrect Number of Days";
}  // namespace

// Compares months first, since comparing days only means something within one month. The 20th to
// the 5th of the next month therefore gets the month message, not the order message.
std::optional<CheckFailure> CheckMonthlyDates(int startDate, int endDate)
{
    const CalendarDate start = DateFromDaySerial(startDate);
    const CalendarDate end = DateFromDaySerial(endDate);
    // Only the months are compared: each month occurs once in the tax year.
    if (start.month != end.month)
        return CheckFailure{"The Start and End dates entered must be for the same Month", IncorrectDate, CheckFocus::EndDate};
    // Equal days pass, which leaves a period of one day.
    if (start.day > end.day)
        return CheckFailure{"The Start date entered must be before the End date", IncorrectDate, CheckFocus::StartDate};
    return std::nullopt;
}

// Tests the excess before the zero, so 6 days against a normal week of 5 sends the focus to the
// button. With 0 against 0 the first test passes and the second one catches it.
std::optional<CheckFailure> CheckWorkDays(double normalWorkWeek, double thisWorkWeek)
{
    if (thisWorkWeek > normalWorkWeek)
        return CheckFailure{"The number of 'Normal work-week' days must be = to or larger than 'This work-week'.", IncorrectDays,
                            CheckFocus::CalculateButton};
    // No days worked leaves no week to gross up.
    if (thisWorkWeek == 0)
        return CheckFailure{"The number of 'This work-week' days must be 1 or more: the tax is worked out on the days worked.",
                            IncorrectDays, CheckFocus::ThisWorkWeek};
    return std::nullopt;
}

// Equal dates pass as a one-day period. The year serves only to word the message.
std::optional<CheckFailure> CheckDateOrder(const TaxYear& year, int startDate, int endDate)
{
    if (endDate < startDate)
        return EndDateOutOfRange(year, FormatDaySerial(startDate));
    return std::nullopt;
}

CheckFailure StartDateOutOfRange(const TaxYear& year)
{
    return {StartDateOutOfRangeText(year), IncorrectDate, CheckFocus::StartDate};
}

// The caller supplies the start date as text; CheckDateOrder has only the day serial and formats
// it first.
CheckFailure EndDateOutOfRange(const TaxYear& year, const std::string& startDateShown)
{
    return {EndDateOutOfRangeText(year, startDateShown), IncorrectDate, CheckFocus::EndDate};
}
