// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportOutput.h"

#include "calculators/CalculatorList.h"
#include "reports/ReportRecordStore.h"
#include "reports/ReportRendering.h"
#include "reports/ReportTarget.h"
#include "stores/ProgramPaths.h"

QString ReportTargetProblem(const QString& pdfPath)
{
    if (pdfPath == QLatin1String("-"))
        return {};
    // A file that is there is refused as what it is (a database, one of the program's own)
    // before its name's ending is looked at.
    QString refusal = ReportTargetRefusal(pdfPath);
    if (refusal.isEmpty())
        refusal = EndingRefusal(pdfPath, PrintoutSuffixes());
    return refusal.isEmpty() ? QString() : ReportNotWritten(pdfPath, refusal);
}

QString OutputFileProblem(const QString& path)
{
    const QStringList suffixes{QStringLiteral("xlsx")};
    const QString refusal = OutputTargetRefusal(path, suffixes);
    return refusal.isEmpty() ? EndingRefusal(path, suffixes) : refusal;
}

bool PrintsInAfrikaans(const Calculator& calculator)
{
    return FindCalculatorEntry(calculator.name)->afrikaansPrintout;
}

QString WriteReport(const CalculatorOutcome& outcome, const QString& name, ReportLanguage language, const QString& path,
                    const Working* working)
{
    if (!outcome.printout)
        return QStringLiteral("This calculator has no printout.");
    const Printout printout = outcome.printout(name, language);
    if (const QString error = ReportRecordStore(ReportDbPath()).write(printout.table, printout.record); !error.isEmpty())
        return error;
    // The page comes from this run's record: another run may already have overwritten the table.
    ReportRequest request = printout.request;
    request.working = working;
    return ExportPrintout(request, printout.record, path);
}
