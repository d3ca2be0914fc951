// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitRecords.h"

#include "benefits/BenefitDescriptions.h"
#include "calculators/CalculatorList.h"
#include "benefits/ShownBenefitFigures.h"
#include "taxyear/DaySerial.h"

namespace {

// Any code but Employer (1) prints the employee.
QString Payer(PaidBy paidBy)
{
    return paidBy == PaidByEmployer ? QStringLiteral("Employer") : QStringLiteral("Employee");
}

// A figure the window shows, with the decimals it shows it with.
ReportField Figure(const char* field, double value, const CalculatorDescription& description, const char* output)
{
    // `field` is the name in the report's record and `output` the name in the calculator's
    // description; the two are spelled independently, as in "fc" for FuelRate. Taking the decimals
    // from the description keeps the paper in step with the window when they change there.
    return {QString::fromLatin1(field), value, OutputDecimals(description, output)};
}

}  // namespace

// The entered values go in as they are, while the two results pass through ShowCompanyCarFigures,
// so they print as the window shows them. The field numbers do not follow the order of the list:
// FBCC5 is the months of use, and no FBCC4 is written.
ReportRecord CompCarRecord(const CompanyCarData& data, const QString& name)
{
    return {{QStringLiteral("TPName"), name},
            {QStringLiteral("FBCC1"), data.CarValue},
            {QStringLiteral("FBCC5"), data.MonthsOfUse},
            {QStringLiteral("FBCC2"), Payer(data.FuelPaidBy)},
            {QStringLiteral("FBCC3"), Payer(data.MaintenancePaidBy)},
            Figure("FBANS1", ShowCompanyCarFigures(data).TaxableFirstCar, CompanyCarDescription(), "TaxableFirstCar"),
            Figure("FBANS2", ShowCompanyCarFigures(data).TaxableSecondCar, CompanyCarDescription(), "TaxableSecondCar")};
}

// Both choices test for one code and let every other value fall to the second text: whatever is
// not Unfurnished prints as furnished, and whatever is not PowerPaidBySelf prints as power
// supplied.
ReportRecord CompHouseRecord(const CompanyHouseData& data, const QString& name)
{
    // The texts keep the spelling of the printout ("accomodation").
    return {{QStringLiteral("TPName"), name},
            {QStringLiteral("Salary"), data.Salary},
            {QStringLiteral("Rooms"), data.Rooms},
            {QStringLiteral("Rent"), data.RentPaid},
            {QStringLiteral("Period"), data.MonthsOccupied},
            Figure("Amount", ShowCompanyHouseFigures(data).TaxableAmount, CompanyHouseDescription(), "TaxableAmount"),
            {QStringLiteral("Furniture"),
             data.Accommodation == Unfurnished ? QStringLiteral("Unfurnished accomodation") : QStringLiteral("Furnished accomodation")},
            {QStringLiteral("Power"),
             data.PowerPaidBy == PowerPaidBySelf ? QStringLiteral("Power not supplied") : QStringLiteral("Power supplied")}};
}

