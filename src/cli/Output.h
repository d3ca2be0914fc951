// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/Calculators.h"

#include <string>

// A readable table of the outputs, each figure as its window shows it.
std::string FormatTable(const Calculator& calculator, const CalculatorOutcome& outcome);

// One JSON object of the outputs, each as the window shows it (its decimals), or exact: as
// AmountText writes it; with a working, its steps as the array "working" (always exact).
std::string FormatJson(const Calculator& calculator, const CalculatorOutcome& outcome, const Working* working = nullptr,
                       bool afrikaans = false, bool exact = false);
