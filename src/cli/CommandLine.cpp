// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "NearestName.h"
#include "taxyear/CalculatorDescription.h"
#include "taxyear/TextCharacters.h"

#include <algorithm>
#include <map>

const std::vector<OptionRow>& CommandLineOptions()
{
    static const std::vector<OptionRow> options{
        {"--json", "", "",
         "one JSON object of the outputs, every number rounded to 6 decimals, with the working: \"working\", an array of "
         "{\"section\", \"step\", \"rule\", \"amount\"} objects (a result step also names its \"output\")"},
        {"--explain", "", "",
         "the working after the results: each step of the calculation, the rule it applied with its figures and its "
         "amount (not with --csv or --xlsx)"},
        {"--csv", "FILE|-", "a file name, or - for standard input",
         "one employee per record of FILE (- for standard input), RFC 4180 (quoted commas and line breaks, CRLF or LF, a "
         "UTF-8 byte order mark); the header names inputs; writes the input columns, the outputs (rounded to 6 decimals) "
         "and an Error column. Output row N answers input record N: a blank or wrong-length record gets its Error. An "
         "empty cell leaves the input at its default; spaces and tabs around an input's value are ignored; a cell of more "
         "than 1 MiB in an input's column is its row's Error. Each block of rows is written as soon as the input pauses. "
         "A header with ';' and no ',' is a file saved by a spreadsheet in a decimal-comma locale: cells separated by ';', "
         "amounts written 1234,56 (a '.' in an amount is refused); the output is written the same way.",
         Completes::Files, "csv xlsx ods"},
        {"--keep", "NAMES", "the names of the columns to pass through, NAME[,NAME...]",
         "columns of the CSV that are not inputs (an employee number, a name), comma-separated: passed through to the "
         "output byte for byte, except that in CSV a kept or text cell beginning with =, +, - or @ gets a leading ' so "
         "that a spreadsheet shows it as text, not as a formula"},
        {"--xlsx", "FILE", "the name of the workbook file to write",
         "writes the results to the workbook FILE, whose name ends in .xlsx, instead of standard output: numbers as "
         "numeric cells in the window's decimals, dates as dates, kept columns and messages as text, a bold frozen header; "
         "more rows than a sheet holds go on to the next sheet. FILE is replaced only once the whole workbook is written",
         Completes::Files, "xlsx"},
        {"--report", "FILE|-", "the name of the printout file to write, or - for standard output",
         "writes the printout's record to the report database and the printout to FILE, in the format its name ends in: "
         ".pdf a PDF, .html a web page, .odt OpenDocument text (- for a PDF on standard output, with no other output); "
         "FILE is replaced only once the whole printout is written",
         Completes::Files, "pdf html odt"},
        {"--working", "", "",
         "with --report: the working of the calculation printed as a page of its own after the printout, in the "
         "printout's language"},
        {"--name", "TEXT", "the name to print",
         "the name on the printout (the print panel's name box: at most " + std::to_string(Limits::EmployeeNameLength)
             + " characters, no control or text-direction characters)"},
        {"--language", "L", "en or af",
         "en (the default) or af: the language of the working, and of the pay-period printouts (annual, monthly, weekly, "
         "daily); the other printouts are in English only, and af is refused for them",
         Completes::Words, "en af"},
        {"--data-dir", "DIR", "a folder",
         "the folder of Settings.db and Crysprin.db, else TAVRIN_DATA_DIR, else the desktop program's data folder. A "
         "folder named either way must exist and hold Settings.db; a calculation only reads it, and --report makes its "
         "Crysprin.db when it has none.",
         Completes::Folders},
        {"--help", "", "", "this text; after a calculator's name, its inputs and outputs"},
        {"--version", "", "", "the version"},
    };
    return options;
}

namespace {

// As many characters as the print panel's name box holds.
constexpr qsizetype MaxNameLength = Limits::EmployeeNameLength;

std::string Refusal(const std::string& option, const std::string& what)
{
    return option + ": " + what;
}

const OptionRow* FindOption(const std::string& name)
{
    const std::vector<OptionRow>& options = CommandLineOptions();
    const auto row = std::find_if(options.begin(), options.end(), [&](const OptionRow& option) { return option.name == name; });
    return row == options.end() ? nullptr : &*row;
}

std::string Takes(const std::string& option)
{
    return FindOption(option)->takes;
}

std::vector<std::string> OptionNames()
{
    std::vector<std::string> names;
    for (const OptionRow& option : CommandLineOptions())
        names.push_back(option.name);
    return names;
}

} // namespace

