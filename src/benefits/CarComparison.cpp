// SPDX-License-Identifier: GPL-3.0-or-later
#include "CarComparison.h"

#include "TravelEngine.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxWorking.h"
#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

// Compares the tax on the present income with the tax after adding a first company car, a second
// company car, or a travel allowance less its claim. Each case goes through the same
// tax-after-rebate calculation, so the four taxes can be set side by side. The allowance case runs
// the travel engine on slot 3 of the caller's store and reads the claim back from its Result.
// Given a Working, the steps are recorded as well, without changing the figures.
double CalcTaxAfterRebate(const TaxYear& year, double taxable)
{
    // A rebate larger than the tax gives 0, not a refund: tax of 5000 less a rebate of 6000 counts
    // as 0.
    return FlooredAtZero(CalcIncomeTax(year, taxable) - year.PrimaryRebate);
}

namespace {

void RecordTaxAfterRebate(const TaxYear& year, Working& working, Words what, double taxable, double tax)
{
    // The tax before the rebate is worked out again because the tax passed in already has the
    // rebate taken off.
    RecordIncomeTax(working, year, what, taxable, CalcIncomeTax(year, taxable));
    working.add(WorkingSection::Rebates, {"less the primary rebate", "min die primêre korting"},
                {"{} − {}, not below 0", "{} − {}, nie onder 0 nie"}, {Rand(CalcIncomeTax(year, taxable)), Rand(year.PrimaryRebate)}, tax);
}

}  // namespace

bool CalcCarComparison(const TaxYear& year, const ComparisonData& data, TravelStore& store, ComparisonFigures& figures, Working* working)
{
    // Stops before writing to the figures or the store. Only an exact 0 counts as missing.
    if (data.TaxableIncome == 0)
        return false;

    figures.PresentTax = CalcTaxAfterRebate(year, data.TaxableIncome);
    // Fuel and maintenance are taken as paid by the employer: no reductions.
    figures.TaxableFirstCar = year.CarBenefitRate * year.MonthsInYear * data.CarValue;
    // For example, at a rate of 0.02 a month, 12 months and a car value of 100000 give a taxable
    // value of 24000.
    figures.TaxableSecondCar = year.SecondCarBenefitRate * year.MonthsInYear * data.CarValue;
    // The benefit is added to the income before taxing, so this is the whole tax with the car; its
    // cost to the employee is the difference from PresentTax.
    figures.TaxFirstCar = CalcTaxAfterRebate(year, data.TaxableIncome + figures.TaxableFirstCar);
    figures.TaxSecondCar = CalcTaxAfterRebate(year, data.TaxableIncome + figures.TaxableSecondCar);
    if (working) {
        RecordTaxAfterRebate(year, *working, {"Tax on the present income", "Belasting op die huidige inkomste"}, data.TaxableIncome,
                             figures.PresentTax);
        working->add(WorkingSection::Income, {"Taxable value, first car", "Belasbare waarde, eerste motor"}, {"{} × {} × {}", "{} × {} × {}"},
                     {PercentOf(year.CarBenefitRate), Plain(year.MonthsInYear), Rand(data.CarValue)}, figures.TaxableFirstCar);
        working->add(WorkingSection::Income, {"Taxable value, second car", "Belasbare waarde, tweede motor"}, {"{} × {} × {}", "{} × {} × {}"},
                     {PercentOf(year.SecondCarBenefitRate), Plain(year.MonthsInYear), Rand(data.CarValue)}, figures.TaxableSecondCar);
        RecordTaxAfterRebate(year, *working, {"Tax with the first car", "Belasting met die eerste motor"},
                             data.TaxableIncome + figures.TaxableFirstCar, figures.TaxFirstCar);
        RecordTaxAfterRebate(year, *working, {"Tax with the second car", "Belasting met die tweede motor"},
                             data.TaxableIncome + figures.TaxableSecondCar, figures.TaxSecondCar);
    }

    constexpr int ComparisonSlot = 3;
    // A reference into the caller's store, so changes made through it remain after the return.
    TravelSlot& slot = store.slot(ComparisonSlot);
    if (slot.AccurateRecord == 1) {
        if (working)
            RecordSetAside(*working, WorkingSection::Deductions, {"Vehicle value", "Voertuigwaarde"}, Rand(slot.VehicleValue),
                           {"not taken into account: with an accurate record the claim comes from the actual costs",
                            "nie in ag geneem nie: met 'n akkurate rekord kom die eis uit die werklike koste"});
        // Clears the input in the store itself, which is why the value is recorded first.
        slot.VehicleValue = 0;
        CalcTravelActual(year, store, ComparisonSlot, working);
    } else {
        // Any answer other than 1 takes this branch. Both branches leave their claim in
        // store.Result, which is read next.
        CalcTravelDeemed(year, store, ComparisonSlot, working);
    }
    // A half goes to the even rand: 1234.50 becomes 1234 and 1235.50 becomes 1236.
    const double claim = RoundedHalfEven(store.Result.DeductionClaim, 0);
    // Only the claim is rounded. An income of 300000 with an allowance of 60000 and a claim of
    // 45000 is taxed as 315000.
    figures.TaxWithAllowance = CalcTaxAfterRebate(year, (data.TaxableIncome + slot.Allowance) - claim);
    if (working) {
        working->add(WorkingSection::Income, {"Taxable income with the travel allowance", "Belasbare inkomste met die reistoelae"},
                     {"{} + allowance {} − claim {} (to the nearest rand, a half to the even rand)",
                      "{} + toelae {} − eis {} (tot die naaste rand, 'n halwe na die ewe rand)"},
                     {Rand(data.TaxableIncome), Rand(slot.Allowance), Rand(claim)}, (data.TaxableIncome + slot.Allowance) - claim);
        RecordTaxAfterRebate(year, *working, {"Tax with the travel allowance", "Belasting met die reistoelae"},
                             (data.TaxableIncome + slot.Allowance) - claim, figures.TaxWithAllowance);
    }
    return true;
}
