// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageRecord.h"
#include "salarypackage/SalaryPackageValues.h"

// A salary package window's printout figures, taken from its values after Calculate: every
// field of the window holds its value then, and the mirrors of the cost column hold the
// amounts they mirror. The overtyped cost-to-company amounts of the other expenses and the
// totals are kept in the values as the window shows them. Only the once-off amount of the
// company car note has no value of its own: it is what the note shows (0 while hidden).
SalaryPackagePrintValues SalaryPackagePrintValuesFrom(const SalaryPackageValues& values, SalaryPackagePrintValues::Direction direction,
                                                      SalaryPackagePrintValues::Period period, const QString& name, double onceOff);
