// SPDX-License-Identifier: GPL-3.0-or-later
#include "Output.h"

#include "batch/NumberText.h"
#include "batch/WorkingOutput.h"
#include "taxyear/MoneyRounding.h"

#include <algorithm>

// Names are padded to the longest one, so the figures line up in one column; a calculator without
// outputs gives an empty text.
std::string FormatTable(const Calculator& calculator, const CalculatorOutcome& outcome)
{
    std::size_t width = 0;
    for (const OutputDescription& output : calculator.outputs)
        width = std::max(width, output.name.size());
    std::string text;
    // OutputsByName gives every output: a figure missing here is a programming error, not a shorter table.
    for (std::size_t i = 0; i < calculator.outputs.size(); ++i) {
        const OutputDescription& output = calculator.outputs[i];
        // With a longest name of 10 characters, a name of 3 is followed by 10 - 3 + 2 = 9 spaces
        // and the longest itself by 2. The width is never below a name's size, so the unsigned
        // subtraction cannot wrap.
        text += output.name + std::string(width - output.name.size() + 2, ' ') + FixedText(outcome.outputs.at(i), output.decimals) + '\n';
    }
    return text;
}

std::string FormatJson(const Calculator& calculator, const CalculatorOutcome& outcome, const Working* working, bool afrikaans, bool exact)
{
    char figure[64];
    std::string text = "{";
    for (std::size_t i = 0; i < calculator.outputs.size(); ++i) {
        if (i > 0)
            text += ',';
        // Output names are plain identifiers: nothing to escape.
        text += '"' + calculator.outputs[i].name + "\":";
        const int decimals = calculator.outputs[i].decimals;
        const double value = outcome.outputs.at(i);
        // A value of 1234.567 in an output of 2 decimals is written 1234.57, or 1234.567 when
        // exact.
        text += exact ? AmountText(value) : std::string(figure, WriteFixed(figure, RoundedHalfUp(value, decimals), decimals));
    }
    if (working)
        text += ",\"working\":" + FormatWorkingJson(*working, afrikaans);
    return text + "}\n";
}
