// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodChecks.h"
#include "PayPeriodValues.h"
#include "taxyear/NamedOutput.h"

#include <optional>
#include <vector>

struct TaxYear;
class Working;

// Each pay-period calculator's Calculate, once for its window, tavrin-cli and the batch: its
// check, its calculation into the values (which its printout then prints), and the figures
// its window shows, under the names of its description. Each records its steps into
// `working` when given one.

struct PayPeriodOutcome {
    std::optional<CheckFailure> check;  // the check that failed: nothing calculated
    std::vector<NamedOutput> figures;   // SITE, PAYE and Total, or the tax with UIF and skills levy
};

// Start never after End.
PayPeriodOutcome AnnualSequence(const TaxYear& year, AnnualValues& values, Working* working);
// Start and End in one month; the taxed travel share beside the tax.
PayPeriodOutcome MonthlySequence(const TaxYear& year, MonthlyValues& values, Working* working);
// The days worked within the normal work week, and at least one.
PayPeriodOutcome WeeklySequence(const TaxYear& year, WeeklyValues& values, Working* working);
PayPeriodOutcome DailySequence(const TaxYear& year, DailyValues& values, Working* working);
