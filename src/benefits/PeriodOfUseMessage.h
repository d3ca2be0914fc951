// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the company car and company house windows say when the months typed lie outside 0 to 12.
inline constexpr const char* PeriodOfUseTitle = "Incorrect period of use!";
inline constexpr const char* PeriodOfUseText = "The period of use may only be between 1 and 12 months";
