// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Rounding decided on the decimal value a person would write down, not on the last bit of a
// double: a value within a tiny tolerance of a boundary (a whole cent, a tenth, a half cent)
// counts as lying on it. So 10 993.425, held as 10 993.42499999…, rounds half up to 10 993.43,
// and 63 424 / 31 250 (2.029568 exactly, held a hair below) rounds down to 2.029568.
//
// The result is the double nearest the rounded decimal, so it shows exactly when formatted
// with the same number of decimals.

// Towards minus infinity, to `decimals` places (0 for whole rand).
double RoundedDown(double value, int decimals);

// To the nearest, a half going away from zero (the rounding of every shown figure).
double RoundedHalfUp(double value, int decimals);

// To the nearest, a half going to the even digit (bankers' rounding), where a rule names it.
double RoundedHalfEven(double value, int decimals);

// A negative amount becomes 0.
inline double FlooredAtZero(double amount)
{
    return amount < 0 ? 0 : amount;
}

// A figure as a window shows it: fixed decimals, a minus sign when negative (never "-0.00").
std::string FixedText(double value, int decimals);
