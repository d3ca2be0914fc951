// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopUsage.h"

#include "taxyear/NearestName.h"
#include "taxyear/TaxYear.h"
#include "taxyear/TaxYearText.h"

#include <algorithm>
#include <string_view>

namespace {
// Words filled into lines of at most 78 characters, further lines indented.
std::string Filled(const std::string& words, std::size_t indent, std::size_t column)
{
    // The caller says in column how far its line is already filled, so the first word continues
    // that line.
    std::string text;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos)
            end = words.size();
        const std::string word = words.substr(start, end - start);
        // The first word is never moved to a new line, however long it is, because text is still
        // empty then.
        if (column + word.size() > 78 && !text.empty()) {
            text += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (!text.empty()) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        // Steps over the space. After the last word start lies past the end, which stops the loop.
        start = end + 1;
    }
    return text + '\n';
}
}  // namespace

const char DesktopSynopsis[] = "tavrin2011 [--data-dir DIR] [Qt options]";

std::string DesktopAbout()
{
    return "Opens Tavrin 2011, the payroll tax calculator for the tax year " + LongDateText(CurrentTaxYear().YearStart) + " to "
           + LongDateText(CurrentTaxYear().YearEnd)
           + ": salary package gross-up and forward calculations, employees' tax for annual, monthly, weekly and daily pay "
             "periods, travel allowance, company car, car comparison and company house benefits, with printouts in English "
             "or Afrikaans.";
}

const char DesktopQtOptions[] = "Qt's own options are understood as well, for example -platform NAME (xcb or "
                                "offscreen), -style NAME, -reverse and -session NAME.";

const std::vector<DesktopOption>& DesktopOptions()
{
    // Built on the first call and kept, so the returned reference stays valid for callers that
    // hold it.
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
        // Descriptions start at column 19, or two spaces after a head too long for that. "
        // --data-dir DIR" has 16 characters, and 16 + 2 is below 19, so it is padded to 19.
        head.resize(std::max<std::size_t>(head.size() + 2, 19), ' ');
        // The head's length is passed as the starting column, so the first line of the description
        // leaves room for it.
        text += head + Filled(option.text, 19, head.size());
    }
    return text + "\n" + Filled(DesktopQtOptions, 0, 0);
}

namespace {

struct QtOption {
    std::string_view name;
    bool takesValue;
};
// As Qt 6's documentation of QGuiApplication and QApplication lists them, with the X platform's.
constexpr QtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},  {"display", true},
    {"geometry", true},      {"title", true},
    {"name", true},          {"visual", true},
    {"ncols", true},         {"cmap", false},
    {"nograb", false},       {"dograb", false},
    {"sync", false},         {"testability", false},
};

// The count of arguments from `argument` on that make one of Qt's options: 0 when it is none.
std::size_t QtOptionLength(const std::string& argument)
{
    std::string_view name(argument);
    // Two dashes are tested first, since such an argument also starts with one. A lone "-" leaves
    // an empty name, which matches no option.
    if (name.starts_with("--"))
        name.remove_prefix(2);
    else if (name.starts_with('-'))
        name.remove_prefix(1);
    else
        return 0;
    const std::size_t equals = name.find('=');
    const bool valueJoined = equals != std::string_view::npos;
    // A switch given a joined value does not match. "-style=NAME" counts 1, "-style" counts 2
    // because its value is the next argument, "-reverse" counts 1 and "-reverse=x" counts 0.
    for (const QtOption& option : QtOptions)
        if (name.substr(0, equals) == option.name && (option.takesValue || !valueJoined))
            return option.takesValue && !valueJoined ? 2 : 1;
    return 0;
}

}  // namespace

DesktopArguments ReadDesktopArguments(const std::vector<std::string>& arguments, bool qtOptionsIn)
{
    DesktopArguments read;
    // Starts at 1 to pass over the program's name; an empty list is read as no arguments.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Qt's options go first. A length of 2 moves i one further here, over the value, and the
        // loop then moves it on as usual; a value missing at the end merely ends the loop.
        if (const std::size_t length = qtOptionsIn ? QtOptionLength(argument) : 0; length > 0)
            i += length - 1;
        else if (argument == "--help" || argument == "-h")
            read.help = true;
        else if (argument == "--version")
            read.version = true;
        else if (argument == "--data-dir")
            ++i;  // its value, checked with the data folder
        else if (argument.rfind("--data-dir=", 0) != 0 && read.refusal.empty())
            read.refusal = argument + ": not an option"
                           + DidYouMean(argument.substr(0, argument.find('=')), {"--help", "--version", "--data-dir"}, " (see tavrin2011 --help)");
    }
    // The refusal names the first unknown argument only. Reading goes on after it, so help and
    // version are still noticed when they come later.
    return read;
}
