// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrossUp.h"

// The gross-up as first written: the salary raised one rand at a time, one full pass each,
// until the take-home pay exceeds the net required or the salary reaches searchLimit. Its cost
// grows with the salary. Kept as the reference that CalcGrossUp must match exactly; only the
// tests and the benchmark call it.
GrossUpOutcome CalcGrossUpRandByRand(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period, double searchLimit = GrossSearchLimit);
