// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalculatorRun.h"

#include <vector>

// The travel allowance, car comparison, company car and company house calculators without
// their windows.
std::vector<Calculator> BenefitRuns();
