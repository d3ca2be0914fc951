// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageValues.h"
#include "taxyear/NamedOutput.h"

#include <string>
#include <vector>

class Working;
struct TaxYear;

// What a salary package calculation comes to, for its window and for its run.
struct PackageOutcome {
    std::string message;               // why the gross-up found no salary; empty when it says nothing
    bool calculated = false;           // false: the results are what the last run left
    bool onceOffNoteShown = false;     // the company car's "once-off" note shows (its figure OnceOff)
    std::vector<NamedOutput> figures;  // also when nothing was calculated: the results as they stand
};

// A salary package window's Calculate: the gross-up (up to GrossSearchLimit) or the forward
// calculation, the totals under the results and the once-off note, and the figures the window
// shows under the names of SalaryPackageDescription(grossUp, period): all its outputs (the cost
// column's copies of what was typed follow the typing, in the window). `values` is left as the
// window prints it.
PackageOutcome PackageSequence(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period, bool grossUp, Working* working);
