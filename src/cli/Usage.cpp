// SPDX-License-Identifier: GPL-3.0-or-later
#include "Usage.h"

#include "CommandLine.h"
#include "batch/Calculators.h"
#include "taxyear/DaySerial.h"
#include "taxyear/InputRules.h"
#include "taxyear/TaxYear.h"
#include "taxyear/TaxYearText.h"

#include <algorithm>

namespace {

// Words filled into lines of at most 78 characters, the first starting at `column`, the
// further ones indented by `indent`; no line ends in a space.
std::string Filled(const std::string& words, std::size_t indent, std::size_t column)
{
    std::string text;
    std::size_t start = 0;
    // The first word is placed without a space or a break, whatever the column, because the caller
    // has already written what stands before it.
    bool first = true;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos)
            end = words.size();
        const std::string word = words.substr(start, end - start);
        start = end + 1;
        // Spaces in a row give empty words; skipping them leaves one space between words.
        if (word.empty())
            continue;
        // The 1 is the space before the word. At column 70 a word of 7 characters ends at 78 and
        // stays; one of 8 would reach 79 and starts a new line. A word longer than a whole line is
        // never split.
        if (!first && column + 1 + word.size() > 78) {
            text += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (!first) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        first = false;
    }
    return text + '\n';
}

// A term and its text in two columns: the text starts at column 19, or after two spaces when
// the term is longer.
std::string TermLine(const std::string& term, const std::string& words)
{
    std::string head = "  " + term;
    // A term of 6 characters makes a head of 8, filled up to 19. One of 20 makes a head of 22, so
    // its text starts at 24, while its further lines are still indented by 19.
    head.resize(std::max<std::size_t>(head.size() + 2, 19), ' ');
    return head + Filled(words, 19, head.size());
}

std::vector<std::string> Synopsis()
{
    // Each form must keep its brackets in pairs, since UsageText counts them to find where a line
    // may break, and must begin with the program's name, since CliManPage sets the text before the
    // first space in bold.
    return {"tavrin-cli CALCULATOR [NAME=VALUE ...] [--json|--xlsx FILE] [--exact] [--explain [--language en|af]] [--data-dir DIR]",
            "tavrin-cli CALCULATOR --batch FILE|- [--sheet NAME] [--keep NAME[,NAME...]] [--json|--xlsx FILE] [--totals FILE] "
            "[--exact] [--decimal-comma|--decimal-point] [--bom] [--crlf] [--data-dir DIR]",
            "tavrin-cli CALCULATOR --batch FILE|- --report PACK.pdf [--keep NAME[,NAME...]] [--name-column NAME] [--working] "
            "[--language en|af]",
            "tavrin-cli CALCULATOR [NAME=VALUE ...] --report FILE|- [--working] [--name TEXT] [--language en|af]",
            "tavrin-cli [CALCULATOR] --help",
            "tavrin-cli --version"};
}

std::string About()
{
    return "Runs one of Tavrin 2011's calculators for the tax year " + LongDateText(CurrentTaxYear().YearStart) + " to "
           + LongDateText(CurrentTaxYear().YearEnd) + ", with the same calculation, checks and printouts as its window.";
}

const char OptionsHeading[] = "Options (each at most once; an option's value never begins with -, except - itself):";

std::string Notes()
{
    // The age comes from the current tax year's figures, so this text follows them when they
    // change.
    return "Every input is optional and 0 when left out unless said; a rate left out is read from the settings store. "
           "Dates are dd/mm/yyyy or yyyy-mm-dd. Output names never repeat an input's: the salary package calculators give "
           "RaDeductionAllowed (the R/A deduction allowed) and MedDeductionsUsed (the medical deductions used; 0 under "
           + std::to_string(CurrentTaxYear().SeniorAge) + ") beside their inputs RaDeduction and MedDeductions.";
}

// CliManPage cuts the lead "Exit status: " off by an exact match, since its section heading
// already says it. A lead worded differently here would stay in the manual page.
const char ExitStatusText[] = "Exit status: 0 done; 1 a calculation failed or shows no figures (or, with --batch, some rows did), or a store, folder "
                              "or file could not be used, or the output could not be written (a closed pipe included: 1, quietly), or memory ran "
                              "out; 2 an input or option was refused.";

}  // namespace

