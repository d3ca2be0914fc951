// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitPrint.h"

#include "printing/RecordPrint.h"
#include "printing/ReportEngine.h"
#include "widgets/Messages.h"

// Joins the benefit windows to the print machinery: each print function has a builder make the
// complete printout (table, record and request) and passes it to PrintRecord with an engine, the
// window and the optional working. What is printed is therefore settled in the builders, and a
// change to a field or template belongs there.
void CompCarPrint(const TaxYear& year, const CompanyCarData& data, const QString& name, ReportDestination destination, QWidget* window,
                  const Working* working)
{
    PrintRecord(CompCarPrintout(year, data, name, destination), SharedReportEngine(), window, working);
}

void PrintCarAll1(const TaxYear& year, const TravelStore& store, const TravelAllowancePrintValues& values, ReportDestination destination,
                  QWidget* window, const Working* working)
{
    PrintRecord(TravelDeductionPrintout(year, store, values, destination), SharedReportEngine(), window, working);
}

void CarComparisonPrint(const TaxYear& year, const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                        const QString& name, ReportDestination destination, QWidget* window, const Working* working)
{
    PrintRecord(CarComparisonPrintout(year, data, store, figures, name, destination), SharedReportEngine(), window, working);
}

void CompHousePrint(const TaxYear& year, const CompanyHouseData& data, const QString& name, ReportDestination destination,
                    ReportEngine& engine, QWidget* window, const Working* working)
{
    PrintRecord(CompHousePrintout(year, data, name, destination), engine, window, working);
}

// The print functions above do not test their data, so a caller that finds nothing to print calls
// this instead, with its own reason.
void SayNothingPrinted(QWidget* window, const QString& why)
{
    Messages::Show(window, QMessageBox::Information, Messages::ProgramTitle, why);
}
