// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageValues.h"

class Working;
struct TaxYear;

// The forward calculation for `year`: from the total package amount, in one pass, to the
// deductions and the employer's costs. Sets CalcFailed; with no package amount the results keep what
// the last run left, except TaxFreeMed, which becomes 0. Records its steps into `working` when
// given one.
void CalcForward(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period, Working* working = nullptr);
