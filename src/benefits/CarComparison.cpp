// SPDX-License-Identifier: GPL-3.0-or-later
#include "CarComparison.h"

#include "TravelEngine.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxWorking.h"
#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

double CalcTaxAfterRebate(double taxable)
{
    return FlooredAtZero(CalcIncomeTax(CurrentTaxYear(), taxable) - CurrentTaxYear().PrimaryRebate);
}

namespace {

void RecordTaxAfterRebate(Working& working, Words what, double taxable, double tax)
{
    RecordIncomeTax(working, CurrentTaxYear(), what, taxable, CalcIncomeTax(CurrentTaxYear(), taxable));
    working.add(WorkingSection::Rebates, {"less the primary rebate", "min die primêre korting"},
                {"{} − {}, not below 0", "{} − {}, nie onder 0 nie"}, {Rand(CalcIncomeTax(CurrentTaxYear(), taxable)), Rand(CurrentTaxYear().PrimaryRebate)}, tax);
}

} // namespace

bool CalcCarComparison(const ComparisonData& data, TravelStore& store, ComparisonFigures& figures, Working* working)
{
    if (data.TaxableIncome == 0)
        return false;

    figures.PresentTax = CalcTaxAfterRebate(data.TaxableIncome);
    // Fuel and maintenance are taken as paid by the employer: no reductions.
    figures.TaxableFirstCar = CurrentTaxYear().CarBenefitRate * CurrentTaxYear().MonthsInYear * data.CarValue;
    figures.TaxableSecondCar = CurrentTaxYear().SecondCarBenefitRate * CurrentTaxYear().MonthsInYear * data.CarValue;
    figures.TaxFirstCar = CalcTaxAfterRebate(data.TaxableIncome + figures.TaxableFirstCar);
    figures.TaxSecondCar = CalcTaxAfterRebate(data.TaxableIncome + figures.TaxableSecondCar);
    if (working) {
        RecordTaxAfterRebate(*working, {"Tax on the present income", "Belasting op die huidige inkomste"}, data.TaxableIncome,
                             figures.PresentTax);
        working->add(WorkingSection::Income, {"Taxable value, first car", "Belasbare waarde, eerste motor"}, {"{} × {} × {}", "{} × {} × {}"},
                     {PercentOf(CurrentTaxYear().CarBenefitRate), Plain(CurrentTaxYear().MonthsInYear), Rand(data.CarValue)}, figures.TaxableFirstCar);
        working->add(WorkingSection::Income, {"Taxable value, second car", "Belasbare waarde, tweede motor"}, {"{} × {} × {}", "{} × {} × {}"},
                     {PercentOf(CurrentTaxYear().SecondCarBenefitRate), Plain(CurrentTaxYear().MonthsInYear), Rand(data.CarValue)},
                     figures.TaxableSecondCar);
        RecordTaxAfterRebate(*working, {"Tax with the first car", "Belasting met die eerste motor"},
                             data.TaxableIncome + figures.TaxableFirstCar, figures.TaxFirstCar);
        RecordTaxAfterRebate(*working, {"Tax with the second car", "Belasting met die tweede motor"},
                             data.TaxableIncome + figures.TaxableSecondCar, figures.TaxSecondCar);
    }

    constexpr int ComparisonSlot = 3;
    TravelSlot& slot = store.slot(ComparisonSlot);
    if (slot.AccurateRecord == 1) {
        slot.VehicleValue = 0;
        CalcTravelActual(store, ComparisonSlot, working);
    } else {
        CalcTravelDeemed(store, ComparisonSlot, working);
    }
    const double claim = RoundedHalfEven(store.Result.DeductionClaim, 0);
    figures.TaxWithAllowance = CalcTaxAfterRebate((data.TaxableIncome + slot.Allowance) - claim);
    if (working) {
        working->add(WorkingSection::Income, {"Taxable income with the travel allowance", "Belasbare inkomste met die reistoelae"},
                     {"{} + allowance {} − claim {} (to the nearest rand, a half to the even rand)",
                      "{} + toelae {} − eis {} (tot die naaste rand, 'n halwe na die ewe rand)"},
                     {Rand(data.TaxableIncome), Rand(slot.Allowance), Rand(claim)}, (data.TaxableIncome + slot.Allowance) - claim);
        RecordTaxAfterRebate(*working, {"Tax with the travel allowance", "Belasting met die reistoelae"},
                             (data.TaxableIncome + slot.Allowance) - claim, figures.TaxWithAllowance);
    }
    return true;
}
