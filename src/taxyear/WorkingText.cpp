// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingText.h"

#include <algorithm>

namespace {

// Characters on screen: a UTF-8 sequence counts once.
std::size_t Width(const std::string& text)
{
    // Continuation bytes have the form 10xxxxxx and are skipped, so "−", three bytes long, counts
    // as one.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Pads by characters, not bytes, or rows with "−" or "×" would fall short. Text already wider than
// `width` is left as it is.
std::string Padded(const std::string& text, std::size_t width)
{
    const std::size_t shown = Width(text);
    return text + std::string(width > shown ? width - shown : 0, ' ');
}

}  // namespace

std::string FormatWorkingText(const Working& working, bool afrikaans)
{
    std::size_t whatWidth = 0;
    std::size_t ruleWidth = 0;
    std::size_t amountWidth = 0;
    // The first pass measures the same shown forms that the second writes, so no cell is wider
    // than its column.
    for (const WorkingStep& step : working.steps()) {
        whatWidth = std::max(whatWidth, Width(step.what.shown(afrikaans)));
        ruleWidth = std::max(ruleWidth, Width(step.rule.shown(afrikaans)));
        amountWidth = std::max(amountWidth, Width(FormatStepAmount(step, afrikaans)));
    }
    std::string text = afrikaans ? "Berekening\n" : "Working\n";
    const WorkingSection* section = nullptr;
    for (const WorkingStep& step : working.steps()) {
        // Compares with the step before only: a section that comes back later gets its heading
        // again.
        if (!section || *section != step.section) {
            text += std::string("\n") + SectionName(step.section, afrikaans) + '\n';
            section = &step.section;
        }
        const std::string amount = FormatStepAmount(step, afrikaans);
        // Amounts are padded on the left to line up at the right; amountWidth is at least each
        // amount's width, so the subtraction cannot wrap.
        text += "  " + Padded(step.what.shown(afrikaans), whatWidth) + "  " + Padded(step.rule.shown(afrikaans), ruleWidth) + "  "
                + std::string(amountWidth - Width(amount), ' ') + amount + '\n';
    }
    return text;
}
