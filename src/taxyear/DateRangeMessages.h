// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DaySerial.h"
#include "TaxYear.h"

#include <string>

// What a window says when a date typed lies outside the tax year (or before the start date).
inline constexpr const char* IncorrectDateTitle = "Incorrect Date";

inline std::string StartDateOutOfRangeText(const TaxYear& year)
{
    return "The date entered is not correct please enter a date between " + FormatDaySerial(year.YearStart) + " and "
           + FormatDaySerial(year.YearEnd);
}

// Names the start date as its field shows it.
inline std::string EndDateOutOfRangeText(const TaxYear& year, const std::string& startDateShown)
{
    return "The date entered is not correct please enter a date between " + startDateShown + " and " + FormatDaySerial(year.YearEnd);
}