std::string ReadCommandLine(const QStringList& arguments, CommandLine& commandLine)
{
    // The options given, by their table name, with their values; the rest in order.
    std::map<std::string, QString> given;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(u'-')) {
            positional << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const std::string typed = argument.left(equals).toStdString();
        const std::string bare = typed.substr(typed.rfind("--", 0) == 0 ? 2 : 1);
        const OptionRow* option = FindOption(bare == "h" ? "--help" : "--" + bare);
        if (!option)
            return typed + ": not an option" + DidYouMean("--" + bare, OptionNames(), " (see tavrin-cli --help)");
        if (given.count(option->name))
            return Refusal(typed, "given twice");
        if (option->value.empty()) {
            if (equals >= 0)
                return argument.toStdString() + ": " + option->name + " takes no value";
            given[option->name];
            continue;
        }
        QString value;
        if (equals >= 0)
            value = argument.mid(equals + 1);
        else if (i + 1 < arguments.size() && arguments.at(i + 1) != QLatin1String("--"))
            value = arguments.at(++i);
        else
            return Refusal(typed, option->takes);
        if (value.startsWith(u'-') && value != QLatin1String("-"))
            return Refusal(typed, option->takes + ", not the option \"" + value.toStdString() + "\"");
        if (value.isEmpty() && option->name != "--name")
            return Refusal(typed, option->takes);
        given[option->name] = value;
    }
    const auto isSet = [&](const char* name) { return given.count(name) > 0; };

    commandLine.help = isSet("--help");
    commandLine.version = isSet("--version");
    commandLine.json = isSet("--json");
    commandLine.explain = isSet("--explain");
    commandLine.working = isSet("--working");
    if (isSet("--csv"))
        commandLine.csv = given["--csv"];
    if (isSet("--xlsx")) {
        commandLine.xlsx = given["--xlsx"];
        if (*commandLine.xlsx == QLatin1String("-"))
            return Refusal("--xlsx", Takes("--xlsx") + "; a workbook does not go to standard output");
    }
    if (isSet("--report"))
        commandLine.report = given["--report"];
    if (isSet("--data-dir"))
        commandLine.dataDir = given["--data-dir"];
    if (isSet("--keep")) {
        for (const QString& name : given["--keep"].split(u',')) {
            const std::string kept = name.trimmed().toStdString();
            if (kept.empty())
                return Refusal("--keep", Takes("--keep"));
            if (std::find(commandLine.keep.begin(), commandLine.keep.end(), kept) != commandLine.keep.end())
                return Refusal("--keep", kept + " given twice");
            commandLine.keep.push_back(kept);
        }
    }
    if (isSet("--language")) {
        commandLine.language = given["--language"].toStdString();
        if (commandLine.language != "en" && commandLine.language != "af")
            return Refusal("--language", Takes("--language"));
    }
    if (isSet("--name")) {
        const QString name = given["--name"];
        if (name.size() > MaxNameLength)
            return Refusal("--name", "at most " + std::to_string(MaxNameLength) + " characters, as the print panel's name box, not " + std::to_string(name.size()));
        if (const std::optional<std::string> why = RefusedCharacters(name.toStdString()))
            return Refusal("--name", "a name without line breaks, other control characters or text-direction characters; " + *why);
        commandLine.name = name.toStdString();
    }
    if (!positional.isEmpty())
        commandLine.calculator = positional.first().toStdString();
    if (commandLine.help || commandLine.version)
        return {};

    if (positional.isEmpty())
        return "name a calculator (see tavrin-cli --help)";
    for (qsizetype i = 1; i < positional.size(); ++i) {
        const std::string argument = positional.at(i).toStdString();
        const auto equals = argument.find('=');
        if (equals == std::string::npos || equals == 0)
            return argument + ": an input is given as NAME=VALUE";
        commandLine.inputs.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
    }
    if (commandLine.csv && commandLine.explain)
        return "--explain shows the working of one calculation: not with --csv";
    if (commandLine.xlsx && commandLine.explain)
        return "--explain writes the working to standard output: not with --xlsx";
    if (commandLine.csv && (!commandLine.inputs.empty() || commandLine.report || commandLine.json))
        return "--csv takes its inputs from the file and writes CSV: no NAME=VALUE, --json or --report with it";
    if (commandLine.xlsx && commandLine.json)
        return "--xlsx writes the results to the workbook instead of standard output: no --json with it";
    if (!commandLine.keep.empty() && !commandLine.csv)
        return "--keep goes with --csv";
    if (!commandLine.report && commandLine.working)
        return "--working adds the working to the printout: it goes with --report";
    if (!commandLine.report && isSet("--name"))
        return "--name goes with --report";
    if (!commandLine.report && !commandLine.explain && isSet("--language"))
        return "--language goes with --report or --explain";
    if (commandLine.report && *commandLine.report == QLatin1String("-") && (commandLine.json || commandLine.explain))
        return "--report - writes the PDF to standard output: no --json or --explain with it";
    return {};
}
