#include "ShownBenefitFigures.h"

#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxYear.h"

ShownCompanyCarFigures ShowCompanyCarFigures(const CompanyCarData& data)
{
    return {RoundedHalfUp(data.TaxableFirstCar, 0), RoundedHalfUp(data.TaxableSecondCar, 0)};
}

ShownCompanyHouseFigures ShowCompanyHouseFigures(const CompanyHouseData& data)
{
    // The amount itself keeps its sign; what is shown and printed is never below 0.
    return {data.RateFactor, RoundedHalfUp(FlooredAtZero(data.TaxableAmount), 0)};
}

ShownComparisonFigures ShowComparisonFigures(const ComparisonFigures& figures, double deductionClaim)
{
    ShownComparisonFigures shown;
    shown.PresentTax = RoundedDown(figures.PresentTax, 0);
    shown.TaxableFirstCar = RoundedDown(figures.TaxableFirstCar, 0);
    shown.TaxableSecondCar = RoundedDown(figures.TaxableSecondCar, 0);
    shown.TaxFirstCar = RoundedDown(figures.TaxFirstCar, 0);
    shown.TaxSecondCar = RoundedDown(figures.TaxSecondCar, 0);
    shown.DeductionClaim = deductionClaim;
    shown.TaxWithAllowance = RoundedHalfEven(figures.TaxWithAllowance, 0);
    return shown;
}

ShownTravelFigures ShowTravelFigures(const TravelStore& store)
{
    constexpr int TravelWindowSlot = 1;
    TravelStore working = store;
    ShownTravelFigures shown;
    shown.Method = CalcTravelAllowance(working, TravelWindowSlot);
    if (shown.Method == TravelFigures::None)
        return shown;

    const TravelResult& r = working.Result;
    shown.BusinessDistance = r.BusinessDistance;
    shown.PrivateDistance = r.PrivateDistance;
    shown.TotalDistance = r.TotalDistance;
    shown.DeductionClaim = r.DeductionClaim;
    if (shown.Method == TravelFigures::Actual) {
        shown.TotalCosts = r.TotalCosts;
        shown.PrivateUse = r.PrivateUse;
        return shown;
    }
    shown.FixedCost = r.FixedCost;
    shown.PeriodDays = working.slot(TravelWindowSlot).Days;
    shown.YearDays = TaxYear::DaysInYear;
    shown.FixedCostPerKm = r.FixedCostPerKm;
    shown.FuelRate = r.FuelRate;
    shown.MaintenanceRate = r.MaintenanceRate;
    shown.TotalRate = r.TotalRate;
    return shown;
}
