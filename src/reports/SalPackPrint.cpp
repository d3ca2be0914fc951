#include "SalPackPrint.h"

#include "RecordPrint.h"
#include "ReportEngine.h"
#include "taxyear/ProgramPaths.h"

#include <QDir>

ReportRequest SalPackageRequest(const SalPackagePrintValues& values, ReportDestination destination)
{
    ReportRequest request;
    request.templatePath = QDir(ProgramFolder()).filePath(SalPackageTemplate(values));
    if (destination == ReportDestination::Window)
        request.title = SalPackageTitle(values);
    request.destination = destination;
    return request;
}

void SalPackPrint(const SalPackagePrintValues& values, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("SalPackage"), SalPackageRecord(values), SalPackageRequest(values, destination),
                SharedReportEngine(), window);
}
