// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopUsage.h"

#include "taxyear/TaxYear.h"
#include "taxyear/TaxYearText.h"

#include <algorithm>

namespace {
// Words filled into lines of at most 78 characters, further lines indented.
std::string Filled(const std::string& words, std::size_t indent, std::size_t column)
{
    std::string text;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos)
            end = words.size();
        const std::string word = words.substr(start, end - start);
        if (column + word.size() > 78 && !text.empty()) {
            text += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (!text.empty()) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        start = end + 1;
    }
    return text + '\n';
}
} // namespace

const char DesktopSynopsis[] = "tavrin2011 [--data-dir DIR] [Qt options]";

std::string DesktopAbout()
{
    return "Opens Tavrin 2011, the payroll tax calculator for the tax year " + LongDateText(CurrentTaxYear().YearStart) + " to " +
           LongDateText(CurrentTaxYear().YearEnd) +
           ": salary package gross-up and forward calculations, employees' tax for annual, monthly, weekly and daily pay "
           "periods, travel allowance, company car, car comparison and company house benefits, with printouts in English "
           "or Afrikaans.";
}

const char DesktopQtOptions[] = "Qt's own options are understood as well, for example -platform NAME (xcb or "
                                "offscreen), -style NAME, -reverse and -session NAME.";

const std::vector<DesktopOption>& DesktopOptions()
{
    static const std::vector<DesktopOption> options{
        {"--data-dir", "DIR",
         "the folder of Settings.db and Crysprin.db instead of the user's own; it must exist and hold Settings.db "
         "(TAVRIN_DATA_DIR names it as well)"},
        {"--help", "", "this text"},
        {"--version", "", "the version"},
    };
    return options;
}

std::string DesktopUsageText()
{
    std::string text = std::string("Usage: ") + DesktopSynopsis + "\n\n" + Filled(DesktopAbout(), 0, 0) + "\nOptions:\n";
    for (const DesktopOption& option : DesktopOptions()) {
        std::string head = "  " + option.name + (option.value.empty() ? "" : " " + option.value);
        head.resize(std::max<std::size_t>(head.size() + 2, 19), ' ');
        text += head + Filled(option.text, 19, head.size());
    }
    return text + "\n" + Filled(DesktopQtOptions, 0, 0);
}

DesktopArguments ReadDesktopArguments(const std::vector<std::string>& arguments)
{
    DesktopArguments read;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            read.help = true;
        else if (argument == "--version")
            read.version = true;
        else if (argument == "--data-dir")
            ++i;  // its value, checked with the data folder
        else if (argument.rfind("--data-dir=", 0) != 0 && read.refusal.empty())
            read.refusal = argument + ": not an option (see tavrin2011 --help)";
    }
    return read;
}
