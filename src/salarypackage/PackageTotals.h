// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageValues.h"

class Working;

// The totals shown under the results, from the amounts as the last Calculate left them.

// Gross-up: the gross salary; the monthly figure includes the employee's medical aid.
double GrossSalary(const SalaryPackageValues& values, PackagePeriod period);
double GrossUpCostToCompany(const SalaryPackageValues& values);

// Forward: the take-home pay (negative when the package does not cover the deductions).
double TakeHomePay(const SalaryPackageValues& values);
double ForwardCostToCompany(const SalaryPackageValues& values);

// The "once-off" note for a company car that costs the employer nothing per period.
enum class OnceOffNote { Unchanged, Hidden, Shown };
OnceOffNote OnceOffRule(const SalaryPackageValues& values);

// The window's last steps of Calculate: sets GrossOrTakeHome (the gross salary or the take-home
// pay) and TotalCostToCompany, and says what becomes of the once-off note. Records the two as
// results into `working` when given one and the run did not fail.
OnceOffNote CompleteTotals(SalaryPackageValues& values, PackagePeriod period, bool grossUp, Working* working = nullptr);
