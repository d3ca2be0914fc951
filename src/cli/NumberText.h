// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Amounts written for a program to read (CSV, JSON): rounded half up on the decimal value to
// six decimals, trailing zeros left out, never in exponent form ("0.1", "1234.5", "32427.19",
// "100000"). A millionth of a rand is far below any figure's meaning, and the binary noise of
// the arithmetic (32427.190000000002) never shows.
std::string AmountText(double value);

// The double nearest that text: the value a workbook's cell holds.
double AmountValue(double value);

// The same text written at `at` (room for 40 characters); returns its end.
char* WriteAmount(char* at, double value);

