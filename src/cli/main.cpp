#include "Calculators.h"
#include "CommandLine.h"
#include "CsvBatch.h"
#include "Output.h"
#include "ReportOutput.h"
#include "SettingsRates.h"
#include "Usage.h"
#include "shell/Version.h"
#include "stores/ProgramPaths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

enum ExitStatus { Done = 0, Failed = 1, Refused = 2 };

int Refuse(const std::string& line)
{
    std::cerr << "tavrin-cli: " << line << '\n';
    return Refused;
}

int Fail(const std::string& line)
{
    std::cerr << "tavrin-cli: " << line << '\n';
    return Failed;
}

// A full disk or a closed pipe must not pass for a finished run.
int OutputWritten(int status)
{
    errno = 0;
    std::cout.flush();
    if (std::cout)
        return status;
    const int error = errno;
    return Fail(std::string("the results could not be written to standard output") + (error ? ": " + std::string(std::strerror(error)) : ""));
}

// A printout is drawn off screen whatever display the environment names: a stale DISPLAY of a
// cron job or an old remote login must not stop it.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[], bool report)
{
    if (!report)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

int RunBatchFile(const Calculator& calculator, const CommandLine& commandLine, SettingsRates& rates)
{
    const QString& name = *commandLine.csv;
    std::ifstream file;
    if (name != QLatin1String("-")) {
        const QFileInfo info(name);
        if (info.isDir())
            return Fail(name.toStdString() + ": a folder, not a CSV file");
        file.open(name.toLocal8Bit().toStdString(), std::ios::binary);
        if (!file)
            return Fail(name.toStdString() + ": the file cannot be read" + (errno ? std::string(": ") + std::strerror(errno) : ""));
    }
    std::istream& in = name == QLatin1String("-") ? std::cin : file;
    std::string message;
    const BatchResult result = RunBatch(
        calculator, in, std::cout,
        [&](std::vector<double>& values, const std::vector<std::size_t>& missing) {
            return rates.fill(calculator, values, missing);
        },
        {commandLine.keep, std::max(1u, std::thread::hardware_concurrency())}, message);
    switch (result) {
    case BatchResult::Refused:
        return Refuse(message);
    case BatchResult::Unreadable:
        std::cout.flush();
        return Fail((name == QLatin1String("-") ? std::string("standard input") : name.toStdString()) + ": " + message);
    case BatchResult::SomeRowsFailed:
        return OutputWritten(Failed);
    case BatchResult::AllCalculated:
        break;
    }
    return OutputWritten(Done);
}

// The name of an output that is not a number, or nothing.
std::string NotFiniteOutput(const Calculator& calculator, const CalculatorOutcome& outcome)
{
    for (std::size_t i = 0; i < outcome.outputs.size() && i < calculator.outputs.size(); ++i)
        if (!std::isfinite(outcome.outputs[i]))
            return calculator.outputs[i].name;
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine commandLine;
    const std::string problem = ReadCommandLine(arguments, commandLine);
    if (commandLine.help && problem.empty()) {
        std::cout << UsageText();
        return OutputWritten(Done);
    }
    if (commandLine.version && problem.empty()) {
        std::cout << "tavrin-cli (Tavrin 2011) " << ProgramVersionText << '\n';
        return OutputWritten(Done);
    }
    if (!problem.empty())
        return Refuse(problem);
    const Calculator* calculator = FindCalculator(commandLine.calculator);
    if (!calculator) {
        std::string names;
        for (const Calculator& known : Calculators())
            names += (names.empty() ? "" : ", ") + known.name;
        return Refuse(commandLine.calculator + ": not a calculator (the calculators: " + names + ")");
    }

    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv, commandLine.report.has_value());
    IdentifyApplication();
    const QString programFolder = QCoreApplication::applicationDirPath();
    const DataFolderChoice dataFolder = ChooseDataFolder(commandLine.dataDir, programFolder);
    if (const QString refusal = DataFolderRefusal(dataFolder); !refusal.isEmpty())
        return Fail(refusal.toStdString());
    for (const QString& line : SetUpDataFolder(dataFolder, programFolder))
        std::cerr << "tavrin-cli: " << line.toStdString() << '\n';
    SettingsRates rates(SettingsDbPath());

    if (commandLine.csv)
        return RunBatchFile(*calculator, commandLine, rates);

    ParsedInputs parsed = ParseInputs(*calculator, commandLine.inputs);
    if (!parsed.refusal.empty())
        return Refuse(parsed.refusal);
    if (commandLine.report)
        if (const QString targetProblem = ReportTargetProblem(*commandLine.report); !targetProblem.isEmpty())
            return Fail(targetProblem.toStdString());
    if (!parsed.missingSettings.empty())
        if (const std::string error = rates.fill(*calculator, parsed.values, parsed.missingSettings); !error.empty())
            return Fail(error);
    const CalculatorOutcome outcome = calculator->run(CalculatorArgs(calculator->inputs, parsed.values, &parsed.texts));
    if (!outcome.checkMessage.empty())
        return Refuse(outcome.checkMessage);
    if (!outcome.failure.empty())
        return Fail(outcome.failure);
    if (const std::string output = NotFiniteOutput(*calculator, outcome); !output.empty())
        return Fail("the calculation gave no figure for " + output);

    // With --report - the PDF is the output: nothing else goes to standard output.
    const bool pdfToStandardOutput = commandLine.report && *commandLine.report == QLatin1String("-");
    if (!pdfToStandardOutput) {
        std::cout << (commandLine.json ? FormatJson(*calculator, outcome) : FormatTable(*calculator, outcome));
        if (OutputWritten(Done) != Done)
            return Failed;
    }
    if (commandLine.report) {
        const ReportLanguage language = commandLine.language == "af" ? ReportLanguage::Afrikaans : ReportLanguage::English;
        const QString error = WriteReport(outcome, QString::fromStdString(commandLine.name), language, *commandLine.report);
        if (!error.isEmpty())
            return Fail(error.toStdString());
    }
    return Done;
}
