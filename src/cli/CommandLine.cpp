// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "taxyear/CalculatorDescription.h"
#include "taxyear/TextCharacters.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

struct ValueOption {
    const char* name;
    const char* takes;  // what its value is, as a refusal says it
};

constexpr ValueOption ValueOptions[] = {
    {"batch", "a file name (CSV, .xlsx or .ods), or - for CSV on standard input"},
    {"csv", "a file name (CSV, .xlsx or .ods), or - for CSV on standard input"},
    {"sheet", "the name of the workbook's sheet to read"},
    {"xlsx", "the name of the workbook file to write"},
    {"totals", "the name of the totals CSV file to write"},
    {"keep", "the names of the columns to pass through, NAME[,NAME...]"},
    {"name-column", "the kept column that holds each printout's employee name"},
    {"report", "the name of the printout file to write, or - for standard output"},
    {"name", "the name to print"},
    {"language", "en or af"},
    {"data-dir", "a folder"},
};

// As many characters as the print panel's name box holds.
constexpr qsizetype MaxNameLength = Limits::EmployeeNameLength;

std::string Refusal(const char* option, const std::string& what)
{
    return std::string("--") + option + ": " + what;
}

std::string Takes(const char* option)
{
    for (const ValueOption& value : ValueOptions)
        if (std::string_view(value.name) == option)
            return value.takes;
    return {};
}

} // namespace