// Builds the record in two steps: the fields common to both methods, then either the actual costs
// or the deemed-cost rates. The fields of the method not used are left out altogether, not written
// as zero.
ReportRecord TravelDeductionRecord(const TaxYear& year, const TravelStore& store, const TravelAllowancePrintValues& window)
{
    // Slot 1 is the travel allowance's; the car comparison keeps its inputs in slot 3 of the same
    // store.
    const TravelSlot& slot = store.slot(1);
    const ShownTravelFigures result = ShowTravelFigures(year, store);
    const CalculatorDescription& travel = TravelDescription();
    // CARNO is a constant 1, wrapped as a qint16 on purpose: a bare 1 would reach the record as an
    // int, a different type for whatever writes the field.
    ReportRecord record{{QStringLiteral("TPName"), window.name},
                        {QStringLiteral("CARNO"), QVariant::fromValue<qint16>(1)},
                        {QStringLiteral("mta01"), QString::fromStdString(store.CarName)},
                        {QStringLiteral("mta04"), slot.Allowance},
                        {QStringLiteral("mta05"), slot.CloseKm},
                        {QStringLiteral("mta06"), slot.OpenKm},
                        {QStringLiteral("mta07"), slot.BusinessKm},
                        Figure("tadeduction", result.DeductionClaim, travel, "DeductionClaim"),
                        Figure("MTD", result.TotalDistance, travel, "TotalDistance"),
                        Figure("MBD", result.BusinessDistance, travel, "BusinessDistance"),
                        Figure("mpd", result.PrivateDistance, travel, "PrivateDistance")};
    // The set of fields follows the calculated method, while TravelDeductionPrintout picks the
    // template from the slot's AccurateRecord. The two must agree, or the template is given the
    // other method's fields.
    if (result.Method == TravelFigures::Actual) {
        // The six costs are the amounts entered in the slot; only the total and the private share
        // are calculated figures.
        record += ReportRecord{{QStringLiteral("mta08"), slot.FuelOil},
                               {QStringLiteral("mta09"), slot.RepairsMaintenance},
                               {QStringLiteral("mta10"), slot.InsuranceLicence},
                               {QStringLiteral("mta11"), slot.OtherExpenses},
                               {QStringLiteral("mta12"), slot.WearAndTear},
                               {QStringLiteral("mta13"), slot.LeasePayments},
                               Figure("totcost", result.TotalCosts, travel, "TotalCosts"),
                               Figure("pu", result.PrivateUse, travel, "PrivateUse")};
    } else {
        // Days is read from the slot, not from the result, but still takes its decimals from the
        // description. The ticks and dates come from the window's values: with fuelTicked false,
        // FCDet reads "Fuel costs not included". The dates are written as formatted text, not as
        // day serials.
        record += ReportRecord{{QStringLiteral("mta03"), slot.VehicleValue},
                               Figure("mta14", slot.Days, travel, "Days"),
                               Figure("cv", result.FixedCost, travel, "FixedCost"),
                               Figure("fce", result.FixedCostPerKm, travel, "FixedCostPerKm"),
                               Figure("fc", result.FuelRate, travel, "FuelRate"),
                               Figure("mc", result.MaintenanceRate, travel, "MaintenanceRate"),
                               Figure("tatc", result.TotalRate, travel, "TotalRate"),
                               {QStringLiteral("FCDet"), window.fuelTicked ? QStringLiteral("Fuel costs") : QStringLiteral("Fuel costs not included")},
                               {QStringLiteral("MCDet"), window.maintenanceTicked ? QStringLiteral("Maintenance costs")
                                                                                  : QStringLiteral("Maintenance costs not included")},
                               {QStringLiteral("DateStart"), QString::fromStdString(FormatDaySerial(window.startDate))},
                               {QStringLiteral("DateEnd"), QString::fromStdString(FormatDaySerial(window.endDate))}};
    }
    return record;
}

// Writes one fixed set of fields: the six costs are always there, whichever method applied, and
// YesNo tells whether an accurate record was kept. Only the code 1 prints "Yes".
ReportRecord CarComparisonRecord(const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures, const QString& name)
{
    const TravelSlot& slot = store.slot(3);
    // The deduction claim comes from the store's last result, since `figures` is handed in
    // separately. It serves to make the shown figures and has no field of its own in this record.
    const ShownComparisonFigures shown = ShowComparisonFigures(figures, store.Result.DeductionClaim);
    const CalculatorDescription& comparison = CarComparisonDescription();
    return {{QStringLiteral("TPName"), name},
            {QStringLiteral("PTInc"), data.TaxableIncome},
            Figure("PTComit", shown.PresentTax, comparison, "PresentTax"),
            {QStringLiteral("CarVal"), data.CarValue},
            Figure("TaxAmount", shown.TaxableFirstCar, comparison, "TaxableFirstCar"),
            Figure("TaxAmount2", shown.TaxableSecondCar, comparison, "TaxableSecondCar"),
            Figure("TaxComit1", shown.TaxFirstCar, comparison, "TaxFirstCar"),
            Figure("TaxComit2", shown.TaxSecondCar, comparison, "TaxSecondCar"),
            {QStringLiteral("YesNo"), slot.AccurateRecord == 1 ? QStringLiteral("Yes") : QStringLiteral("No")},
            {QStringLiteral("OrigVal"), slot.VehicleValue},
            {QStringLiteral("AllRec"), slot.Allowance},
            {QStringLiteral("CloseKM"), slot.CloseKm},
            {QStringLiteral("OpenKM"), slot.OpenKm},
            {QStringLiteral("BussKM"), slot.BusinessKm},
            {QStringLiteral("FuelOil"), slot.FuelOil},
            {QStringLiteral("RepMain"), slot.RepairsMaintenance},
            {QStringLiteral("InsLic"), slot.InsuranceLicence},
            {QStringLiteral("OtherExp"), slot.OtherExpenses},
            {QStringLiteral("WearTear"), slot.WearAndTear},
            {QStringLiteral("LeasePay"), slot.LeasePayments},
            // As the window shows it: to the nearest rand, where the other figures are rounded down.
            Figure("TaxComit3", shown.TaxWithAllowance, comparison, "TaxWithAllowance")};
}

