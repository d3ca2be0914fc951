// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportOutput.h"

#include "calculators/CalculatorList.h"
#include "reports/ReportRecordStore.h"
#include "reports/ReportRendering.h"
#include "stores/ProgramPaths.h"

// The calculator's name must be one the list knows, because the entry found is used without a
// check.
bool PrintsInAfrikaans(const Calculator& calculator)
{
    return FindCalculatorEntry(calculator.name)->afrikaansPrintout;
}

// The record is stored before the page is rendered, so a store that fails returns its message and
// no export is started.
QString WriteReport(const CalculatorOutcome& outcome, const QString& name, ReportLanguage language, const QString& path,
                    SafeFileWrite* file, const Working* working)
{
    if (!outcome.printout)
        return QStringLiteral("This calculator has no printout.");
    const Printout printout = outcome.printout(name, language);
    if (const QString error = ReportRecordStore(ReportDbPath()).write(printout.table, printout.record); !error.isEmpty())
        return error;
    // The page comes from this run's record: another run may already have overwritten the table.
    ReportRequest request = printout.request;
    // Only the pointer is handed over: the working must stay alive until the export below returns.
    request.working = working;
    return file ? ExportPrintout(request, printout.record, *file, path) : ExportPrintout(request, printout.record, path);
}
