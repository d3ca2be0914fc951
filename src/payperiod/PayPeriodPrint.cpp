// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodPrint.h"

#include "PayPeriodRecords.h"
#include "printing/RecordPrint.h"
#include "printing/ReportEngine.h"

void AnnualPrint(const AnnualValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working)
{
    PrintRecord(AnnualPrintout(values, language, destination), SharedReportEngine(), window, working);
}

void MonthlyPrint(const MonthlyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working)
{
    PrintRecord(MonthlyPrintout(values, language, destination), SharedReportEngine(), window, working);
}

void WeeklyPrint(const WeeklyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working)
{
    PrintRecord(WeeklyPrintout(values, language, destination), SharedReportEngine(), window, working);
}

void DailyPrint(const DailyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working)
{
    PrintRecord(DailyPrintout(values, language, destination), SharedReportEngine(), window, working);
}
