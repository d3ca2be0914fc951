// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What a window says when a date typed lies outside the tax year (or before the start date).
inline constexpr const char* IncorrectDateTitle = "Incorrect Date";

inline std::string StartDateOutOfRangeText()
{
    return "The date entered is not correct please enter a date between 01/03/2010 and 28/02/2011";
}

// Names the start date as its field shows it.
inline std::string EndDateOutOfRangeText(const std::string& startDateShown)
{
    return "The date entered is not correct please enter a date between " + startDateShown + " and 28/02/2011";
}
