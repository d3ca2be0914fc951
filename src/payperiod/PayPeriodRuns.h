// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalculatorRun.h"

#include <vector>

// The annual, monthly, weekly and daily calculators without their windows.
std::vector<Calculator> PayPeriodRuns();
