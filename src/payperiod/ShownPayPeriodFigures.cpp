// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownPayPeriodFigures.h"

#include "MonthlyTax.h"
#include "taxyear/TaxRules.h"
#include "taxyear/Working.h"

namespace {

ShownPeriodFigures PeriodFigures(double tax, const ContributionResults& contributions, const PayPeriodInputs& in)
{
    ShownPeriodFigures shown;
    shown.Tax = tax;
    shown.EmployeeUif = contributions.EmployeeUifContribution;
    shown.EmployerUif = contributions.EmployerUifContribution;
    shown.SkillsLevy = contributions.SkillsDevelopmentLevy;
    shown.MedicalCounted = MedicalCounted(CurrentTaxYear(), in.Age, in.Medical);
    return shown;
}

} // namespace

ShownAnnualFigures ShowAnnualFigures(const AnnualValues& values)
{
    return {values.Site, values.Paye, values.Total, MedicalCounted(CurrentTaxYear(), values.In.Age, values.In.Medical)};
}

ShownPeriodFigures ShowMonthlyFigures(const MonthlyValues& values, Working* working)
{
    ShownPeriodFigures shown = PeriodFigures(values.Tax, values.Contributions, values.In);
    shown.TaxableTravelWholeRand = WholeRandTaxableTravel(values.TaxableTravel);
    if (working && values.In.TravelAllowance != 0)
        working->result({"Taxed share of the travel allowance, in rand", "Belaste deel van die reistoelae, in rand"},
                        {"{} to the nearest rand, a half to the even rand", "{} tot die naaste rand, 'n halwe na die ewe rand"},
                        {Rand(values.TaxableTravel)}, shown.TaxableTravelWholeRand, "TravelTaxable", 0);
    return shown;
}

ShownPeriodFigures ShowWeeklyFigures(const WeeklyValues& values)
{
    return PeriodFigures(values.Tax, values.Contributions, values.In);
}

ShownPeriodFigures ShowDailyFigures(const DailyValues& values)
{
    return PeriodFigures(values.Tax, values.Contributions, values.In);
}
