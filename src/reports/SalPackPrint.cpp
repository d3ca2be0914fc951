#include "SalPackPrint.h"

#include "ReportEngine.h"
#include "ReportRecordStore.h"
#include "taxyear/ProgramPaths.h"
#include "widgets/Messages.h"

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
    const QString error = ReportRecordStore(ReportDbPath()).write(QStringLiteral("SalPackage"), SalPackageRecord(values));
    if (!error.isEmpty()) {
        Messages::Show(window, QMessageBox::Critical, Messages::ProgramTitle, error);
        return;
    }
    SharedReportEngine().run(SalPackageRequest(values, destination), window);
}