// Shared by the command's help and the manual page, so both describe an input in the same words.
std::string InputNote(const InputDescription& rule)
{
    std::string note = Accepted(rule);
    if (!rule.meaning.empty())
        note += " (" + rule.meaning + ")";
    // The settings come first: an input filled from them shows no default, whatever its kind. For
    // a plain number, a default of 12 adds ", default 12" and one of 0 adds nothing, as the help
    // text already says that 0 is the rule.
    if (rule.fromSettings)
        note += ", else from the settings";
    else if (rule.kind == InputKind::Text)
        note += ", default empty";
    else if (rule.kind == InputKind::Date)
        note += ", default " + FormatDaySerial(static_cast<int>(rule.defaultValue));
    else if (rule.defaultValue != 0)
        note += ", default " + std::to_string(static_cast<long long>(rule.defaultValue));
    return note;
}

UsageParts Usage()
{
    return {Synopsis(), About(), Notes(), ExitStatusText};
}

std::string UsageText()
{
    std::string text = "Usage:\n";
    // A form breaks only between its parts, never inside a [...].
    for (std::string form : Synopsis()) {
        // Counts the brackets open at each character; a nested pair, as in [--keep
        // NAME[,NAME...]], brings it to 2, and the outer part ends only when it is back at 0.
        int depth = 0;
        for (char& c : form) {
            // Spaces inside brackets are swapped for a character that Filled does not break at, so
            // [--sheet NAME] is placed as one word of 14 characters. The form is a copy, so
            // changing it here is harmless.
            depth += c == '[' ? 1 : c == ']' ? -1 : 0;
            if (c == ' ' && depth > 0)
                c = '\x01';
        }
        // Filling starts at column 2 to count the two spaces put in front below.
        std::string filled = Filled(form, 6, 2);
        // Only after filling can the spaces come back. One character replaces one, so the line
        // lengths already worked out still hold.
        std::replace(filled.begin(), filled.end(), '\x01', ' ');
        text += "  " + filled;
    }
    text += '\n' + Filled(About(), 0, 0) + '\n' + Filled(OptionsHeading, 0, 0);
    // An option's value is joined to its name as one term, and the longer term may push the text
    // past column 19.
    for (const OptionRow& option : CommandLineOptions())
        text += TermLine(option.name + (option.value.empty() ? "" : " " + option.value), option.text);
    text += '\n' + Filled(Notes(), 0, 0) + '\n' + Filled(ExitStatusText, 0, 0) + '\n'
            + Filled("Calculators (tavrin-cli CALCULATOR --help lists its inputs, with their limits and defaults, and its "
                     "outputs):",
                     0, 0);
    // The name and summary are filled as one text, with further lines indented by 4 to stand clear
    // of the next name.
    for (const Calculator& calculator : Calculators())
        text += "  " + Filled(calculator.name + ": " + calculator.summary, 4, 2);
    return text;
}

std::string CalculatorUsageText(const Calculator& calculator)
{
    std::string text = Filled(calculator.name + ": " + calculator.summary, 2, 0) + '\n'
                       + Filled("Usage: tavrin-cli " + calculator.name + " [NAME=VALUE ...] [options] (see tavrin-cli --help)", 6, 0) + '\n'
                       + Filled("Inputs (NAME=VALUE, each optional; 0 when left out unless said):", 0, 0);
    for (const InputDescription& rule : calculator.inputs)
        text += "  " + Filled(rule.name + ": " + InputNote(rule), 4, 2);
    std::string outputs = "Outputs:";
    // The first output is known by its address, which works because the loop takes references to
    // the elements themselves; a copy would never match, and the list would start with a comma.
    // Without outputs the loop does not run and front() is not called.
    for (const OutputDescription& output : calculator.outputs)
        outputs += (&output == &calculator.outputs.front() ? " " : ", ") + output.name;
    return text + '\n' + Filled(outputs, 2, 0);
}
