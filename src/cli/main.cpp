// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculators.h"
#include "CommandLine.h"
#include "CsvBatch.h"
#include "NearestName.h"
#include "Output.h"
#include "ReportOutput.h"
#include "SettingsRates.h"
#include "StandardOutput.h"
#include "Usage.h"
#include "WorkingOutput.h"
#include "XlsxOutput.h"
#include "reports/ReportRendering.h"
#include "reports/ReportTarget.h"
#include "reports/SafeFileWrite.h"
#include "shell/Version.h"
#include "stores/ProgramPaths.h"
#include "stores/QuotedFileName.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <system_error>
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
    std::ostream& out = StandardOutput();
    out.flush();
    if (out)
        return status;
    const int error = StandardOutputError();
    // The reader has gone (| head): it wants no more, and a message would only clutter its
    // terminal.
    if (error == EPIPE)
        return Failed;
    return Fail("the results could not be written to standard output: " + std::string(std::strerror(error)));
}

struct Application {
    std::unique_ptr<QTemporaryDir> runtimeFolder;  // outlives the application
    std::unique_ptr<QCoreApplication> application;
};

// A printout is drawn off screen whatever display the environment names: a stale DISPLAY of a
// cron job or an old remote login must not stop it. Qt's GUI start-up looks into the user's
// runtime folder, which cron and ssh sessions often lack (Qt would fall back to a shared one,
// with a warning): the run then has a private one of its own.
Application MakeApplication(int& argc, char* argv[], bool report)
{
    Application made;
    if (!report) {
        made.application = std::make_unique<QCoreApplication>(argc, argv);
        return made;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        made.runtimeFolder = std::make_unique<QTemporaryDir>();
        if (made.runtimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(made.runtimeFolder->path()));
    }
    made.application = std::make_unique<QGuiApplication>(argc, argv);
    return made;
}

