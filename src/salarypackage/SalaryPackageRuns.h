// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalculatorRun.h"

#include <vector>

// The gross-up and forward calculators, monthly and annual, without their windows.
std::vector<Calculator> SalaryPackageRuns();
