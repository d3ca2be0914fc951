/*
 * Turns the values entered in a pay-period window into a report record and a report request, then
 * hands both to PrintRecord together with the shared engine. Each print function pairs a table
 * name with the record builder and the PayPeriodReport value of the same period, and those three
 * must stay matched. The language is used twice, once for the record and once for the request, so
 * that the stored texts and the filled template agree.
 */
#include "PayPeriodPrint.h"

#include "PayPeriodRecords.h"
#include "RecordPrint.h"
#include "ReportEngine.h"

ReportRequest PayPeriodRequest(PayPeriodReport report, ReportDestination destination, ReportLanguage language)
{
    struct Printout {
        const char* file;
        const char* title;
    };
    static constexpr Printout printouts[] = {
        {"Annual.rpt", "Annual - To export printout click on the suitcase button or goto Help"},
        {"Monthly.rpt", "Monthly - To export printout click on the suitcase button or goto Help"},
        {"Weekly.rpt", "Weekly - To export printout click on the suitcase button or goto Help"},
        {"Daily.rpt", "Daily - To export printout click on the suitcase button or goto Help"}};
    // The enum value is the array index, so the rows must keep the order of PayPeriodReport:
    // Weekly is 2 and picks Weekly.rpt. A new period needs its row at the matching position.
    const Printout& printout = printouts[static_cast<int>(report)];
    ReportRequest request = MakeReportRequest(QString::fromLatin1(printout.file), QString::fromLatin1(printout.title), destination);
    // MakeReportRequest takes no language, so it has to be set on the finished request.
    request.language = language;
    return request;
}

void AnnualPrint(const AnnualValues& values, ReportLanguage language, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("IRP5Ann"), AnnualRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Annual, destination, language), SharedReportEngine(), window);
}

void MonthlyPrint(const MonthlyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("IRP5Mon"), MonthlyRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Monthly, destination, language), SharedReportEngine(), window);
}

void WeeklyPrint(const WeeklyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("IRP5Week"), WeeklyRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Weekly, destination, language), SharedReportEngine(), window);
}

void DailyPrint(const DailyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("IRP5Day"), DailyRecord(values, language),
                PayPeriodRequest(PayPeriodReport::Daily, destination, language), SharedReportEngine(), window);
}
