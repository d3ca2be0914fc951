// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageValues.h"

#include <string>

struct TaxYear;

// The two built lines of the R/A explanation panel, always in annual figures, with the limits
// of the year handed.

// x as "### ### ##0.00": groups of three digits separated by a space, two decimals.
std::string FormatRaAmount(double x);

// "ie: R <limit A's amount> - R<pension> = R<limit A>" (" = - R" when limit A is negative).
std::string RaLineA(const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period);

// "ie: R <income> X <limit C's rate> = R<limit C>".
std::string RaLineC(const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period);
