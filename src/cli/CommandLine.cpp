// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "taxyear/NearestName.h"
#include "taxyear/CalculatorDescription.h"
#include "taxyear/TextCharacters.h"

#include <algorithm>
#include <map>

// Keeps the table of options and turns an argument list into a CommandLine, or into one line
// saying why it is refused. ReadCommandLine works in three stages: a pass over the arguments looks
// each option up in the table and sorts options, values and positional words; the values are then
// copied into the fields, each checked by itself; last come the checks of options against one
// another, which --help and --version skip. The stages share the map `given`, keyed by table name.
// The first refusal met ends the reading, so the order of the checks decides which message
// appears, and the fields may then be partly filled.
const std::vector<OptionRow>& CommandLineOptions()
{
    // Built once, on the first call, and kept until the program ends, so the pointers FindOption
    // hands out stay valid. A row that stops early leaves `completes` at Nothing and `words`
    // empty.
    static const std::vector<OptionRow> options{
        {"--json", "", "",
         "one JSON object of the outputs, each as the window shows it (its decimals), with the working: \"working\", an "
         "array of {\"section\", \"step\", \"rule\", \"amount\"} objects (a result step also names its \"output\"); with "
         "--batch, JSON Lines: one such object a row, with its kept columns and Error"},
        {"--exact", "", "",
         "the outputs of JSON, CSV and workbooks unrounded (6 decimals, trailing zeros dropped) instead of as the window "
         "shows them"},
        {"--explain", "", "",
         "the working after the results: each step of the calculation, the rule it applied with its figures and its "
         "amount (not with --batch or --xlsx)"},
        {"--batch", "FILE|-", "a file name (CSV, .xlsx or .ods), or - for CSV on standard input",
         "one employee per row of FILE: CSV, an .xlsx workbook or an .ods spreadsheet, told by the file's content (- for "
         "CSV on standard input); the header names inputs; writes the input columns, the outputs and an Error column. "
         "Output row N answers data row N: a blank or wrong-length row gets its Error. An empty cell leaves the input at "
         "its default; spaces and tabs around an input's value are ignored; a cell of more than 1 MiB in an input's "
         "column is its row's Error. CSV: RFC 4180 (quoted commas and line breaks, CRLF, LF or CR, a UTF-8 byte order "
         "mark, kept in the output with the line ends); a header line past 1 MiB or a cell past 8 MiB ends the run. A "
         "header with ';' and no ',' is a file saved by a spreadsheet in a decimal-comma locale: cells separated by ';', "
         "amounts written 1234,56 (a '.' in an amount is refused), and the output is written the same way. Each block of "
         "rows is written as soon as the input pauses",
         Completes::Files, "csv xlsx ods"},
        {"--csv", "FILE|-", "a file name (CSV, .xlsx or .ods), or - for CSV on standard input", "the same as --batch", Completes::Files, "csv xlsx ods"},
        {"--sheet", "NAME", "the name of the workbook's sheet to read", "the workbook's sheet to read (else its first)"},
        {"--keep", "NAMES", "the names of the columns to pass through, NAME[,NAME...]",
         "columns of the file that are not inputs (an employee number, a name), comma-separated: passed through to the "
         "output byte for byte, except that in CSV a cell beginning with =, +, - or @ (not a number) gets a leading ' so "
         "that a spreadsheet shows it as text, not as a formula"},
        {"--decimal-comma", "", "", "the CSV output (and --totals) with ';' between cells and decimal commas, whatever the input"},
        {"--decimal-point", "", "", "the CSV output (and --totals) with ',' between cells and decimal points, whatever the input"},
        {"--bom", "", "", "the CSV output begins with a UTF-8 byte order mark"},
        {"--crlf", "", "", "the CSV output's lines end in CR LF"},
        {"--totals", "FILE", "the name of the totals CSV file to write",
         "writes the batch's totals to the CSV FILE, columns Item and Total: each amount column over the rows that "
         "calculated, Rows calculated, Rows failed, and for the pay-period and salary package calculators PAYE, SDL, UIF "
         "and Total payable; a workbook (--xlsx) always has them on its sheet Totals",
         Completes::Files, "csv"},
        {"--name-column", "C", "the kept column that holds each printout's employee name",
         "with --batch and --report: the kept column C holds each printout's name (as --name: at most "
             + std::to_string(Limits::EmployeeNameLength) + " characters, else the row's Error)"},
        {"--xlsx", "FILE", "the name of the workbook file to write",
         "writes the results to the workbook FILE, whose name ends in .xlsx, instead of standard output: numbers as "
         "numeric cells in the window's decimals, dates as dates, kept columns and messages as text, a bold frozen header; "
         "more rows than a sheet holds go on to the next sheet. FILE is replaced only once the whole workbook is written",
         Completes::Files, "xlsx"},
        {"--report", "FILE|-", "the name of the printout file to write, or - for standard output",
         "writes the printout's record to the report database and the printout to FILE, in the format its name ends in: "
         ".pdf a PDF, .html a web page, .odt OpenDocument text (- for a PDF on standard output, with no other output); "
         "FILE is replaced only once the whole printout is written. With --batch: every row's printout in one PDF, in "
         "order, then a page of the totals and the failed rows; no record is written to the report database",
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

// Matches the full table name, dashes included; null when no row has it.
const OptionRow* FindOption(const std::string& name)
{
    const std::vector<OptionRow>& options = CommandLineOptions();
    const auto row = std::find_if(options.begin(), options.end(), [&](const OptionRow& option) { return option.name == name; });
    return row == options.end() ? nullptr : &*row;
}

// The name must be in the table: the row is used without a null test. The callers pass literal
// names of rows.
std::string Takes(const std::string& option)
{
    return FindOption(option)->takes;
}

// The candidates for the nearest-name suggestion, with their dashes, which is why the unknown name
// is compared with "--" put before it.
std::vector<std::string> OptionNames()
{
    std::vector<std::string> names;
    for (const OptionRow& option : CommandLineOptions())
        names.push_back(option.name);
    return names;
}

}  // namespace

// Expects a fresh CommandLine: a `batch` already set would be taken for the option's second name,
// and `keep` and `inputs` are appended to, not cleared.
std::string ReadCommandLine(const QStringList& arguments, CommandLine& commandLine)
{
    // The options given, by their table name, with their values; the rest in order.
    std::map<std::string, QString> given;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone "-" counts as a positional word here; one that follows an option taking a value
        // has already been consumed as that value further down. An empty argument is positional
        // too.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(u'-')) {
            positional << argument;
            continue;
        }
        // The first "--" is dropped. A later one is an ordinary positional word, because
        // optionsEnded is tested before this.
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // The first "=" splits, so a value may hold others: --keep=a=b has the value a=b. Without
        // one, indexOf gives -1 and left(-1) returns the whole argument.
        const qsizetype equals = argument.indexOf(u'=');
        const std::string typed = argument.left(equals).toStdString();
        // rfind from position 0 tests the beginning alone, so -json and --json both give "json"
        // and find the row --json. Both -h and --h stand for --help, which has no row for its
        // short form.
        const std::string bare = typed.substr(typed.rfind("--", 0) == 0 ? 2 : 1);
        const OptionRow* option = FindOption(bare == "h" ? "--help" : "--" + bare);
        if (!option)
            return typed + ": not an option" + DidYouMean("--" + bare, OptionNames(), " (see tavrin-cli --help)");
        // Tested by table name, so -json after --json is a repeat. --batch and --csv are separate
        // rows and pass here; the loop over the two names below catches them.
        if (given.count(option->name))
            return Refusal(typed, "given twice");
        if (option->value.empty()) {
            // Even an empty value is refused: --json= has its "=" at 6.
            if (equals >= 0)
                return argument.toStdString() + ": " + option->name + " takes no value";
            // operator[] makes an entry with an empty value; its presence is what marks the switch
            // as given.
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
        // Catches a forgotten value: --xlsx --json is refused instead of naming a workbook
        // "--json". The same holds after "=", so --name=-x is refused as well. A lone "-" passes,
        // as some options take it for a standard stream.
        if (value.startsWith(u'-') && value != QLatin1String("-"))
            return Refusal(typed, option->takes + ", not the option \"" + value.toStdString() + "\"");
        // An empty name is a valid name to print; for the other options an empty value counts as
        // none.
        if (value.isEmpty() && option->name != "--name")
            return Refusal(typed, option->takes);
        given[option->name] = value;
    }
    // Asks what was typed, not what the fields hold. The later checks need this for --name, which
    // may be given empty, and for --language, whose field holds "en" when nothing was given.
    const auto isSet = [&](const char* name) { return given.count(name) > 0; };

    commandLine.help = isSet("--help");
    commandLine.version = isSet("--version");
    commandLine.json = isSet("--json");
    commandLine.explain = isSet("--explain");
    commandLine.working = isSet("--working");
    // Both names fill the same field. If both were given, the second turn finds `batch` already
    // set by the first. batchOption keeps the name used, for the refusals below.
    for (const char* name : {"--batch", "--csv"}) {
        if (!isSet(name))
            continue;
        if (commandLine.batch)
            return "--batch and --csv are two names of one option: give it once";
        commandLine.batch = given[name];
        commandLine.batchOption = name;
    }
    if (isSet("--sheet"))
        commandLine.sheet = given["--sheet"].toStdString();
    if (isSet("--totals")) {
        commandLine.totals = given["--totals"];
        if (*commandLine.totals == QLatin1String("-"))
            return Refusal("--totals", Takes("--totals") + "; the totals do not go to standard output");
    }
    // Trimmed in the same way as the names of --keep, because the two are compared exactly further
    // down.
    if (isSet("--name-column"))
        commandLine.nameColumn = given["--name-column"].trimmed().toStdString();
    commandLine.exact = isSet("--exact");
    commandLine.bom = isSet("--bom");
    commandLine.crlf = isSet("--crlf");
    // With neither given, `decimal` stays empty, which is distinct from asking for a point.
    if (isSet("--decimal-comma") && isSet("--decimal-point"))
        return "--decimal-comma and --decimal-point ask for two conventions: give one";
    if (isSet("--decimal-comma"))
        commandLine.decimal = ',';
    if (isSet("--decimal-point"))
        commandLine.decimal = '.';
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
        // split keeps empty parts, so "A,,B" and "A," are refused, while "A, B" gives A and B in
        // that order.
        for (const QString& name : given["--keep"].split(u',')) {
            const std::string kept = name.trimmed().toStdString();
            if (kept.empty())
                return Refusal("--keep", Takes("--keep"));
            // Compared after trimming and with case: "A, A" is a repeat, "A,a" is two columns.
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
        // QString counts UTF-16 units, so a character outside the basic plane, such as an emoji,
        // counts as two.
        if (name.size() > MaxNameLength)
            return Refusal("--name", "at most " + std::to_string(MaxNameLength) + " characters, as the print panel's name box, not "
                                         + std::to_string(name.size()));
        if (const std::optional<std::string> why = RefusedCharacters(name.toStdString()))
            return Refusal("--name", "a name without line breaks, other control characters or text-direction characters; " + *why);
        commandLine.name = name.toStdString();
    }
    // Set before the return for --help, so that help can be given for the calculator named.
    if (!positional.isEmpty())
        commandLine.calculator = positional.first().toStdString();
    // Help and version need neither a calculator nor a consistent set of options. The checks above
    // have already run, though: --help --language xx is still refused.
    if (commandLine.help || commandLine.version)
        return {};

    if (positional.isEmpty())
        return "name a calculator (see tavrin-cli --help)";
    // Starts at 1, as the word at 0 is the calculator.
    for (qsizetype i = 1; i < positional.size(); ++i) {
        const std::string argument = positional.at(i).toStdString();
        const auto equals = argument.find('=');
        // The name may not be empty but the value may: "=5" is refused here, "A=" goes on with an
        // empty text, and "A=b=c" gives A the text b=c.
        if (equals == std::string::npos || equals == 0)
            return argument + ": an input is given as NAME=VALUE";
        commandLine.inputs.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
    }
    // Empty without a batch; the messages that use it are all behind a test of `batch`.
    const std::string& batch = commandLine.batchOption;
    if (commandLine.batch && commandLine.explain)
        return "--explain shows the working of one calculation: not with " + batch + " (--json gives each row's working)";
    if (commandLine.xlsx && commandLine.explain)
        return "--explain writes the working to standard output: not with --xlsx";
    if (commandLine.batch && !commandLine.inputs.empty())
        return batch + " takes its inputs from the file: no NAME=VALUE with it";
    if (commandLine.xlsx && commandLine.json)
        return "--xlsx writes the results to the workbook instead of standard output: no --json with it";
    // A single calculation may send its PDF to standard output; a batch may not.
    if (commandLine.batch && commandLine.report && *commandLine.report == QLatin1String("-"))
        return "--report with " + batch + " writes every row's printout into one PDF file: not to standard output";
    // Uses isSet because --name= leaves the field as empty as its default.
    if (commandLine.batch && commandLine.report && isSet("--name"))
        return "--name names one printout: with " + batch + ", --name-column names the column of each row's name";
    // Must come before the checks of nameColumn, which can then take a batch for granted.
    for (const char* option : {"--keep", "--sheet", "--totals", "--name-column", "--decimal-comma", "--decimal-point", "--bom", "--crlf"})
        if (isSet(option) && !commandLine.batch)
            return std::string(option) + " goes with --batch (or --csv)";
    if (commandLine.nameColumn && !commandLine.report)
        return "--name-column names each printout's employee: it goes with --report";
    // With --keep "No, Name", --name-column Name passes and name does not: the match is exact.
    if (commandLine.nameColumn && std::find(commandLine.keep.begin(), commandLine.keep.end(), *commandLine.nameColumn) == commandLine.keep.end())
        return "--name-column: " + *commandLine.nameColumn + " is not a kept column (name it in --keep too)";
    if (!commandLine.report && commandLine.working)
        return "--working adds the working to the printout: it goes with --report";
    if (!commandLine.report && isSet("--name"))
        return "--name goes with --report";
    // Refused even for --language en, which the field alone could not tell from the default.
    if (!commandLine.report && !commandLine.explain && isSet("--language"))
        return "--language goes with --report or --explain";
    // Standard output then carries the PDF's bytes, which text from JSON or the working would
    // corrupt. A batch with "-" has already been refused above.
    if (commandLine.report && *commandLine.report == QLatin1String("-") && (commandLine.json || commandLine.explain))
        return "--report - writes the PDF to standard output: no --json or --explain with it";
    // The empty string means accepted, and the fields are complete.
    return {};
}
