// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/CalculatorWindow.h"

// The company car, company house, travel allowance and car comparison windows, each on the
// values it shares with the others and keeps while the program runs.
std::vector<WindowMaker> BenefitWindows();
