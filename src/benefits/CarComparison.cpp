#include "CarComparison.h"

#include "TravelEngine.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxYear.h"

double CalcTaxAfterRebate(double taxable)
{
    return FlooredAtZero(CalcIncomeTax(taxable) - TaxYear::PrimaryRebate);
}

bool CalcCarComparison(const ComparisonData& data, TravelStore& store, ComparisonFigures& figures)
{
    if (data.TaxableIncome == 0)
        return false;

    figures.PresentTax = CalcTaxAfterRebate(data.TaxableIncome);
    // Fuel and maintenance are taken as paid by the employer: no reductions.
    figures.TaxableFirstCar = TaxYear::CarBenefitRate * TaxYear::MonthsInYear * data.CarValue;
    figures.TaxableSecondCar = TaxYear::SecondCarBenefitRate * TaxYear::MonthsInYear * data.CarValue;
    figures.TaxFirstCar = CalcTaxAfterRebate(data.TaxableIncome + figures.TaxableFirstCar);
    figures.TaxSecondCar = CalcTaxAfterRebate(data.TaxableIncome + figures.TaxableSecondCar);

    constexpr int ComparisonSlot = 3;
    TravelSlot& slot = store.slot(ComparisonSlot);
    if (slot.AccurateRecord == 1) {
        slot.VehicleValue = 0;
        CalcTravelActual(store, ComparisonSlot);
    } else {
        CalcTravelDeemed(store, ComparisonSlot);
    }
    figures.TaxWithAllowance = CalcTaxAfterRebate((data.TaxableIncome + slot.Allowance)
                                                  - RoundedHalfEven(store.Result.DeductionClaim, 0));
    return true;
}
