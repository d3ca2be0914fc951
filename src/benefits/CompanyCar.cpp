// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanyCar.h"

#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

namespace {

// The monthly benefit at the given rate, less the reductions for the costs the employee bears.
double MonthlyBenefit(const TaxYear& year, const CompanyCarData& data, double rate)
{
    const double value = data.CarValue;
    // The reductions below are fractions of the car's value, not of the benefit, and they add up
    // when the employee pays both. With a value of 100 000, a rate of 0.02 and a fuel reduction of
    // 0.002, the month gives 2 000 − 200 = 1 800.
    double monthly = rate * value;
    if (data.FuelPaidBy == PaidByEmployee)
        monthly -= year.CarFuelReduction * value;
    if (data.MaintenancePaidBy == PaidByEmployee)
        monthly -= year.CarMaintReduction * value;
    return monthly;
}

// Writes the working for one car: the monthly benefit first, then that amount times the months.
// The rule text is put together separately from the sum, so its conditions and their order must
// match MonthlyBenefit().
void RecordCar(const TaxYear& year, Working& working, const CompanyCarData& data, double rate, double monthly, double taxable, Words what, Words total)
{
    RuleSum rule(PercentOf(rate));
    rule.then({" of {}", " van {}"}, {Rand(data.CarValue)});
    if (data.FuelPaidBy == PaidByEmployee)
        rule.then({" − {} of {} (the employee pays the fuel)", " − {} van {} (die werknemer betaal die brandstof)"},
                  {PercentOf(year.CarFuelReduction), Rand(data.CarValue)});
    if (data.MaintenancePaidBy == PaidByEmployee)
        rule.then({" − {} of {} (the employee pays the maintenance)", " − {} van {} (die werknemer betaal die onderhoud)"},
                  {PercentOf(year.CarMaintReduction), Rand(data.CarValue)});
    working.add(WorkingSection::Income, what, rule.text(), monthly);
    working.add(WorkingSection::Income, total, {"{} × {} months", "{} × {} maande"}, {Rand(monthly), Plain(data.MonthsOfUse)}, taxable);
}

}  // namespace

void FBCCCALC(const TaxYear& year, CompanyCarData& data, Working* working)
{
    // Both cases are worked out every time, and only the rate differs between them.
    const double first = MonthlyBenefit(year, data, year.CarBenefitRate);
    const double second = MonthlyBenefit(year, data, year.SecondCarBenefitRate);
    // A monthly benefit of 1 800 over 12 months gives 21 600.
    data.TaxableFirstCar = first * data.MonthsOfUse;
    data.TaxableSecondCar = second * data.MonthsOfUse;
    // The results are already stored by now, so leaving out the working does not change them.
    if (!working)
        return;
    RecordCar(year, *working, data, year.CarBenefitRate, first, data.TaxableFirstCar,
              {"Monthly benefit, first car", "Maandelikse voordeel, eerste motor"},
              {"Taxable value, first car", "Belasbare waarde, eerste motor"});
    RecordCar(year, *working, data, year.SecondCarBenefitRate, second, data.TaxableSecondCar,
              {"Monthly benefit, second car", "Maandelikse voordeel, tweede motor"},
              {"Taxable value, second car", "Belasbare waarde, tweede motor"});
}
