// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taxyear/CalculatorDescription.h"

#include <string>
#include <vector>

// The text of "tavrin-cli --help": how to call the tool and every calculator's inputs and
// outputs with their limits.
std::string UsageText();

// The same help in parts, for the manual page and the shell completion.
struct UsageOption {
    std::string name;   // "--csv"
    std::string value;  // "FILE|-", empty for a switch
    std::string text;   // what it does, one paragraph
};
struct UsageParts {
    std::string synopsis;  // one indented line per form
    std::string about;
    std::vector<UsageOption> options;
    std::string notes;
    std::string exitStatus;
};
UsageParts Usage();

// An input's limits, meaning and default, as --help lists them.
std::string InputNote(const InputDescription& rule);
