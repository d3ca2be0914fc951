// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitRuns.h"

#include "BenefitDescriptions.h"
#include "BenefitRecords.h"
#include "BenefitSequences.h"
#include "TravelSlotRows.h"

#include <cstdint>
#include <utility>

namespace {

// Reads the slot's inputs into slot `number` of a fresh store, the options beside them.
void FillTravelStore(const CalculatorArgs& a, TravelStore& store, int number)
{
    // The slot numbers are one-based and range-checked: 3 reaches Slots[2], while 0 or 4 throws
    // std::out_of_range. The slots not named here stay at their zero defaults.
    TravelSlot& slot = store.slot(number);
    // The table pairs an input name with a pointer to a TravelSlot member, so a new row there is
    // enough to have its value read. AccurateRecord is an integer and cannot go through a table of
    // doubles, hence its own line below.
    for (const TravelSlotRow& row : TravelSlotRows)
        slot.*row.member = a(row.name);
    slot.AccurateRecord = static_cast<std::int16_t>(a("AccurateRecord"));
    // The two options sit on the store and not on the slot, so one pair of answers serves
    // whichever slot is calculated.
    store.IncludeFuel = static_cast<std::int16_t>(a("IncludeFuel"));
    store.IncludeMaintenance = static_cast<std::int16_t>(a("IncludeMaintenance"));
}

// The sequence's check or failure, or its outputs and the printout of what it worked out.
CalculatorOutcome OutcomeOf(const CalculatorDescription& description, const BenefitOutcome& outcome, PrintoutMaker printout)
{
    CalculatorOutcome run;
    run.checkMessage = outcome.check;
    run.failure = outcome.failure;
    // Both texts must be empty before figures and a printout are handed over. TravelSequence fills
    // its figures even when it fails, and this test keeps those zeros out of the outputs.
    if (run.checkMessage.empty() && run.failure.empty()) {
        run.outputs = OutputsByName(description, outcome.figures);
        run.printout = std::move(printout);
    }
    return run;
}

// Each run works on a store of its own, so nothing carries over from an earlier run or from the
// windows' shared values.
Calculator Travel()
{
    return {TravelDescription(), [](const CalculatorArgs& a) {
                constexpr int TravelWindowSlot = 1;
                TravelStore store;
                FillTravelStore(a, store, TravelWindowSlot);
                store.CarName = a.text("CarName");
                const int start = static_cast<int>(a("StartDate"));
                const int end = static_cast<int>(a("EndDate"));
                const TravelOutcome travel = TravelSequence(a.year(), store, start, end, a.working());
                // The store is copied into the printout maker after TravelSequence has written the
                // days and the result into it; a copy taken earlier would print without them. The
                // year is held by reference and must outlive the maker.
                return OutcomeOf(TravelDescription(), travel, [&year = a.year(), store, start, end](const QString& name, ReportLanguage) {
                    const TravelAllowancePrintValues values{name, start, end, store.IncludeFuel == 1, store.IncludeMaintenance == 1};
                    return TravelDeductionPrintout(year, store, values, ReportDestination::Window);
                });
            }};
}

// Works like Travel, but on slot 3, with the comparison's own figures kept beside the store.
Calculator Comparison()
{
    return {CarComparisonDescription(), [](const CalculatorArgs& a) {
                constexpr int ComparisonSlot = 3;
                TravelStore store;
                FillTravelStore(a, store, ComparisonSlot);
                // The values are matched by position, so their order must follow the members of
                // ComparisonData: income first, then car value.
                const ComparisonData data{a("TaxableIncome"), a("CarValue")};
                ComparisonFigures f;
                const BenefitOutcome comparison = CarComparisonSequence(a.year(), data, store, f, a.working());
                // The figures are captured once the sequence has filled them, because the printout
                // takes them as they are and does not calculate again.
                return OutcomeOf(CarComparisonDescription(), comparison, [&year = a.year(), data, store, f](const QString& name, ReportLanguage) {
                    return CarComparisonPrintout(year, data, store, f, name, ReportDestination::Window);
                });
            }};
}

Calculator CompanyCar()
{
    return {CompanyCarDescription(), [](const CalculatorArgs& a) {
                CompanyCarData data;
                data.CarValue = a("CarValue");
                // The input carries the enum's own numbers, 1 for the employer and 2 for the
                // employee, and the cast takes the number as it stands.
                data.FuelPaidBy = static_cast<PaidBy>(a("FuelPaidBy"));
                data.MaintenancePaidBy = static_cast<PaidBy>(a("MaintenancePaidBy"));
                data.MonthsOfUse = a("MonthsOfUse");
                const BenefitOutcome car = CompanyCarSequence(a.year(), data, a.working());
                // The sequence takes data by reference and leaves its results there, so this copy
                // has to follow the call.
                return OutcomeOf(CompanyCarDescription(), car, [&year = a.year(), data](const QString& name, ReportLanguage) {
                    return CompCarPrintout(year, data, name, ReportDestination::Window);
                });
            }};
}

Calculator CompanyHouse()
{
    return {CompanyHouseDescription(), [](const CalculatorArgs& a) {
                CompanyHouseData data;
                data.Salary = a("Salary");
                // As with the company car, the choices arrive as the enums' numbers: 1 unfurnished
                // or 2 furnished here, 1 self or 2 employer for the power.
                data.Accommodation = static_cast<Furnishing>(a("Accommodation"));
                data.PowerPaidBy = static_cast<PowerPayer>(a("PowerPaidBy"));
                data.Rooms = a("Rooms");
                data.RentPaid = a("RentPaid");
                data.MonthsOccupied = a("MonthsOccupied");
                const BenefitOutcome house = CompanyHouseSequence(a.year(), data, a.working());
                return OutcomeOf(CompanyHouseDescription(), house, [&year = a.year(), data](const QString& name, ReportLanguage) {
                    return CompHousePrintout(year, data, name, ReportDestination::Window);
                });
            }};
}

}  // namespace

// Builds a new list on each call; no calculation happens until a calculator's function is run with
// its arguments.
std::vector<Calculator> BenefitRuns()
{
    return {Travel(), Comparison(), CompanyCar(), CompanyHouse()};
}
