/*
 * Turns the calculators' data into the named fields of the four vehicle and housing printouts.
 * Each function reads its inputs and returns a new list of field names and values, changing
 * nothing and calculating no tax, so results must be worked out beforehand. Codes for the user's
 * choices become words here, and some amounts are limited or rounded for the page. The field names
 * must stay as they are, because a record's values are found by them.
 */
#include "BenefitRecords.h"

#include "taxyear/DaySerial.h"

#include <algorithm>
#include <cmath>

namespace {

// Any code but Employer (1) prints the employee.
QString Payer(double paidBy)
{
    // The code is held as a double, so the constant is converted to compare like with like. An
    // unanswered 0 also reads as "Employee".
    return paidBy == double(PaidByEmployer) ? QStringLiteral("Employer") : QStringLiteral("Employee");
}

} // namespace

// The amounts go in as they stand, without the rounding that CarComparisonRecord applies.
ReportRecord CompCarRecord(const CompanyCarData& data, const QString& name)
{
    return {{QStringLiteral("TPName"), name},
            {QStringLiteral("FBCC1"), data.CarValue},
            {QStringLiteral("FBCC5"), data.MonthsOfUse},
            {QStringLiteral("FBCC2"), Payer(data.FuelPaidBy)},
            {QStringLiteral("FBCC3"), Payer(data.MaintenancePaidBy)},
            {QStringLiteral("FBANS1"), data.TaxableFirstCar},
            {QStringLiteral("FBANS2"), data.TaxableSecondCar}};
}

// Both choices have a default side: any accommodation code but Unfurnished prints as furnished,
// and any power code but PowerPaidBySelf prints as supplied. A taxable amount of -250 prints as 0.
ReportRecord CompHouseRecord(const CompanyHouseData& data, const QString& name)
{
    // The texts keep the spelling of the printout ("accomodation").
    return {{QStringLiteral("TPName"), name},
            {QStringLiteral("Salary"), data.Salary},
            {QStringLiteral("Rooms"), data.Rooms},
            {QStringLiteral("Rent"), data.RentPaid},
            {QStringLiteral("Period"), data.MonthsOccupied},
            // A negative benefit is no benefit: the printout says 0, as the window does.
            {QStringLiteral("Amount"), std::max(data.TaxableAmount, 0.0)},
            {QStringLiteral("Furniture"), data.Accommodation == double(Unfurnished) ? QStringLiteral("Unfurnished accomodation")
                                                                            : QStringLiteral("Furnished accomodation")},
            {QStringLiteral("Power"), data.PowerPaidBy == double(PowerPaidBySelf) ? QStringLiteral("Power not supplied")
                                                                          : QStringLiteral("Power supplied")}};
}

// Inputs come from slot 1 and results from the store's single Result, so Result must still belong
// to slot 1 and to its present answers when this runs. Names, dates and the two tick boxes come
// from the window, as the store does not supply them here.
ReportRecord TravelDeductionRecord(const TravelStore& store, const TravelAllowancePrintValues& window)
{
    const TravelSlot& slot = store.slot(1);
    const TravelResult& result = store.Result;
    // The fields both costing methods share. CARNO is fixed at 1, the slot read above, and is
    // stored as a 16-bit number.
    ReportRecord record{{QStringLiteral("TPName"), window.name},
                        {QStringLiteral("CARNO"), QVariant::fromValue<qint16>(1)},
                        {QStringLiteral("mta01"), QString::fromStdString(store.CarName)},
                        {QStringLiteral("mta04"), slot.Allowance},
                        {QStringLiteral("mta05"), slot.CloseKm},
                        {QStringLiteral("mta06"), slot.OpenKm},
                        {QStringLiteral("mta07"), slot.BusinessKm},
                        {QStringLiteral("tadeduction"), result.DeductionClaim},
                        {QStringLiteral("MTD"), result.TotalDistance},
                        {QStringLiteral("MBD"), result.BusinessDistance},
                        {QStringLiteral("mpd"), result.PrivateDistance}};
    // Only exactly 1 counts as an accurate record kept; any other value takes the deemed cost
    // branch. PrintCarAll1 picks the template by the same test, so change both together.
    if (slot.AccurateRecord == 1) {
        record += ReportRecord{{QStringLiteral("mta08"), slot.FuelOil},
                               {QStringLiteral("mta09"), slot.RepairsMaintenance},
                               {QStringLiteral("mta10"), slot.InsuranceLicence},
                               {QStringLiteral("mta11"), slot.OtherExpenses},
                               {QStringLiteral("mta12"), slot.WearAndTear},
                               {QStringLiteral("mta13"), slot.LeasePayments},
                               {QStringLiteral("totcost"), result.TotalCosts},
                               {QStringLiteral("pu"), result.PrivateUse}};
    } else {
        // The deemed cost fields: the vehicle's value, the days, the rates, and texts saying
        // whether fuel and maintenance are included. The dates are day serials in the window and
        // are written as formatted text.
        record += ReportRecord{
            {QStringLiteral("mta03"), slot.VehicleValue},
            {QStringLiteral("mta14"), slot.Days},
            {QStringLiteral("cv"), result.FixedCost},
            {QStringLiteral("fce"), result.FixedCostPerKm},
            {QStringLiteral("fc"), result.FuelRate},
            {QStringLiteral("mc"), result.MaintenanceRate},
            {QStringLiteral("tatc"), result.TotalRate},
            {QStringLiteral("FCDet"), window.fuelTicked ? QStringLiteral("Fuel costs") : QStringLiteral("Fuel costs not included")},
            {QStringLiteral("MCDet"), window.maintenanceTicked ? QStringLiteral("Maintenance costs")
                                                               : QStringLiteral("Maintenance costs not included")},
            {QStringLiteral("DateStart"), QString::fromStdString(FormatDaySerial(window.startDate))},
            {QStringLiteral("DateEnd"), QString::fromStdString(FormatDaySerial(window.endDate))}};
    }
    return record;
}

// Only the window's figures are rounded, and downwards: 1234.99 prints as 1234. The taxable
// income, the car value and the amounts from the slot go in unrounded.
ReportRecord CarComparisonRecord(const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                                 const QString& name)
{
    // The comparison has slot 3 to itself, apart from slot 1 that the travel allowance printout
    // reads.
    const TravelSlot& slot = store.slot(3);
    // Unlike TravelDeductionRecord, this writes the same fields whatever the answer on accurate
    // records; the answer itself is printed as "Yes" for 1 and "No" for anything else.
    return {{QStringLiteral("TPName"), name},
            {QStringLiteral("PTInc"), data.TaxableIncome},
            {QStringLiteral("PTComit"), std::floor(figures.PresentTax)},
            {QStringLiteral("CarVal"), data.CarValue},
            {QStringLiteral("TaxAmount"), std::floor(figures.TaxableFirstCar)},
            {QStringLiteral("TaxAmount2"), std::floor(figures.TaxableSecondCar)},
            {QStringLiteral("TaxComit1"), std::floor(figures.TaxFirstCar)},
            {QStringLiteral("TaxComit2"), std::floor(figures.TaxSecondCar)},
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
            // The window shows this one to the nearest rand; the printout rounds it down.
            {QStringLiteral("TaxComit3"), std::floor(figures.TaxWithAllowance)}};
}
