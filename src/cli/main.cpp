// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "Output.h"
#include "ReportOutput.h"
#include "SettingsRates.h"
#include "StandardOutput.h"
#include "Usage.h"
#include "batch/BatchTotals.h"
#include "batch/Calculators.h"
#include "batch/CsvOutput.h"
#include "batch/CsvSource.h"
#include "batch/JsonLinesOutput.h"
#include "taxyear/NearestName.h"
#include "batch/NumberText.h"
#include "batch/PackOutput.h"
#include "batch/WorkbookRows.h"
#include "batch/WorkingOutput.h"
#include "batch/XlsxOutput.h"
#include "reports/ReportRendering.h"
#include "reports/ReportTarget.h"
#include "reports/SafeFileWrite.h"
#include "shell/Version.h"
#include "stores/ProgramPaths.h"
#include "stores/QuotedFileName.h"
#include "taxyear/MoneyRounding.h"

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

// The files a batch writes beside its output, opened (their folders checked) before anything
// is read: the totals' CSV and the pack's PDF.
struct BatchFiles {
    std::unique_ptr<SafeFileWrite> totals;
    std::string problem;
};

BatchFiles OpenBatchFiles(const CommandLine& commandLine)
{
    BatchFiles files;
    if (commandLine.totals) {
        files.totals = std::make_unique<SafeFileWrite>(*commandLine.totals, QStringList{QStringLiteral("csv")});
        QString refusal = files.totals->isOpen() ? EndingRefusal(*commandLine.totals, {QStringLiteral("csv")}) : files.totals->error();
        if (!refusal.isEmpty()) {
            files.problem = QStringLiteral("The totals could not be written to %1: %2.").arg(QuotedFileName(*commandLine.totals), refusal).toStdString();
            return files;
        }
    }
    if (commandLine.report) {
        // The pack writes its file as its pages come; its target is checked first, as --report's.
        QString refusal = ReportTargetRefusal(*commandLine.report);
        if (refusal.isEmpty())
            refusal = EndingRefusal(*commandLine.report, {QStringLiteral("pdf")});
        if (!refusal.isEmpty())
            files.problem = ReportNotWritten(*commandLine.report, refusal).toStdString();
    }
    return files;
}

