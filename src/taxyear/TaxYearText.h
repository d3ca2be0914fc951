// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

struct TaxYear;

// The tax year's figures as a person reads them on a panel, in a message or on a printout,
// each formatted from TaxYear, so that no text states a figure of its own. English unless
// `afrikaans` (a decimal comma, Afrikaans month names and number words).

// 3500 -> "R 3 500".
std::string RandText(double amount, bool afrikaans = false);
// A rate held as a fraction: 0.025 -> "2.5%".
std::string PercentText(double fraction, bool afrikaans = false);
// A date as a heading states it: "1 March 2010".
std::string LongDateText(int daySerial, bool afrikaans = false);
// The years the tax year spans: "2010/2011", or "2010/11" when `shortEnd`.
std::string TaxYearYears(const TaxYear& year, bool shortEnd = false);
// A small count in words ("four"), else in digits.
std::string CountWord(int count, bool afrikaans = false);

// The values a printout's template reads as {{TaxYear.Name}}: the years, the first and last
// day, and the rates and amounts its notes state.
std::vector<std::pair<std::string, std::string>> TaxYearTemplateValues(const TaxYear& year, bool afrikaans);
