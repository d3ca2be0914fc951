#include "Calculators.h"
#include "CsvBatch.h"
#include "Output.h"
#include "ReportOutput.h"
#include "SettingsRates.h"
#include "Usage.h"
#include "taxyear/ProgramPaths.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

enum ExitStatus { Done = 0, Failed = 1, Refused = 2 };

struct Options {
    std::string calculator;
    std::vector<std::pair<std::string, std::string>> inputs;
    bool json = false;
    bool help = false;
    std::string csv;
    bool hasCsv = false;
    std::string report;
    bool hasReport = false;
    std::string name;
    std::string language = "en";
};

int Refuse(const std::string& line)
{
    std::cerr << "tavrin-cli: " << line << '\n';
    return Refused;
}

// Reads the arguments; returns a refusal line or nothing. --data-dir is read by the data
// folder rule itself.
std::string ReadOptions(int argc, char* argv[], Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        std::string ignored;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--json") {
            options.json = true;
        } else if (argument == "--csv") {
            if (!value(options.csv))
                return "--csv: a file name, or - for standard input";
            options.hasCsv = true;
        } else if (argument == "--report") {
            if (!value(options.report))
                return "--report: the name of the PDF file to write";
            options.hasReport = true;
        } else if (argument == "--name") {
            if (!value(options.name))
                return "--name: the name to print";
        } else if (argument == "--language") {
            if (!value(options.language) || (options.language != "en" && options.language != "af"))
                return "--language: en or af";
        } else if (argument == "--data-dir") {
            if (!value(ignored))
                return "--data-dir: a folder";
        } else if (argument.rfind("--data-dir=", 0) == 0) {
        } else if (argument.rfind("-", 0) == 0) {
            return argument + ": not an option (see tavrin-cli --help)";
        } else if (options.calculator.empty()) {
            options.calculator = argument;
        } else {
            const auto equals = argument.find('=');
            if (equals == std::string::npos || equals == 0)
                return argument + ": an input is given as NAME=VALUE";
            options.inputs.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
        }
    }
    if (options.help)
        return {};
    if (options.calculator.empty())
        return "name a calculator (see tavrin-cli --help)";
    if (options.hasCsv && (!options.inputs.empty() || options.hasReport || options.json))
        return "--csv takes its inputs from the file and writes CSV: no NAME=VALUE, --json or --report with it";
    if (!options.hasReport && (!options.name.empty() || options.language != "en"))
        return "--name and --language go with --report";
    return {};
}

// A printout needs the platform's fonts; without a display it is drawn off screen.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[], bool report)
{
    if (!report)
        return std::make_unique<QCoreApplication>(argc, argv);
#if defined(Q_OS_LINUX)
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return std::make_unique<QGuiApplication>(argc, argv);
}

int RunBatchFile(const Calculator& calculator, const Options& options, SettingsRates& rates)
{
    std::ifstream file;
    if (options.csv != "-") {
        file.open(options.csv, std::ios::binary);
        if (!file) {
            std::cerr << "tavrin-cli: " << options.csv << ": the file cannot be read\n";
            return Failed;
        }
    }
    std::istream& in = options.csv == "-" ? std::cin : file;
    std::string refusal;
    const BatchResult result = RunBatch(
        calculator, in, std::cout,
        [&](std::vector<double>& values, const std::vector<std::size_t>& missing) {
            return rates.fill(calculator, values, missing);
        },
        refusal);
    if (result == BatchResult::Refused)
        return Refuse(refusal);
    return result == BatchResult::SomeRowsFailed ? Failed : Done;
}

} // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    Options options;
    const std::string problem = ReadOptions(argc, argv, options);
    if (options.help) {
        std::cout << UsageText();
        return Done;
    }
    if (!problem.empty())
        return Refuse(problem);
    const Calculator* calculator = FindCalculator(options.calculator);
    if (!calculator) {
        std::string names;
        for (const Calculator& known : Calculators())
            names += (names.empty() ? "" : ", ") + known.name;
        return Refuse(options.calculator + ": not a calculator (the calculators: " + names + ")");
    }

    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv, options.hasReport);
    IdentifyApplication();
    for (const QString& line : SetUpProgramPaths(QCoreApplication::arguments(), QCoreApplication::applicationDirPath()))
        std::cerr << "tavrin-cli: " << line.toStdString() << '\n';
    SettingsRates rates(SettingsDbPath());

    if (options.hasCsv)
        return RunBatchFile(*calculator, options, rates);

    ParsedInputs parsed = ParseInputs(*calculator, options.inputs);
    if (!parsed.refusal.empty())
        return Refuse(parsed.refusal);
    if (!parsed.missingSettings.empty()) {
        if (const std::string error = rates.fill(*calculator, parsed.values, parsed.missingSettings); !error.empty()) {
            std::cerr << "tavrin-cli: " << error << '\n';
            return Failed;
        }
    }
    const CalculatorOutcome outcome = calculator->run(CalculatorArgs(calculator->inputs, parsed.values));
    if (!outcome.checkMessage.empty())
        return Refuse(outcome.checkMessage);

    std::cout << (options.json ? FormatJson(*calculator, outcome) : FormatTable(*calculator, outcome));
    std::cout.flush();
    if (!outcome.failure.empty()) {
        std::cerr << "tavrin-cli: " << outcome.failure << '\n';
        return Failed;
    }
    if (options.hasReport) {
        const ReportLanguage language = options.language == "af" ? ReportLanguage::Afrikaans : ReportLanguage::English;
        const QString error = WriteReport(outcome, QString::fromStdString(options.name), language,
                                          QString::fromLocal8Bit(options.report.c_str()));
        if (!error.isEmpty()) {
            std::cerr << "tavrin-cli: " << error.toStdString() << '\n';
            return Failed;
        }
    }
    return Done;
}
