// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Amounts written unrounded for a program to read (--exact, the working in JSON): rounded half
// up on the decimal value to six decimals, trailing zeros left out, never in exponent form ("0.1", "1234.5", "32427.19",
// "100000"). A millionth of a rand is far below any figure's meaning, and the binary noise of
// the arithmetic (32427.190000000002) never shows.
std::string AmountText(double value);

// The double nearest that text: the value a workbook's cell holds.
double AmountValue(double value);

// The same text written at `at` (room for 40 characters); returns its end.
char* WriteAmount(char* at, double value);

// A figure already rounded to `decimals` places (RoundedHalfUp), written with exactly that many
// decimals ("2606.58", "2607", "0.50"; never "-0.00") at `at` (room for 40 characters);
// returns its end.
char* WriteFixed(char* at, double value, int decimals);

// The figure as a whole number of its last decimal place (cents for 2 decimals): the unit
// totals are summed in, so that they equal the sum of the figures as written.
long long FigureUnits(double value, int decimals);
