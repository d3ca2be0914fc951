#include "PayPeriodPrint.h"

#include "PayPeriodRecords.h"
#include "RecordPrint.h"
#include "ReportEngine.h"

ReportRequest PayPeriodRequest(PayPeriodReport report, ReportDestination destination)
{
    // The template file and the window's caption, which opens the preview title.
    const char* names[][2] = {{"Annual.rpt", "Annual"}, {"Monthly.rpt", "Monthly"}, {"Weekly.rpt", "Weekly"}, {"Daily.rpt", "Daily"}};
    const auto& [file, caption] = names[static_cast<int>(report)];
    return MakeReportRequest(QString::fromLatin1(file),
                             QString::fromLatin1(caption)
                                 + QStringLiteral(" - To export printout click on the suitcase button or goto Help"),
                             destination);
}

void AnnualPrint(const AnnualValues& values, ReportLanguage language, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("IRP5Ann"), AnnualRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Annual, destination), SharedReportEngine(), window);
}

void MonthlyPrint(const MonthlyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("IRP5Mon"), MonthlyRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Monthly, destination), SharedReportEngine(), window);
}

void WeeklyPrint(const WeeklyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("IRP5Week"), WeeklyRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Weekly, destination), SharedReportEngine(), window);
}

void DailyPrint(const DailyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("IRP5Day"), DailyRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Daily, destination), SharedReportEngine(), window);
}
