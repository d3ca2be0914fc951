// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitRuns.h"

#include "BenefitDescriptions.h"
#include "BenefitRecords.h"
#include "CarComparison.h"
#include "CompanyCar.h"
#include "CompanyHouse.h"
#include "ShownBenefitFigures.h"
#include "SinglePayment.h"
#include "TravelEngine.h"
#include "TravelSlotRows.h"

#include <cstdint>

namespace {

// Reads the slot's inputs into slot `number` of a fresh store; the single payment rule as the
// windows keep it.
std::string FillTravelStore(const CalculatorArgs& a, TravelStore& store, int number)
{
    TravelSlot& slot = store.slot(number);
    for (const TravelSlotRow& row : TravelSlotRows)
        slot.*row.member = a(row.name);
    slot.AccurateRecord = static_cast<std::int16_t>(a("AccurateRecord"));
    store.IncludeFuel = static_cast<std::int16_t>(a("IncludeFuel"));
    store.IncludeMaintenance = static_cast<std::int16_t>(a("IncludeMaintenance"));
    return IsSecondPayment(slot.LeasePayments, slot.WearAndTear) ? SinglePaymentText : std::string();
}

constexpr int TravelWindowSlot = 1;

Calculator Travel()
{
    return {TravelDescription(), [](const CalculatorArgs& a) {
                TravelStore store;
                CalculatorOutcome outcome;
                outcome.checkMessage = FillTravelStore(a, store, TravelWindowSlot);
                if (!outcome.checkMessage.empty())
                    return outcome;
                store.CarName = a.text("CarName");
                TravelSlot& slot = store.slot(TravelWindowSlot);
                slot.Days = PeriodOfUseDays(static_cast<int>(a("StartDate")), static_cast<int>(a("EndDate")));
                const ShownTravelFigures shown = ShowTravelFigures(a.year(), store, a.working());
                if (shown.Method == TravelFigures::None) {
                    // The window shows zeros; printing them as results would claim a calculation.
                    outcome.failure = "The deemed cost needs VehicleValue and BusinessKm: the travel window shows no figures without them.";
                    return outcome;
                }
                outcome.outputs = OutputsByName(TravelDescription(), {{"Days", slot.Days},
                                                                      {"BusinessDistance", shown.BusinessDistance},
                                                                      {"PrivateDistance", shown.PrivateDistance},
                                                                      {"TotalDistance", shown.TotalDistance},
                                                                      {"TotalCosts", shown.TotalCosts},
                                                                      {"PrivateUse", shown.PrivateUse},
                                                                      {"DeductionClaim", shown.DeductionClaim},
                                                                      {"FixedCost", shown.FixedCost},
                                                                      {"FixedCostPerKm", shown.FixedCostPerKm},
                                                                      {"FuelRate", shown.FuelRate},
                                                                      {"MaintenanceRate", shown.MaintenanceRate},
                                                                      {"TotalRate", shown.TotalRate}});
                outcome.printout = [&year = a.year(), store, start = static_cast<int>(a("StartDate")),
                                    end = static_cast<int>(a("EndDate"))](const QString& name, ReportLanguage) {
                    const TravelAllowancePrintValues values{name, start, end, store.IncludeFuel == 1, store.IncludeMaintenance == 1};
                    return TravelDeductionPrintout(year, store, values, ReportDestination::Window);
                };
                return outcome;
            }};
}

Calculator Comparison()
{
    return {CarComparisonDescription(), [](const CalculatorArgs& a) {
                constexpr int ComparisonSlot = 3;
                TravelStore store;
                CalculatorOutcome outcome;
                outcome.checkMessage = FillTravelStore(a, store, ComparisonSlot);
                if (!outcome.checkMessage.empty())
                    return outcome;
                const ComparisonData data{a("TaxableIncome"), a("CarValue")};
                ComparisonFigures f;
                if (!CalcCarComparison(a.year(), data, store, f, a.working())) {
                    outcome.failure = "No TaxableIncome: the car comparison shows no figures without it.";
                    return outcome;
                }
                const ShownComparisonFigures shown = ShowComparisonFigures(f, store.Result.DeductionClaim, a.working());
                outcome.outputs = OutputsByName(CarComparisonDescription(), {{"PresentTax", shown.PresentTax},
                                                                             {"TaxableFirstCar", shown.TaxableFirstCar},
                                                                             {"TaxableSecondCar", shown.TaxableSecondCar},
                                                                             {"TaxFirstCar", shown.TaxFirstCar},
                                                                             {"TaxSecondCar", shown.TaxSecondCar},
                                                                             {"DeductionClaim", shown.DeductionClaim},
                                                                             {"TaxWithAllowance", shown.TaxWithAllowance}});
                outcome.printout = [&year = a.year(), data, store, f](const QString& name, ReportLanguage) {
                    return CarComparisonPrintout(year, data, store, f, name, ReportDestination::Window);
                };
                return outcome;
            }};
}

Calculator CompanyCar()
{
    return {CompanyCarDescription(), [](const CalculatorArgs& a) {
                CompanyCarData data;
                data.CarValue = a("CarValue");
                data.FuelPaidBy = static_cast<PaidBy>(a("FuelPaidBy"));
                data.MaintenancePaidBy = static_cast<PaidBy>(a("MaintenancePaidBy"));
                data.MonthsOfUse = a("MonthsOfUse");
                FBCCCALC(a.year(), data, a.working());
                const ShownCompanyCarFigures shown = ShowCompanyCarFigures(data, a.working());
                return CalculatorOutcome{OutputsByName(CompanyCarDescription(), {{"TaxableFirstCar", shown.TaxableFirstCar},
                                                                                 {"TaxableSecondCar", shown.TaxableSecondCar}}),
                                         {},
                                         {},
                                         [&year = a.year(), data](const QString& name, ReportLanguage) {
                                             return CompCarPrintout(year, data, name, ReportDestination::Window);
                                         }};
            }};
}

Calculator CompanyHouse()
{
    return {CompanyHouseDescription(), [](const CalculatorArgs& a) {
                CompanyHouseData data;
                data.Salary = a("Salary");
                data.Accommodation = static_cast<Furnishing>(a("Accommodation"));
                data.PowerPaidBy = static_cast<PowerPayer>(a("PowerPaidBy"));
                data.Rooms = a("Rooms");
                data.RentPaid = a("RentPaid");
                data.MonthsOccupied = a("MonthsOccupied");
                RACCCALC(a.year(), data, a.working());
                const ShownCompanyHouseFigures shown = ShowCompanyHouseFigures(data, a.working());
                return CalculatorOutcome{OutputsByName(CompanyHouseDescription(),
                                                       {{"RateFactor", shown.RateFactor}, {"TaxableAmount", shown.TaxableAmount}}),
                                         {},
                                         {},
                                         [&year = a.year(), data](const QString& name, ReportLanguage) {
                                             return CompHousePrintout(year, data, name, ReportDestination::Window);
                                         }};
            }};
}

}  // namespace

std::vector<Calculator> BenefitRuns()
{
    return {Travel(), Comparison(), CompanyCar(), CompanyHouse()};
}
