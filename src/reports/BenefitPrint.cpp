#include "BenefitPrint.h"

#include "BenefitRecords.h"
#include "RecordPrint.h"
#include "ReportEngine.h"

ReportRequest BenefitRequest(BenefitReport report, ReportDestination destination)
{
    switch (report) {
    case BenefitReport::CompanyCar:
        return MakeReportRequest(QStringLiteral("compcar.rpt"),
                                 QStringLiteral("Company Motor Vehicle - To export printout click on the suitcase button or goto Help"),
                                 destination);
    case BenefitReport::CompanyHouse:
        break;
    }
    return MakeReportRequest(QStringLiteral("comphosE.rpt"),
                             QStringLiteral("Company House - To export printout click on the suitcase button or goto Pellix Help"),
                             destination);
}

void CompCarPrint(const CompanyCarData& data, const QString& name, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("compcar"), CompCarRecord(data, name), BenefitRequest(BenefitReport::CompanyCar, destination),
                SharedReportEngine(), window);
}

void CompHousePrint(const CompanyHouseData& data, const QString& name, ReportDestination destination,
                    ReportEngine& engine, QWidget* window)
{
    PrintRecord(QStringLiteral("CompHouse"), CompHouseRecord(data, name),
                BenefitRequest(BenefitReport::CompanyHouse, destination), engine, window);
}
