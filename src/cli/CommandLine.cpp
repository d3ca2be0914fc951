// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "taxyear/CalculatorDescription.h"
#include "taxyear/TextCharacters.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// Turns the raw argument list into a CommandLine, or into one refusal line. Qt's parser splits the
// words first; the checks for a missing, repeated or option-like value come next, and then each
// option is stored with its own limits. The positional words and the combinations of options come
// last, so these can rely on single, well-formed values. The first rule broken ends the reading,
// and the fields filled up to then stay filled.
struct ValueOption {
    const char* name;
    const char* takes;  // what its value is, as a refusal says it
};

// This table both registers the options that take a value and words their refusals. A new entry
// also needs its own step in ReadCommandLine to store the value, or it is accepted and ignored.
constexpr ValueOption ValueOptions[] = {
    {"csv", "a file name, or - for standard input"},
    {"xlsx", "the name of the workbook file to write"},
    {"keep", "the names of the columns to pass through, NAME[,NAME...]"},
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

// Expects a freshly made `commandLine`: `keep` and `inputs` are appended to, and an option not
// given leaves its field as it was.
std::string ReadCommandLine(const QStringList& arguments, CommandLine& commandLine)
{
    QCommandLineParser parser;
    // Makes -json mean --json; by default Qt would read it as the single letters j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("json")));
    parser.addOption(QCommandLineOption(QStringLiteral("explain")));
    parser.addOption(QCommandLineOption(QStringLiteral("working")));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
    // The non-empty value name is what makes Qt expect a value after the option.
    for (const ValueOption& value : ValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(value.name), QString(), QStringLiteral("value")));

    // The parser's own message for a value left out names no value; ours says what is wanted.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    // The word where a value could be missing: the last one, or the one before "--". In `--csv --
    // x`, `end` is 1 and this is "--csv".
    const QString last = end < 0 ? (arguments.isEmpty() ? QString() : arguments.last())
                                 : (end > 0 ? arguments.at(end - 1) : QString());
    for (const ValueOption& value : ValueOptions)
        if (last == QStringLiteral("--") + QLatin1String(value.name) || last == QStringLiteral("-") + QLatin1String(value.name))
            return Refusal(value.name, value.takes);

    // The parser skips the first word as the program's name, so without this the first real
    // argument would be lost.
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
    // Qt lists the names as typed, repeats included. With h turned into help, `-h --help` counts
    // as given twice.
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
        // Qt takes the next word as the value whatever it is: `--csv --json` would name a file
        // "--json". A lone "-" passes, for standard input or output; any other value with a
        // leading dash is refused, even in --name=-x.
        if (given.startsWith(u'-') && given != QLatin1String("-"))
            return Refusal(value.name, std::string(value.takes) + ", not the option \"" + given.toStdString() + "\"");
        // Only --name may be empty.
        if (given.isEmpty() && std::string_view(value.name) != "name")
            return Refusal(value.name, value.takes);
    }

    commandLine.help = parser.isSet(QStringLiteral("help"));
    commandLine.version = parser.isSet(QStringLiteral("version"));
    commandLine.json = parser.isSet(QStringLiteral("json"));
    commandLine.explain = parser.isSet(QStringLiteral("explain"));
    commandLine.working = parser.isSet(QStringLiteral("working"));
    if (parser.isSet(QStringLiteral("csv")))
        commandLine.csv = parser.value(QStringLiteral("csv"));
    if (parser.isSet(QStringLiteral("xlsx"))) {
        commandLine.xlsx = parser.value(QStringLiteral("xlsx"));
        // The general check above lets "-" through for every option, so the workbook has to refuse
        // it itself.
        if (*commandLine.xlsx == QLatin1String("-"))
            return Refusal("xlsx", Takes("xlsx") + "; a workbook does not go to standard output");
    }
    if (parser.isSet(QStringLiteral("report")))
        commandLine.report = parser.value(QStringLiteral("report"));
    if (parser.isSet(QStringLiteral("data-dir")))
        commandLine.dataDir = parser.value(QStringLiteral("data-dir"));
    if (parser.isSet(QStringLiteral("keep"))) {
        // Empty parts are kept by the split, so "A,,B" and a trailing comma are refused. A column
        // whose name holds a comma cannot be named here.
        for (const QString& name : parser.value(QStringLiteral("keep")).split(u',')) {
            const std::string kept = name.trimmed().toStdString();
            if (kept.empty())
                return Refusal("keep", Takes("keep"));
            // Compared after trimming: "A, A" is a repeat.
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
        // QString counts UTF-16 units, so a character such as an emoji takes two or more of the
        // places.
        if (name.size() > MaxNameLength)
            return Refusal("name", "at most " + std::to_string(MaxNameLength) + " characters, as the print panel's name box, not " + std::to_string(name.size()));
        if (const std::optional<std::string> why = RefusedCharacters(name.toStdString()))
            return Refusal("name", "a name without line breaks, other control characters or text-direction characters; " + *why);
        commandLine.name = name.toStdString();
    }
    // Help and version need no calculator and skip the combination rules, but a bad value above is
    // still refused beside them.
    if (commandLine.help || commandLine.version)
        return {};

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return "name a calculator (see tavrin-cli --help)";
    // The first word is taken as the calculator even if it holds '='; whether such a calculator
    // exists is not checked here.
    commandLine.calculator = positional.first().toStdString();
    for (qsizetype i = 1; i < positional.size(); ++i) {
        const std::string argument = positional.at(i).toStdString();
        // Split at the first '=', so "A=b=c" gives A and "b=c". "=5" has no name and is refused,
        // while "A=" passes with an empty value.
        const auto equals = argument.find('=');
        if (equals == std::string::npos || equals == 0)
            return argument + ": an input is given as NAME=VALUE";
        commandLine.inputs.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
    }
    // From here on the options are checked against each other, and only the first conflict in this
    // order is reported.
    if (commandLine.csv && commandLine.explain)
        return "--explain shows the working of one calculation: not with --csv";
    if (commandLine.xlsx && commandLine.explain)
        return "--explain writes the working to standard output: not with --xlsx";
    if (commandLine.csv && (!commandLine.inputs.empty() || commandLine.report || commandLine.json))
        return "--csv takes its inputs from the file and writes CSV: no NAME=VALUE, --json or --report with it";
    if (commandLine.xlsx && commandLine.json)
        return "--xlsx writes the results to the workbook instead of standard output: no --json with it";
    // An empty list means --keep was not given, as an empty name was refused above.
    if (!commandLine.keep.empty() && !commandLine.csv)
        return "--keep goes with --csv";
    if (!commandLine.report && commandLine.working)
        return "--working adds the working to the printout: it goes with --report";
    // Asks the parser, not the field: --name may be given empty, and `language` holds "en" even
    // when not given.
    if (!commandLine.report && parser.isSet(QStringLiteral("name")))
        return "--name goes with --report";
    if (!commandLine.report && !commandLine.explain && parser.isSet(QStringLiteral("language")))
        return "--language goes with --report or --explain";
    // Only one of them can have standard output; a report written to a named file goes with
    // either.
    if (commandLine.report && *commandLine.report == QLatin1String("-") && (commandLine.json || commandLine.explain))
        return "--report - writes the PDF to standard output: no --json or --explain with it";
    return {};
}
