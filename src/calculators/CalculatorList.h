// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taxyear/CalculatorDescription.h"

#include <string_view>
#include <vector>

// Every calculator of the program, named once: the menu, the window registry, tavrin-cli (its
// calculators, --help, manual page and completion), the printouts and the tests that go over
// all calculators read this list.
struct CalculatorEntry {
    // Its inputs and outputs; the description's name is the command line's name.
    const CalculatorDescription& (*description)();
    std::string_view window;       // the window's given name, which is also its help topic
    std::string_view menuHeading;  // the menu it is an item of; empty: an item of the menu bar itself
    std::string_view menuItem;     // the item's given name
    std::string_view menuCaption;
    bool cascades;                            // opening it arranges the open windows in a cascade
    std::string_view reportTable;             // its printout's table in Crysprin.db
    std::vector<std::string_view> templates;  // its printout's templates, each naming that table
    bool afrikaansPrintout;                   // its printout's labels come in Afrikaans too
};

// In the order Initialise All closes the windows; a menu lists its items in this order, and
// tavrin-cli its calculators.
const std::vector<CalculatorEntry>& CalculatorList();

// nullptr for a name not in the list.
const CalculatorEntry* FindCalculatorEntry(std::string_view commandLineName);
const CalculatorEntry* FindCalculatorWindow(std::string_view window);

// The report table the list names for the calculator `description` describes, and its
// printout's template (`which`: the travel allowance's first is the actual-cost printout, its
// second the deemed-cost one).
std::string_view ReportTableOf(const CalculatorDescription& description);
std::string_view ReportTemplateOf(const CalculatorDescription& description, std::size_t which = 0);