int RunBatchFile(const Calculator& calculator, const CommandLine& commandLine, SettingsRates& rates, XlsxOutput* workbook)
{
    const QString& name = *commandLine.csv;
    std::ifstream file;
    if (name != QLatin1String("-")) {
        const QFileInfo info(name);
        if (info.isDir())
            return Fail(QuotedFileName(name).toStdString() + ": a folder, not a CSV file");
        file.open(name.toLocal8Bit().toStdString(), std::ios::binary);
        if (!file)
            return Fail(QuotedFileName(name).toStdString() + ": the file cannot be read" + (errno ? std::string(": ") + std::strerror(errno) : ""));
    }
    std::istream& in = name == QLatin1String("-") ? std::cin : file;
    const std::unique_ptr<BatchOutput> csv = workbook ? nullptr : CsvOutput(StandardOutput());
    std::string message;
    const BatchResult result = RunBatch(
        calculator, in, workbook ? static_cast<BatchOutput&>(*workbook) : *csv,
        [&](std::vector<double>& values, const std::vector<std::size_t>& missing) {
            return rates.fill(calculator, values, missing);
        },
        {commandLine.keep, std::max(1u, std::thread::hardware_concurrency())}, message);
    if (workbook && (result == BatchResult::AllCalculated || result == BatchResult::SomeRowsFailed))
        if (const std::string problem = workbook->finish(); !problem.empty())
            return Fail(problem);
    switch (result) {
    case BatchResult::Refused:
        return Refuse(message);
    case BatchResult::Unreadable:
        StandardOutput().flush();
        return Fail((name == QLatin1String("-") ? std::string("standard input") : QuotedFileName(name).toStdString()) + ": " + message);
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

// A single calculation's workbook: the inputs given, in their order, then the outputs.
std::string WriteOneRow(const Calculator& calculator, const CommandLine& commandLine, const CalculatorOutcome& outcome,
                        XlsxOutput& workbook)
{
    BatchColumns columns;
    columns.calculator = &calculator;
    std::vector<std::string_view> cells;
    for (const auto& [name, text] : commandLine.inputs) {
        columns.names.push_back(name);
        columns.input.push_back(static_cast<std::size_t>(FindInput(calculator.inputs, name) - calculator.inputs.data()));
        cells.push_back(text);
    }
    workbook.begin(columns);
    BatchRow row;
    row.cells = &cells;
    row.outputs = &outcome.outputs;
    std::string encoded;
    workbook.encode(row, encoded);
    workbook.write(encoded);
    return workbook.finish();
}

int Run(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine commandLine;
    const std::string problem = ReadCommandLine(arguments, commandLine);
    if (commandLine.version && problem.empty()) {
        StandardOutput() << "tavrin-cli (Tavrin 2011) " << ProgramVersionText << '\n';
        return OutputWritten(Done);
    }
    if (commandLine.help && problem.empty() && commandLine.calculator.empty()) {
        StandardOutput() << UsageText();
        return OutputWritten(Done);
    }
    if (!problem.empty())
        return Refuse(problem);
    const Calculator* calculator = FindCalculator(commandLine.calculator);
    if (!calculator) {
        std::vector<std::string> names;
        std::string list;
        for (const Calculator& known : Calculators()) {
            names.push_back(known.name);
            list += (list.empty() ? "" : ", ") + known.name;
        }
        return Refuse(commandLine.calculator + ": not a calculator"
                      + DidYouMean(commandLine.calculator, names, " (the calculators: " + list + ")"));
    }
    if (commandLine.help) {
        StandardOutput() << CalculatorUsageText(*calculator);
        return OutputWritten(Done);
    }
    if (commandLine.report && commandLine.language == "af" && !PrintsInAfrikaans(*calculator))
        return Refuse("--language af: the printout of " + calculator->name + " is in English only; the pay-period printouts "
                      "(annual, monthly, weekly, daily) are in Afrikaans too");

    const Application app = MakeApplication(argc, argv, commandLine.report.has_value());
    // The application takes the environment's locale; the table's figures are written with a
    // point, as the inputs are read, whatever LC_NUMERIC says.
    std::setlocale(LC_NUMERIC, "C");
    IdentifyApplication();
    const QString programFolder = QCoreApplication::applicationDirPath();
    const DataFolderChoice dataFolder = ChooseDataFolder(commandLine.dataDir, programFolder);
    if (const QString refusal = DataFolderRefusal(dataFolder); !refusal.isEmpty())
        return Fail(refusal.toStdString());
    // A folder the user named is only read by a calculation; a printout makes the report
    // database it lacks there. The program's and the per-user folder are set up whatever runs.
    if (dataFolder.namedBy.isEmpty() || commandLine.report) {
        for (const QString& line : SetUpDataFolder(dataFolder, programFolder))
            std::cerr << "tavrin-cli: " << line.toStdString() << '\n';
    } else {
        SetProgramPaths(programFolder, dataFolder.folder);
    }
    SettingsRates rates(SettingsDbPath());

    // The file a run writes is opened, its folder checked, before anything is read or stored;
    // the write goes into that same folder.
    std::unique_ptr<XlsxOutput> workbook;
    if (commandLine.xlsx) {
        workbook = std::make_unique<XlsxOutput>(*commandLine.xlsx, commandLine.csv.has_value());
        if (!workbook->good())
            return Fail(workbook->finish());
        // A file that is there was refused above as what it is; any other name must say it is a workbook.
        if (const QString ending = EndingRefusal(*commandLine.xlsx, {QStringLiteral("xlsx")}); !ending.isEmpty())
            return Fail(QStringLiteral("The workbook could not be written to %1: %2.").arg(QuotedFileName(*commandLine.xlsx), ending).toStdString());
    }
    if (commandLine.csv)
        return RunBatchFile(*calculator, commandLine, rates, workbook.get());

    ParsedInputs parsed = ParseInputs(*calculator, commandLine.inputs);
    if (!parsed.refusal.empty())
        return Refuse(parsed.refusal);
    std::unique_ptr<SafeFileWrite> reportFile;
    if (commandLine.report && *commandLine.report != QLatin1String("-")) {
        reportFile = std::make_unique<SafeFileWrite>(*commandLine.report, PrintoutSuffixes());
        if (!reportFile->isOpen())
            return Fail(ReportNotWritten(*commandLine.report, reportFile->error()).toStdString());
        if (const QString ending = EndingRefusal(*commandLine.report, PrintoutSuffixes()); !ending.isEmpty())
            return Fail(ReportNotWritten(*commandLine.report, ending).toStdString());
    }
    if (!parsed.missingSettings.empty())
        if (const std::string error = rates.fill(*calculator, parsed.values, parsed.missingSettings); !error.empty())
            return Fail(error);
    // The working is recorded only when it is shown or printed.
    Working working;
    const bool recordWorking = commandLine.json || commandLine.explain || commandLine.working;
    const CalculatorOutcome outcome =
        calculator->run(CalculatorArgs(calculator->inputs, parsed.values, &parsed.texts, recordWorking ? &working : nullptr));
    if (!outcome.checkMessage.empty())
        return Refuse(outcome.checkMessage);
    if (!outcome.failure.empty())
        return Fail(outcome.failure);
    if (const std::string output = NotFiniteOutput(*calculator, outcome); !output.empty())
        return Fail("the calculation gave no figure for " + output);

    if (commandLine.xlsx) {
        if (const std::string problem = WriteOneRow(*calculator, commandLine, outcome, *workbook); !problem.empty())
            return Fail(problem);
    }
    // With --report - the PDF is the output, with --xlsx the workbook: nothing else goes to
    // standard output.
    const bool pdfToStandardOutput = commandLine.report && *commandLine.report == QLatin1String("-");
    const bool afrikaans = commandLine.language == "af";
    if (!pdfToStandardOutput && !commandLine.xlsx) {
        StandardOutput() << (commandLine.json ? FormatJson(*calculator, outcome, &working, afrikaans) : FormatTable(*calculator, outcome));
        if (commandLine.explain && !commandLine.json)
            StandardOutput() << '\n' << FormatWorkingText(working, afrikaans);
        if (OutputWritten(Done) != Done)
            return Failed;
    }
    if (commandLine.report) {
        const ReportLanguage language = afrikaans ? ReportLanguage::Afrikaans : ReportLanguage::English;
        const QString error = WriteReport(outcome, QString::fromStdString(commandLine.name), language, *commandLine.report, reportFile.get(),
                                          commandLine.working ? &working : nullptr);
        if (!error.isEmpty())
            return Fail(error.toStdString());
    }
    return Done;
}

} // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    // A closed pipe shows as a failed write (EPIPE), answered with exit status 1.
    std::signal(SIGPIPE, SIG_IGN);
    // Ctrl+C, a kill or a closed terminal during a write leave no temporary file behind.
    RemoveTemporaryFilesOnSignals();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        return Fail("out of memory");
    } catch (const std::system_error& error) {
        // A thread that cannot be started: memory or the process's limits have run out.
        return Fail(std::string("out of memory: a thread could not be started (") + error.what() + ")");
    }
}