int RunBatchFile(const Calculator& calculator, const CommandLine& commandLine, SettingsRates& rates, XlsxOutput* workbook)
{
    const QString& name = *commandLine.batch;
    const bool standardInput = name == QLatin1String("-");
    const std::string shownName = standardInput ? std::string("standard input") : QuotedFileName(name).toStdString();
    BatchFiles files = OpenBatchFiles(commandLine);
    if (!files.problem.empty())
        return Fail(files.problem);
    std::string message;
    StaffFileKind kind = StaffFileKind::Csv;
    std::ifstream file;
    if (!standardInput) {
        const QFileInfo info(name);
        if (info.isDir())
            return Fail(shownName + ": a folder, not a staff file");
        // What the file holds decides how it is read, never its name.
        kind = StaffFileKindOf(name, message);
        if (kind == StaffFileKind::Unreadable)
            return Fail(shownName + ": the file cannot be read: " + message);
        if (kind == StaffFileKind::Csv) {
            file.open(name.toLocal8Bit().toStdString(), std::ios::binary);
            if (!file)
                return Fail(shownName + ": the file cannot be read" + (errno ? std::string(": ") + std::strerror(errno) : ""));
        }
    }
    if (commandLine.sheet && kind == StaffFileKind::Csv)
        return Refuse("--sheet names a workbook's sheet: " + shownName + " is read as CSV");
    std::unique_ptr<RowSource> source;
    if (kind == StaffFileKind::Csv) {
        source = CsvSource(standardInput ? std::cin : file);
    } else {
        std::unique_ptr<WorkbookReader> reader = OpenWorkbook(name, kind, commandLine.sheet.value_or(std::string()), message);
        if (!reader)
            return Fail(shownName + ": " + message);
        source = WorkbookSource(std::move(reader));
    }

    const bool afrikaans = commandLine.language == "af";
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::unique_ptr<BatchOutput> rows;
    if (!workbook)
        rows = commandLine.json ? JsonLinesOutput(StandardOutput(), afrikaans) : CsvOutput(StandardOutput());
    std::vector<BatchOutput*> outputs{workbook ? static_cast<BatchOutput*>(workbook) : rows.get()};
    BatchTotals totals;
    if (commandLine.totals || workbook || commandLine.report)
        outputs.push_back(&totals);
    std::unique_ptr<PrintoutPack> pack;
    std::unique_ptr<BatchOutput> printouts;
    if (commandLine.report) {
        pack = StartPrintoutPack(*commandLine.report, QString::fromStdString(calculator.name) + " - " + QFileInfo(name).fileName(), threads);
        printouts = PackOutput(*pack, commandLine.nameColumn.value_or(std::string()),
                               afrikaans ? ReportLanguage::Afrikaans : ReportLanguage::English, commandLine.working);
        outputs.push_back(printouts.get());
    }

    BatchOptions options;
    options.keep = commandLine.keep;
    options.threads = threads;
    options.exact = commandLine.exact;
    options.working = commandLine.json || (commandLine.report && commandLine.working);
    options.printout = commandLine.report.has_value();
    options.nameColumn = commandLine.nameColumn.value_or(std::string());
    options.decimal = commandLine.decimal;
    options.bom = commandLine.bom;
    options.crlf = commandLine.crlf;
    const BatchResult result = RunBatch(
        calculator, *source, outputs,
        [&](std::vector<double>& values, const std::vector<std::size_t>& missing) { return rates.fill(calculator, values, missing); },
        options, message);
    const bool answered = result == BatchResult::AllCalculated || result == BatchResult::SomeRowsFailed;
    if (workbook && answered) {
        workbook->addTotals(totals.lines());
        if (const std::string problem = workbook->finish(); !problem.empty())
            return Fail(problem);
    }
    if (files.totals && answered) {
        const std::string text = TotalsCsv(totals.lines(), totals.dialect());
        QString problem;
        if (!files.totals->write(QByteArray::fromStdString(text)))
            problem = files.totals->error();
        else
            problem = files.totals->commit();
        if (!problem.isEmpty())
            return Fail(QStringLiteral("The totals could not be written to %1: %2.").arg(QuotedFileName(*commandLine.totals), problem).toStdString());
    }
    if (pack && !pack->error().isEmpty())
        return Fail(pack->error().toStdString());
    if (pack && answered)
        if (const QString problem = pack->finish(PackTotalsOf(totals, afrikaans ? ReportLanguage::Afrikaans : ReportLanguage::English));
            !problem.isEmpty())
            return Fail(problem.toStdString());
    switch (result) {
    case BatchResult::Refused: return Refuse(message);
    case BatchResult::Unreadable:
        StandardOutput().flush();
        return Fail(shownName + ": " + message + (commandLine.totals || workbook || pack ? " (no totals or pack written)" : ""));
    case BatchResult::SomeRowsFailed: return OutputWritten(Failed);
    case BatchResult::AllCalculated: break;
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
std::string WriteOneRow(const Calculator& calculator, const CommandLine& commandLine, const CalculatorOutcome& outcome, XlsxOutput& workbook)
{
    BatchColumns columns;
    columns.calculator = &calculator;
    std::vector<std::string_view> cells;
    for (const auto& [name, text] : commandLine.inputs) {
        columns.names.push_back(name);
        columns.input.push_back(static_cast<std::size_t>(FindInput(calculator.inputs, name) - calculator.inputs.data()));
        cells.push_back(text);
    }
    columns.exact = commandLine.exact;
    workbook.begin(columns);
    std::vector<double> written;
    for (std::size_t i = 0; i < outcome.outputs.size(); ++i)
        written.push_back(commandLine.exact ? AmountValue(outcome.outputs[i]) : RoundedHalfUp(outcome.outputs[i], calculator.outputs[i].decimals));
    BatchRow row;
    row.cells = &cells;
    row.outputs = &written;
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
        return Refuse(commandLine.calculator + ": not a calculator" + DidYouMean(commandLine.calculator, names, " (the calculators: " + list + ")"));
    }
    if (commandLine.help) {
        StandardOutput() << CalculatorUsageText(*calculator);
        return OutputWritten(Done);
    }
    if (commandLine.report && commandLine.language == "af" && !PrintsInAfrikaans(*calculator))
        return Refuse("--language af: the printout of " + calculator->name
                      + " is in English only; the pay-period printouts "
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
    // A folder the user named is only read by a calculation and a batch's pack; a printout
    // makes the report database it lacks there. The program's and the per-user folder are set
    // up whatever runs.
    if (dataFolder.namedBy.isEmpty() || (commandLine.report && !commandLine.batch)) {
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
        workbook = std::make_unique<XlsxOutput>(*commandLine.xlsx, commandLine.batch.has_value());
        if (!workbook->good())
            return Fail(workbook->finish());
        // A file that is there was refused above as what it is; any other name must say it is a workbook.
        if (const QString ending = EndingRefusal(*commandLine.xlsx, {QStringLiteral("xlsx")}); !ending.isEmpty())
            return Fail(QStringLiteral("The workbook could not be written to %1: %2.").arg(QuotedFileName(*commandLine.xlsx), ending).toStdString());
    }
    if (commandLine.batch)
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
    const CalculatorOutcome outcome = calculator->run(
        CalculatorArgs(calculator->inputs, parsed.values, &parsed.texts, recordWorking ? &working : nullptr));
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
        StandardOutput() << (commandLine.json ? FormatJson(*calculator, outcome, &working, afrikaans, commandLine.exact)
                                              : FormatTable(*calculator, outcome));
        if (commandLine.explain && !commandLine.json)
            StandardOutput() << '\n' << FormatWorkingText(working, afrikaans);
        if (OutputWritten(Done) != Done)
            return Failed;
    }
    if (commandLine.report) {
        const ReportLanguage language = afrikaans ? ReportLanguage::Afrikaans : ReportLanguage::English;
        const QString error = WriteReport(outcome, QString::fromStdString(commandLine.name), language, *commandLine.report,
                                          reportFile.get(), commandLine.working ? &working : nullptr);
        if (!error.isEmpty())
            return Fail(error.toStdString());
    }
    return Done;
}

}  // namespace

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
