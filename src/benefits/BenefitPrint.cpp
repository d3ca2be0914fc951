// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitPrint.h"

#include "printing/RecordPrint.h"
#include "printing/ReportEngine.h"
#include "widgets/Messages.h"

void CompCarPrint(const CompanyCarData& data, const QString& name, ReportDestination destination, QWidget* window,
                  const Working* working)
{
    PrintRecord(QStringLiteral("compcar"), CompCarRecord(data, name), BenefitRequest(BenefitReport::CompanyCar, destination, name),
                SharedReportEngine(), window, working);
}

void PrintCarAll1(const TravelStore& store, const TravelAllowancePrintValues& values, ReportDestination destination,
                  QWidget* window, const Working* working)
{
    // The method answered at this moment picks the template.
    const BenefitReport report = store.slot(1).AccurateRecord == 1 ? BenefitReport::TravelActualCost
                                                                   : BenefitReport::TravelDeemedCost;
    PrintRecord(QStringLiteral("traveldeduction"), TravelDeductionRecord(store, values), BenefitRequest(report, destination, values.name),
                SharedReportEngine(), window, working);
}

void CarComparisonPrint(const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                        const QString& name, ReportDestination destination, QWidget* window, const Working* working)
{
    PrintRecord(QStringLiteral("CarComparison"), CarComparisonRecord(data, store, figures, name),
                BenefitRequest(BenefitReport::CarComparison, destination, name), SharedReportEngine(), window, working);
}

void CompHousePrint(const CompanyHouseData& data, const QString& name, ReportDestination destination,
                    ReportEngine& engine, QWidget* window, const Working* working)
{
    PrintRecord(QStringLiteral("CompHouse"), CompHouseRecord(data, name),
                BenefitRequest(BenefitReport::CompanyHouse, destination, name), engine, window, working);
}

void SayNothingPrinted(QWidget* window, const QString& why)
{
    Messages::Show(window, QMessageBox::Information, Messages::ProgramTitle, why);
}
