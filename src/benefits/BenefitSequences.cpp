// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitSequences.h"

#include "CompanyCar.h"
#include "CompanyHouse.h"
#include "ShownBenefitFigures.h"
#include "SinglePayment.h"

namespace {

// Wear and tear and lease payments exclude each other. The windows refuse the second as it is
// typed; values read whole (tavrin-cli's) are checked here.
std::string SinglePaymentCheck(const TravelSlot& slot)
{
    // An empty string means no objection; both callers test for that and stop before calculating
    // when a text comes back.
    return IsSecondPayment(slot.LeasePayments, slot.WearAndTear) ? SinglePaymentText : std::string();
}

}  // namespace

// Stores the days, checks the payments, calculates, then translates the result into shown figures.
// The days go into the slot ahead of the check, so even a refused run has changed the store.
TravelOutcome TravelSequence(const TaxYear& year, TravelStore& store, int startDate, int endDate, Working* working)
{
    constexpr int TravelWindowSlot = 1;
    TravelSlot& slot = store.slot(TravelWindowSlot);
    slot.Days = PeriodOfUseDays(startDate, endDate);
    TravelOutcome outcome;
    outcome.check = SinglePaymentCheck(slot);
    if (!outcome.check.empty())
        return outcome;

    // The store keeps the result, for what reads it later.
    const ShownTravelFigures shown = ShowCalculatedTravel(year, store, CalcTravelAllowance(year, store, TravelWindowSlot, working), working);
    // The method is the one the shown figures report, not a second reading of the slot's answer,
    // so it also tells the caller when nothing was worked out.
    outcome.method = shown.Method;
    outcome.deemedInputs = HasDeemedInputs(slot);
    // There is no return here: the figures below are still filled, so a caller can show the days
    // with zeros beside the failure text.
    if (shown.Method == TravelFigures::None)
        // The window shows zeros; printing them as results would claim a calculation.
        outcome.failure = "The deemed cost needs VehicleValue and BusinessKm: the travel window shows no figures without them.";
    // The days come from the slot and the other values from the shown figures, so the days are
    // real even when the rest are 0.
    outcome.figures = {{"Days", slot.Days},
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
                       {"TotalRate", shown.TotalRate},
                       {"PeriodDays", shown.PeriodDays},
                       {"YearDays", shown.YearDays}};
    return outcome;
}

// Ends in one of three ways: a check text, a failure text, or figures with both texts empty. The
// first two return with no figures.
BenefitOutcome CarComparisonSequence(const TaxYear& year, const ComparisonData& data, TravelStore& store, ComparisonFigures& figures, Working* working)
{
    constexpr int ComparisonSlot = 3;
    BenefitOutcome outcome;
    outcome.check = SinglePaymentCheck(store.slot(ComparisonSlot));
    if (!outcome.check.empty())
        return outcome;
    // A false result comes before the calculation writes anything, so the store's last result also
    // stays as it was.
    if (!CalcCarComparison(year, data, store, figures, working)) {
        outcome.failure = "No TaxableIncome: the car comparison shows no figures without it.";
        return outcome;
    }
    // The claim is passed separately because the slot 3 calculation leaves it in store.Result,
    // where CalcCarComparison reads it too.
    outcome.figures = NamedComparisonFigures(figures, store.Result.DeductionClaim, working);
    return outcome;
}

// Only converts figures already worked out, so it can be called again without repeating the tax
// calculation or touching the store.
std::vector<NamedOutput> NamedComparisonFigures(const ComparisonFigures& figures, double deductionClaim, Working* working)
{
    const ShownComparisonFigures shown = ShowComparisonFigures(figures, deductionClaim, working);
    return {{"PresentTax", shown.PresentTax},
            {"TaxableFirstCar", shown.TaxableFirstCar},
            {"TaxableSecondCar", shown.TaxableSecondCar},
            {"TaxFirstCar", shown.TaxFirstCar},
            {"TaxSecondCar", shown.TaxSecondCar},
            {"DeductionClaim", shown.DeductionClaim},
            {"TaxWithAllowance", shown.TaxWithAllowance}};
}

BenefitOutcome CompanyCarSequence(const TaxYear& year, CompanyCarData& data, Working* working)
{
    // The result travels through data: the shown figures are read from it on the next line, so the
    // calculation must come first.
    FBCCCALC(year, data, working);
    const ShownCompanyCarFigures shown = ShowCompanyCarFigures(data, working);
    // The two empty braces are the check and the failure, in the member order of BenefitOutcome.
    // This calculator sets neither, so it always returns figures.
    return {{}, {}, {{"TaxableFirstCar", shown.TaxableFirstCar}, {"TaxableSecondCar", shown.TaxableSecondCar}}};
}

// Follows the company car's pattern: the calculation updates data, the shown figures are taken
// from it, and both texts stay empty.
BenefitOutcome CompanyHouseSequence(const TaxYear& year, CompanyHouseData& data, Working* working)
{
    RACCCALC(year, data, working);
    const ShownCompanyHouseFigures shown = ShowCompanyHouseFigures(data, working);
    return {{}, {}, {{"RateFactor", shown.RateFactor}, {"TaxableAmount", shown.TaxableAmount}}};
}
