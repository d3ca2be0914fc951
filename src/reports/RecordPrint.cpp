/*
 * Builds report requests and runs a print in a fixed order, in which the engine gets the caller's
 * record and not one read back from the database.
 */
#include "RecordPrint.h"

#include "ReportEngine.h"
#include "ReportRecordStore.h"
#include "stores/ProgramPaths.h"
#include "widgets/Messages.h"

#include <QDir>

ReportRequest MakeReportRequest(const QString& templateFile, const QString& title, ReportDestination destination)
{
    ReportRequest request;
    // QDir::filePath returns an absolute name unchanged, so only relative names resolve against
    // the program folder.
    request.templatePath = QDir(ProgramFolder()).filePath(templateFile);
    if (destination == ReportDestination::Window)
        request.title = title;
    request.destination = destination;
    return request;
}

void PrintRecord(const QString& table, const ReportRecord& record, const ReportRequest& request, ReportEngine& engine,
                 QWidget* window)
{
    const QString error = ReportRecordStore(ReportDbPath()).write(table, record);
    if (!error.isEmpty()) {
        Messages::Show(window, QMessageBox::Critical, Messages::ProgramTitle, error);
        return;
    }
    engine.run(request, record, window);
}
