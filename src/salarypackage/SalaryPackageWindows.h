// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/CalculatorWindow.h"

// The four salary package windows: gross-up and forward, monthly and annual.
std::vector<WindowMaker> SalaryPackageWindows();
