// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

struct TaxYear;

// The input checks of the pay-period windows: each returns what the window must say, and
// where the focus goes, when the input cannot be calculated.

enum class CheckFocus { StartDate, EndDate, CalculateButton, ThisWorkWeek };

struct CheckFailure {
    std::string text;
    std::string title;
    CheckFocus focus;
};

// Monthly: Start and End must lie in one calendar month, Start's day not after End's.
std::optional<CheckFailure> CheckMonthlyDates(int startDate, int endDate);

// Weekly: the days worked cannot exceed the normal work week, and cannot be none.
std::optional<CheckFailure> CheckWorkDays(double normalWorkWeek, double thisWorkWeek);

// Annual: an End date before the Start date leaves no period; the End date's message says
// from when it may run.
std::optional<CheckFailure> CheckDateOrder(const TaxYear& year, int startDate, int endDate);

// A date typed outside its field's bounds (annual and monthly windows). The end-date message
// names the Start date as its field shows it.
CheckFailure StartDateOutOfRange(const TaxYear& year);
CheckFailure EndDateOutOfRange(const TaxYear& year, const std::string& startDateShown);
