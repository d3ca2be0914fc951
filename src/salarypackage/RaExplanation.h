// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageValues.h"

#include <string>

// The two built lines of the R/A explanation panel, always in annual figures.

// x as "### ### ##0.00": groups of three digits separated by a space, two decimals.
std::string FormatRaAmount(double x);

// "ie: R 3 500 - R<pension> = R<limit A>" (" = - R" when limit A is negative).
std::string RaLineA(const SalaryPackageValues& values, PackagePeriod period);

// "ie: R <income> X 15% = R<limit C>".
std::string RaLineC(const SalaryPackageValues& values, PackagePeriod period);
