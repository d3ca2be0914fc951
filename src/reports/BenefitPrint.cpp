/*
 * Starts the prints of the vehicle and housing calculations. Each print function builds a record
 * from the figures it is handed, gets a request with the template and window title from
 * BenefitRequest, and passes both to PrintRecord with the name of the table. Nothing is calculated
 * here, so the figures must be up to date before the call.
 */
#include "BenefitPrint.h"

#include "RecordPrint.h"
#include "ReportEngine.h"
#include "widgets/Messages.h"

ReportRequest BenefitRequest(BenefitReport report, ReportDestination destination)
{
    struct Printout {
        const char* file;
        const char* title;
    };
    // Indexed by the value of BenefitReport, so the rows must stay in the order of that enum:
    // TravelDeemedCost is 2 and takes the third row, caepnrk.rpt. A new report needs its row at
    // the same position.
    static constexpr Printout printouts[] = {
        {"compcar.rpt", "Company Motor Vehicle - To export printout click on the suitcase button or goto Help"},
        {"caeprk.rpt", "Car Allowance - To export printout click on the suitcase button or goto Pellix Help"},
        {"caepnrk.rpt", "Car Allowance - To export printout click on the suitcase button or goto Pellix Help"},
        {"CarComp.rpt", "Car Comparison - To export printout click on the suitcase button or goto Pellix Help"},
        {"comphosE.rpt", "Company House - To export printout click on the suitcase button or goto Pellix Help"}};
    const Printout& printout = printouts[static_cast<int>(report)];
    return MakeReportRequest(QString::fromLatin1(printout.file), QString::fromLatin1(printout.title), destination);
}

void CompCarPrint(const CompanyCarData& data, const QString& name, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("compcar"), CompCarRecord(data, name), BenefitRequest(BenefitReport::CompanyCar, destination),
                SharedReportEngine(), window);
}

void PrintCarAll1(const TravelStore& store, const TravelAllowancePrintValues& values, ReportDestination destination,
                  QWidget* window)
{
    // The method answered at this moment picks the template.
    const BenefitReport report = store.slot(1).AccurateRecord == 1 ? BenefitReport::TravelActualCost
                                                                   : BenefitReport::TravelDeemedCost;
    // TravelDeductionRecord makes the same test on slot 1 to choose its fields. The two must
    // agree, or a template would be filled from a record holding the other method's fields.
    PrintRecord(QStringLiteral("traveldeduction"), TravelDeductionRecord(store, values), BenefitRequest(report, destination),
                SharedReportEngine(), window);
}

void CarComparisonPrint(const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                        const QString& name, ReportDestination destination, QWidget* window)
{
    PrintRecord(QStringLiteral("CarComparison"), CarComparisonRecord(data, store, figures, name),
                BenefitRequest(BenefitReport::CarComparison, destination), SharedReportEngine(), window);
}

// The engine comes from the caller, while the other prints here use the shared one.
void CompHousePrint(const CompanyHouseData& data, const QString& name, ReportDestination destination,
                    ReportEngine& engine, QWidget* window)
{
    PrintRecord(QStringLiteral("CompHouse"), CompHouseRecord(data, name),
                BenefitRequest(BenefitReport::CompanyHouse, destination), engine, window);
}

void SayNothingPrinted(QWidget* window, const QString& why)
{
    Messages::Show(window, QMessageBox::Information, Messages::ProgramTitle, why);
}
