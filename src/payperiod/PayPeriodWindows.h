// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/CalculatorWindow.h"

// The annual, monthly, weekly and daily windows.
std::vector<WindowMaker> PayPeriodWindows();
