// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taxyear/TaxYear.h"

#include <string>

// What the company car and company house windows say when the months typed lie outside 0 to
// the months of the year.
inline constexpr const char* PeriodOfUseTitle = "Incorrect period of use!";
inline std::string PeriodOfUseText(const TaxYear& year)
{
    return "The period of use may only be between 1 and " + std::to_string(static_cast<int>(year.MonthsInYear)) + " months";
}
