// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/Calculators.h"
#include "taxyear/CalculatorDescription.h"

#include <string>
#include <vector>

// The text of "tavrin-cli --help": how to call the tool, its options (CommandLineOptions) and
// the calculators; every line fits 80 columns.
std::string UsageText();

// The text of "tavrin-cli CALCULATOR --help": the calculator's inputs with their limits and
// defaults, and its outputs.
std::string CalculatorUsageText(const Calculator& calculator);

// The same help in parts, for the manual page; the options are CommandLineOptions().
struct UsageParts {
    std::vector<std::string> synopsis;  // one form each
    std::string about;
    std::string notes;
    std::string exitStatus;
};
UsageParts Usage();

// An input's limits, meaning and default, as --help lists them.
std::string InputNote(const InputDescription& rule);
