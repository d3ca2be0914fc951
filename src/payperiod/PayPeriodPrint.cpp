// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodPrint.h"

#include "PayPeriodRecords.h"
#include "printing/RecordPrint.h"
#include "printing/ReportEngine.h"

// Prints a pay-period record by building the window's printout from its values, language and
// destination and handing it to the shared report engine. The four functions follow the same path
// and differ only in the type of values and the printout function they call. The window and the
// working go on to PrintRecord as received, including a null working, which is the default.
void AnnualPrint(const TaxYear& year, const AnnualValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                 const Working* working)
{
    PrintRecord(AnnualPrintout(year, values, language, destination), SharedReportEngine(), window, working);
}

void MonthlyPrint(const TaxYear& year, const MonthlyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                  const Working* working)
{
    PrintRecord(MonthlyPrintout(year, values, language, destination), SharedReportEngine(), window, working);
}

void WeeklyPrint(const TaxYear& year, const WeeklyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                 const Working* working)
{
    PrintRecord(WeeklyPrintout(year, values, language, destination), SharedReportEngine(), window, working);
}

void DailyPrint(const TaxYear& year, const DailyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working)
{
    PrintRecord(DailyPrintout(year, values, language, destination), SharedReportEngine(), window, working);
}
