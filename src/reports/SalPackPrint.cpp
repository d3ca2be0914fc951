/*
 * Prints a salary package: the record, the template and the title all come from the same print
 * values, and PrintRecord takes them with the shared report engine.
 */
#include "SalPackPrint.h"

#include "RecordPrint.h"
#include "ReportEngine.h"

ReportRequest SalPackageRequest(const SalPackagePrintValues& values, ReportDestination destination)
{
    return MakeReportRequest(SalPackageTemplate(values), SalPackageTitle(values), destination);
}

void SalPackPrint(const SalPackagePrintValues& values, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("SalPackage"), SalPackageRecord(values), SalPackageRequest(values, destination),
                SharedReportEngine(), window);
}
