// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownPayPeriodFigures.h"

#include "MonthlyTax.h"
#include "taxyear/TaxRules.h"
#include "taxyear/Working.h"

namespace {

// Picks the figures a window shows out of values a calculator has already filled, so the matching
// sequence must run first. Tax and contributions are copied with their cents, while the medical
// aid counted is worked out again from the age and the amount entered. The month, week and day
// share one helper for this, and the month then adds its rounded travel figure.
ShownPeriodFigures PeriodFigures(const TaxYear& year, double tax, const ContributionResults& contributions, const PayPeriodInputs& in)
{
    ShownPeriodFigures shown;
    shown.Tax = tax;
    shown.EmployeeUif = contributions.EmployeeUifContribution;
    shown.EmployerUif = contributions.EmployerUifContribution;
    shown.SkillsLevy = contributions.SkillsDevelopmentLevy;
    shown.MedicalCounted = MedicalCounted(year, in.Age, in.Medical);
    return shown;
}

}  // namespace

ShownAnnualFigures ShowAnnualFigures(const TaxYear& year, const AnnualValues& values)
{
    // Filled by position: the order must match the members of ShownAnnualFigures. All four are
    // doubles, so a swap would still compile.
    return {values.Site, values.Paye, values.Total, MedicalCounted(year, values.In.Age, values.In.Medical)};
}

ShownPeriodFigures ShowMonthlyFigures(const TaxYear& year, const MonthlyValues& values, Working* working)
{
    ShownPeriodFigures shown = PeriodFigures(year, values.Tax, values.Contributions, values.In);
    // Only the shown figure is rounded; values keeps the cents. By the rule recorded below,
    // 2500.50 gives 2500 and 2501.50 gives 2502.
    shown.TaxableTravelWholeRand = WholeRandTaxableTravel(values.TaxableTravel);
    // Without a travel allowance no step is recorded, though the figure above is set either way.
    if (working && values.In.TravelAllowance != 0)
        working->result({"Taxed share of the travel allowance, in rand", "Belaste deel van die reistoelae, in rand"},
                        {"{}, to the nearest rand, a half to the even rand", "{}, tot die naaste rand, 'n halwe na die ewe rand"},
                        {Rand(values.TaxableTravel)}, shown.TaxableTravelWholeRand, "TravelTaxable", 0);
    return shown;
}

ShownPeriodFigures ShowWeeklyFigures(const TaxYear& year, const WeeklyValues& values)
{
    return PeriodFigures(year, values.Tax, values.Contributions, values.In);
}

ShownPeriodFigures ShowDailyFigures(const TaxYear& year, const DailyValues& values)
{
    return PeriodFigures(year, values.Tax, values.Contributions, values.In);
}