std::string ReadCommandLine(const QStringList& arguments, CommandLine& commandLine)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("json")));
    parser.addOption(QCommandLineOption(QStringLiteral("explain")));
    parser.addOption(QCommandLineOption(QStringLiteral("working")));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
    for (const char* flag : {"exact", "decimal-comma", "decimal-point", "bom", "crlf"})
        parser.addOption(QCommandLineOption(QLatin1String(flag)));
    for (const ValueOption& value : ValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(value.name), QString(), QStringLiteral("value")));

    // The parser's own message for a value left out names no value; ours says what is wanted.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    const QString last = end < 0 ? (arguments.isEmpty() ? QString() : arguments.last())
                                 : (end > 0 ? arguments.at(end - 1) : QString());
    for (const ValueOption& value : ValueOptions)
        if (last == QStringLiteral("--") + QLatin1String(value.name) || last == QStringLiteral("-") + QLatin1String(value.name))
            return Refusal(value.name, value.takes);

    QStringList withProgram = arguments;
    withProgram.prepend(QStringLiteral("tavrin-cli"));
    if (!parser.parse(withProgram)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString unknown = parser.unknownOptionNames().first();
            return (unknown.size() == 1 ? "-" : "--") + unknown.toStdString() + ": not an option (see tavrin-cli --help)";
        }
        return parser.errorText().toStdString();
    }

    QStringList seen;
    for (QString name : parser.optionNames()) {
        if (name == QLatin1String("h"))
            name = QStringLiteral("help");
        if (seen.contains(name))
            return "--" + name.toStdString() + ": given twice";
        seen << name;
    }
    for (const ValueOption& value : ValueOptions) {
        if (!parser.isSet(QLatin1String(value.name)))
            continue;
        const QString given = parser.value(QLatin1String(value.name));
        if (given.startsWith(u'-') && given != QLatin1String("-"))
            return Refusal(value.name, std::string(value.takes) + ", not the option \"" + given.toStdString() + "\"");
        if (given.isEmpty() && std::string_view(value.name) != "name")
            return Refusal(value.name, value.takes);
    }

    commandLine.help = parser.isSet(QStringLiteral("help"));
    commandLine.version = parser.isSet(QStringLiteral("version"));
    commandLine.json = parser.isSet(QStringLiteral("json"));
    commandLine.explain = parser.isSet(QStringLiteral("explain"));
    commandLine.working = parser.isSet(QStringLiteral("working"));
    for (const char* name : {"batch", "csv"}) {
        if (!parser.isSet(QLatin1String(name)))
            continue;
        if (commandLine.batch)
            return "--batch and --csv are two names of one option: give it once";
        commandLine.batch = parser.value(QLatin1String(name));
        commandLine.batchOption = std::string("--") + name;
    }
    if (parser.isSet(QStringLiteral("sheet")))
        commandLine.sheet = parser.value(QStringLiteral("sheet")).toStdString();
    if (parser.isSet(QStringLiteral("totals"))) {
        commandLine.totals = parser.value(QStringLiteral("totals"));
        if (*commandLine.totals == QLatin1String("-"))
            return Refusal("totals", Takes("totals") + "; the totals do not go to standard output");
    }
    if (parser.isSet(QStringLiteral("name-column")))
        commandLine.nameColumn = parser.value(QStringLiteral("name-column")).trimmed().toStdString();
    commandLine.exact = parser.isSet(QStringLiteral("exact"));
    commandLine.bom = parser.isSet(QStringLiteral("bom"));
    commandLine.crlf = parser.isSet(QStringLiteral("crlf"));
    if (parser.isSet(QStringLiteral("decimal-comma")) && parser.isSet(QStringLiteral("decimal-point")))
        return "--decimal-comma and --decimal-point ask for two conventions: give one";
    if (parser.isSet(QStringLiteral("decimal-comma")))
        commandLine.decimal = ',';
    if (parser.isSet(QStringLiteral("decimal-point")))
        commandLine.decimal = '.';
    if (parser.isSet(QStringLiteral("xlsx"))) {
        commandLine.xlsx = parser.value(QStringLiteral("xlsx"));
        if (*commandLine.xlsx == QLatin1String("-"))
            return Refusal("xlsx", Takes("xlsx") + "; a workbook does not go to standard output");
    }
    if (parser.isSet(QStringLiteral("report")))
        commandLine.report = parser.value(QStringLiteral("report"));
    if (parser.isSet(QStringLiteral("data-dir")))
        commandLine.dataDir = parser.value(QStringLiteral("data-dir"));
    if (parser.isSet(QStringLiteral("keep"))) {
        for (const QString& name : parser.value(QStringLiteral("keep")).split(u',')) {
            const std::string kept = name.trimmed().toStdString();
            if (kept.empty())
                return Refusal("keep", Takes("keep"));
            if (std::find(commandLine.keep.begin(), commandLine.keep.end(), kept) != commandLine.keep.end())
                return Refusal("keep", kept + " given twice");
            commandLine.keep.push_back(kept);
        }
    }
    if (parser.isSet(QStringLiteral("language"))) {
        commandLine.language = parser.value(QStringLiteral("language")).toStdString();
        if (commandLine.language != "en" && commandLine.language != "af")
            return Refusal("language", Takes("language"));
    }
    if (parser.isSet(QStringLiteral("name"))) {
        const QString name = parser.value(QStringLiteral("name"));
        if (name.size() > MaxNameLength)
            return Refusal("name", "at most " + std::to_string(MaxNameLength) + " characters, as the print panel's name box, not " + std::to_string(name.size()));
        if (const std::optional<std::string> why = RefusedCharacters(name.toStdString()))
            return Refusal("name", "a name without line breaks, other control characters or text-direction characters; " + *why);
        commandLine.name = name.toStdString();
    }
    if (commandLine.help || commandLine.version)
        return {};

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return "name a calculator (see tavrin-cli --help)";
    commandLine.calculator = positional.first().toStdString();
    for (qsizetype i = 1; i < positional.size(); ++i) {
        const std::string argument = positional.at(i).toStdString();
        const auto equals = argument.find('=');
        if (equals == std::string::npos || equals == 0)
            return argument + ": an input is given as NAME=VALUE";
        commandLine.inputs.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
    }
    const std::string& batch = commandLine.batchOption;
    if (commandLine.batch && commandLine.explain)
        return "--explain shows the working of one calculation: not with " + batch + " (--json gives each row's working)";
    if (commandLine.xlsx && commandLine.explain)
        return "--explain writes the working to standard output: not with --xlsx";
    if (commandLine.batch && !commandLine.inputs.empty())
        return batch + " takes its inputs from the file: no NAME=VALUE with it";
    if (commandLine.xlsx && commandLine.json)
        return "--xlsx writes the results to the workbook instead of standard output: no --json with it";
    if (commandLine.batch && commandLine.report && *commandLine.report == QLatin1String("-"))
        return "--report with " + batch + " writes every row's printout into one PDF file: not to standard output";
    if (commandLine.batch && commandLine.report && parser.isSet(QStringLiteral("name")))
        return "--name names one printout: with " + batch + ", --name-column names the column of each row's name";
    for (const char* option : {"keep", "sheet", "totals", "name-column", "decimal-comma", "decimal-point", "bom", "crlf"})
        if (parser.isSet(QLatin1String(option)) && !commandLine.batch)
            return std::string("--") + option + " goes with --batch (or --csv)";
    if (commandLine.nameColumn && !commandLine.report)
        return "--name-column names each printout's employee: it goes with --report";
    if (commandLine.nameColumn
        && std::find(commandLine.keep.begin(), commandLine.keep.end(), *commandLine.nameColumn) == commandLine.keep.end())
        return "--name-column: " + *commandLine.nameColumn + " is not a kept column (name it in --keep too)";
    if (!commandLine.report && commandLine.working)
        return "--working adds the working to the printout: it goes with --report";
    if (!commandLine.report && parser.isSet(QStringLiteral("name")))
        return "--name goes with --report";
    if (!commandLine.report && !commandLine.explain && parser.isSet(QStringLiteral("language")))
        return "--language goes with --report or --explain";
    if (commandLine.report && *commandLine.report == QLatin1String("-") && (commandLine.json || commandLine.explain))
        return "--report - writes the PDF to standard output: no --json or --explain with it";
    return {};
}
