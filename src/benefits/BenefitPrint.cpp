// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitPrint.h"

#include "printing/RecordPrint.h"
#include "printing/ReportEngine.h"
#include "widgets/Messages.h"

void CompCarPrint(const CompanyCarData& data, const QString& name, ReportDestination destination, QWidget* window)
{
    PrintRecord(CompCarPrintout(data, name, destination), SharedReportEngine(), window);
}

void PrintCarAll1(const TravelStore& store, const TravelAllowancePrintValues& values, ReportDestination destination,
                  QWidget* window)
{
    PrintRecord(TravelDeductionPrintout(store, values, destination), SharedReportEngine(), window);
}

void CarComparisonPrint(const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                        const QString& name, ReportDestination destination, QWidget* window)
{
    PrintRecord(CarComparisonPrintout(data, store, figures, name, destination), SharedReportEngine(), window);
}

void CompHousePrint(const CompanyHouseData& data, const QString& name, ReportDestination destination,
                    ReportEngine& engine, QWidget* window)
{
    PrintRecord(CompHousePrintout(data, name, destination), engine, window);
}

void SayNothingPrinted(QWidget* window, const QString& why)
{
    Messages::Show(window, QMessageBox::Information, Messages::ProgramTitle, why);
}