// Looks up the report's template and title in one table and leaves the rest of the request to
// MakeReportRequest.
ReportRequest BenefitRequest(const TaxYear& year, BenefitReport report, ReportDestination destination, const QString& employee)
{
    // Inside this function the name hides the Printout that the functions below return.
    struct Printout {
        // A function and not a description, because descriptions are built on their first call at
        // run time and could not stand in a constexpr table.
        const CalculatorDescription& (*description)();
        std::size_t which;  // of the calculator's templates
        const char* title;
    };
    // The rows must stand in the order of the BenefitReport values, which index them; a new report
    // needs its row at the matching place. The two travel rows share description and title and
    // differ only in the template, 0 or 1.
    static constexpr Printout printouts[] = {
        {CompanyCarDescription, 0, "Company Motor Vehicle - To export printout click on the suitcase button or goto Help"},
        {TravelDescription, 0, "Car Allowance - To export printout click on the suitcase button or goto Pellix Help"},
        {TravelDescription, 1, "Car Allowance - To export printout click on the suitcase button or goto Pellix Help"},
        {CarComparisonDescription, 0, "Car Comparison - To export printout click on the suitcase button or goto Pellix Help"},
        {CompanyHouseDescription, 0, "Company House - To export printout click on the suitcase button or goto Pellix Help"}};
    // The enum's value is used directly as the index, so it must lie within the table.
    const Printout& printout = printouts[static_cast<int>(report)];
    return MakeReportRequest(year, QString::fromUtf8(ReportTemplateOf(printout.description(), printout.which)),
                             QString::fromLatin1(printout.title), destination, employee);
}

// The table name and the template both come from CompanyCarDescription, so the record lands in the
// table its report belongs to. The name is used twice: as the field TPName and as the employee of
// the request.
Printout CompCarPrintout(const TaxYear& year, const CompanyCarData& data, const QString& name, ReportDestination destination)
{
    return {QString::fromUtf8(ReportTableOf(CompanyCarDescription())), CompCarRecord(data, name),
            BenefitRequest(year, BenefitReport::CompanyCar, destination, name)};
}

Printout TravelDeductionPrintout(const TaxYear& year, const TravelStore& store, const TravelAllowancePrintValues& values, ReportDestination destination)
{
    // Only the code 1 selects the actual-cost report; any other value gives the deemed-cost one.
    const BenefitReport report = store.slot(1).AccurateRecord == 1 ? BenefitReport::TravelActualCost : BenefitReport::TravelDeemedCost;
    return {QString::fromUtf8(ReportTableOf(TravelDescription())), TravelDeductionRecord(year, store, values),
            BenefitRequest(year, report, destination, values.name)};
}

// Takes the comparison's results ready-made in `figures`; the store is still needed for the inputs
// of slot 3 and the deduction claim.
Printout CarComparisonPrintout(const TaxYear& year, const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                               const QString& name, ReportDestination destination)
{
    return {QString::fromUtf8(ReportTableOf(CarComparisonDescription())), CarComparisonRecord(data, store, figures, name),
            BenefitRequest(year, BenefitReport::CarComparison, destination, name)};
}

// Here the window's data is enough: the housing figures are derived from it inside
// CompHouseRecord, and the tax year serves only the request.
Printout CompHousePrintout(const TaxYear& year, const CompanyHouseData& data, const QString& name, ReportDestination destination)
{
    return {QString::fromUtf8(ReportTableOf(CompanyHouseDescription())), CompHouseRecord(data, name),
            BenefitRequest(year, BenefitReport::CompanyHouse, destination, name)};
}
