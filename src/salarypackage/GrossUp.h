// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageValues.h"

#include <optional>

class Working;
struct TaxYear;

// The gross-up: the first whole rand of salary whose take-home pay exceeds the net required,
// every step with the figures of the year it is handed.

enum class GrossUpOutcome {
    Calculated,
    NoNetRequired,            // nothing to gross up; the window says nothing
    FringeBenefitsExceedNet,  // the benefits alone exceed the net required
    SearchLimitReached,       // no salary up to GrossSearchLimit gives the net required
};

// The highest salary the gross-up considers: ten times the largest amount a window field holds,
// so that a package that can never be met (fund rates taking up the whole salary) comes back
// with an answer.
inline constexpr double GrossSearchLimit = 1'000'000'000.0;

// What stays the same for every salary tried.
struct GrossUpSetup {
    PackagePeriod period = PackagePeriod::Monthly;
    double carBenefit = 0;
    double rebate = 0;
    double medAllowed = 0;  // the medical contributions allowed against tax
    double raTyped = 0;     // the R/A amount as it stood when Calculate was pressed
    double limitB = 0;
    double uifLimit = 0;
    bool fundMember = false;
    bool underSeniorAge = true;
};

// The steps before the search: the car benefit, the rebate, the medical deductions (0 under
// 65), the medical cap (MedExcess, TaxFreeMed) and the typed R/A amount.
GrossUpSetup PrepareGrossUp(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period);

// The R/A limit (the greatest of limits A, B and C) of the pass for a salary.
double RaLimitAt(const TaxYear& year, const SalaryPackageValues& values, const GrossUpSetup& setup, double salary);

// One pass of the search for the salary in values.GrossSearch: the contributions, the R/A
// limit and deduction (carried over from the previous pass), the tax, UIF and skills levy.
// Returns the take-home pay of that salary. Records the pass's steps into `working` when given one.
double GrossUpPass(const TaxYear& year, SalaryPackageValues& values, const GrossUpSetup& setup, Working* working = nullptr);

// The checks before any salary is tried: TaxFreeMed becomes 0, and a run with no net required
// or with benefits above it fails (CalcFailed true) with the outcome returned.
std::optional<GrossUpOutcome> RefuseGrossUp(SalaryPackageValues& values);

// The whole gross-up on a window's values: the first whole rand of salary, up to searchLimit,
// whose take-home pay exceeds the net required, with exactly the results that raising the
// salary one rand at a time gives (see GrossUpSearch.h), without trying every rand. Sets
// CalcFailed; when the run fails the results keep what the last run left, except TaxFreeMed,
// which becomes 0. Given a `working`, records the salary found, the take-home pay of one rand
// less, and the last pass in full (never the passes of the search).
GrossUpOutcome CalcGrossUp(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period, double searchLimit = GrossSearchLimit,
                           Working* working = nullptr);
