// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodPrint.h"

#include "PayPeriodRecords.h"
#include "printing/RecordPrint.h"
#include "printing/ReportEngine.h"

void AnnualPrint(const AnnualValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working)
{
    PrintRecord(QStringLiteral("IRP5Ann"), AnnualRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Annual, destination, language, QString::fromStdString(values.In.EmployeeName)),
                SharedReportEngine(), window, working);
}

void MonthlyPrint(const MonthlyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working)
{
    PrintRecord(QStringLiteral("IRP5Mon"), MonthlyRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Monthly, destination, language, QString::fromStdString(values.In.EmployeeName)),
                SharedReportEngine(), window, working);
}

void WeeklyPrint(const WeeklyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working)
{
    PrintRecord(QStringLiteral("IRP5Week"), WeeklyRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Weekly, destination, language, QString::fromStdString(values.In.EmployeeName)),
                SharedReportEngine(), window, working);
}

void DailyPrint(const DailyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working)
{
    PrintRecord(QStringLiteral("IRP5Day"), DailyRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Daily, destination, language, QString::fromStdString(values.In.EmployeeName)),
                SharedReportEngine(), window, working);
}
