#include "ReportTypes.h"

#include "stores/ProgramPaths.h"

#include <QDir>

ReportRequest MakeReportRequest(const QString& templateFile, const QString& title, ReportDestination destination)
{
    ReportRequest request;
    request.templatePath = QDir(ProgramFolder()).filePath(templateFile);
    if (destination == ReportDestination::Window)
        request.title = title;
    request.destination = destination;
    return request;
}
