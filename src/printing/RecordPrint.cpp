// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordPrint.h"

#include "ReportEngine.h"
#include "reports/ReportRecordStore.h"
#include "stores/ProgramPaths.h"
#include "widgets/Messages.h"

// Stores the record first and runs the report engine only if that succeeded; a failed write shows
// its error and ends there. The working travels in a copy of the request, as printout is const.
void PrintRecord(const Printout& printout, ReportEngine& engine, QWidget* window, const Working* working)
{
    const QString error = ReportRecordStore(ReportDbPath()).write(printout.table, printout.record);
    if (!error.isEmpty()) {
        Messages::Show(window, QMessageBox::Critical, Messages::ProgramTitle, error);
        return;
    }
    ReportRequest withWorking = printout.request;
    withWorking.working = working;
    engine.run(withWorking, printout.record, window);
}
