// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordPrint.h"

#include "ReportEngine.h"
#include "reports/ReportRecordStore.h"
#include "stores/ProgramPaths.h"
#include "widgets/Messages.h"

void PrintRecord(const QString& table, const ReportRecord& record, const ReportRequest& request, ReportEngine& engine,
                 QWidget* window, const Working* working)
{
    const QString error = ReportRecordStore(ReportDbPath()).write(table, record);
    if (!error.isEmpty()) {
        Messages::Show(window, QMessageBox::Critical, Messages::ProgramTitle, error);
        return;
    }
    ReportRequest withWorking = request;
    withWorking.working = working;
    engine.run(withWorking, record, window);
}
