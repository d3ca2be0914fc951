// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeeklyDailyTax.h"

#include "MonthlyTax.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"
#include "taxyear/TaxWorking.h"
#include "taxyear/Working.h"

namespace {

// The period's taxable income; the medical aid contributions count only from 65.
double TaxableIncome(const TaxYear& year, const PayPeriodInputs& in)
{
    const double taxableTravel = in.TravelAllowance * year.TravelTaxableShare;
    return in.Salary + in.Commissions + taxableTravel - MedicalCounted(year, in.Age, in.Medical) - in.Pension - in.RetirementAnnuity;
}

// The steps from the yearly amount on, once the tax is known: periodShare is the share of the
// yearly tax after rebates the period takes.
void RecordYearlyTax(const TaxYear& year, Working& working, const PayPeriodInputs& in, double yearly, double taxWith, double taxWithout,
                     const WorkingText& shareRule, double periodTax, double tax)
{
    const double rebate = RebateForAge(year, in.Age);
    RecordIncomeTax(working, year, {"Yearly tax before rebates", "Jaarlikse belasting voor kortings"}, (yearly + in.Bonus) - in.Bonus, taxWithout);
    RecordRebate(working, year, in.Age, rebate);
    if (in.Bonus != 0)
        RecordBonusTax(working, year, yearly + in.Bonus, taxWith, 0, taxWith, taxWithout, taxWith - taxWithout);
    working.add(WorkingSection::Tax, {"Tax on the balance of remuneration", "Belasting op die saldo van besoldiging"}, shareRule, periodTax);
    RecordPeriodTaxResult(working, periodTax, taxWith - taxWithout, tax);
}

}  // namespace

void CalcWeeklyTax(const TaxYear& year, WeeklyValues& values, Working* working)
{
    const PayPeriodInputs& in = values.In;
    const double normal = values.NormalWorkWeek;
    const double worked = values.ThisWorkWeek;
    const double yearly = TaxableIncome(year, in) * (year.WeeksInYear * (normal / worked));
    const double bonus = in.Bonus;
    const double taxWith = CalcIncomeTax(year, yearly + bonus);
    // (Y + B) − B, not Y: in doubles the round trip can differ from Y, and the figures are defined on it.
    const double taxWithout = CalcIncomeTax(year, (yearly + bonus) - bonus);
    // Unlike the monthly tax, the yearly tax without the bonus is not floored before it is
    // scaled down: an unused share of the rebate comes off the tax on the bonus.
    const double periodTax = ((taxWithout - RebateForAge(year, in.Age)) / year.WeeksInYear * worked) / normal;
    values.Tax = FlooredAtZero(periodTax + (taxWith - taxWithout));
    if (!working)
        return;
    const double income = TaxableIncome(year, in);
    RecordPeriodIncome(*working, year, in, MedicalCounted(year, in.Age, in.Medical), income);
    working->add(WorkingSection::Income, {"Annual equivalent", "Jaarlikse ekwivalent"},
                 {"{} × {} weeks × {} days a week ÷ {} days worked", "{} × {} weke × {} dae per week ÷ {} dae gewerk"},
                 {Rand(income), Plain(year.WeeksInYear), Plain(normal), Plain(worked)}, yearly);
    RecordYearlyTax(year, *working, in, yearly, taxWith, taxWithout,
                    FormatRule({"({} − {}) ÷ {} × {} days worked ÷ {} days a week (the rebate not limited to the tax)",
                                "({} − {}) ÷ {} × {} dae gewerk ÷ {} dae per week (die korting nie tot die belasting beperk nie)"},
                               {Rand(taxWithout), Rand(RebateForAge(year, in.Age)), Plain(year.WeeksInYear), Plain(worked), Plain(normal)}),
                    periodTax, values.Tax);
}

void CalcDailyTax(const TaxYear& year, DailyValues& values, Working* working)
{
    const PayPeriodInputs& in = values.In;
    const double yearly = TaxableIncome(year, in) * year.WorkDaysInYear;
    const double bonus = in.Bonus;
    const double taxWith = CalcIncomeTax(year, yearly + bonus);
    // (Y + B) − B, not Y: in doubles the round trip can differ from Y, and the figures are defined on it.
    const double taxWithout = CalcIncomeTax(year, (yearly + bonus) - bonus);
    const double periodTax = (taxWithout - RebateForAge(year, in.Age)) / year.WorkDaysInYear;
    values.Tax = FlooredAtZero(periodTax + (taxWith - taxWithout));
    if (!working)
        return;
    const double income = TaxableIncome(year, in);
    RecordPeriodIncome(*working, year, in, MedicalCounted(year, in.Age, in.Medical), income);
    working->add(WorkingSection::Income, {"Annual equivalent", "Jaarlikse ekwivalent"}, {"{} × {} working days", "{} × {} werksdae"},
                 {Rand(income), Plain(year.WorkDaysInYear)}, yearly);
    RecordYearlyTax(year, *working, in, yearly, taxWith, taxWithout,
                    FormatRule({"({} − {}) ÷ {} (the rebate not limited to the tax)", "({} − {}) ÷ {} (die korting nie tot die belasting beperk nie)"},
                               {Rand(taxWithout), Rand(RebateForAge(year, in.Age)), Plain(year.WorkDaysInYear)}),
                    periodTax, values.Tax);
}

namespace {

// The contributions against the monthly UIF limit made the period's: the limit of a year's
// months shared over `periods` periods of the year, with its step `what` and rule.
template <typename Values>
void ContributionsOfPeriod(const TaxYear& year, Values& values, double periods, Words what, Words rule, Working* working)
{
    const double limit = values.Settings.UifMonthlyLimit * year.MonthsInYear / periods;
    if (working)
        working->add(WorkingSection::Contributions, what, rule,
                     {Rand(values.Settings.UifMonthlyLimit), Plain(year.MonthsInYear), Plain(periods)}, limit);
    values.Contributions = PayPeriodContributions(year, values.In, values.Settings, limit, working);
}

}  // namespace

void CalcUifSdl(const TaxYear& year, WeeklyValues& values, Working* working)
{
    ContributionsOfPeriod(year, values, year.WeeksInYear, {"UIF limit of the week", "WVF-grens van die week"},
                          {"{} × {} ÷ {}", "{} × {} ÷ {}"}, working);
}

void CalcUifSdl(const TaxYear& year, DailyValues& values, Working* working)
{
    ContributionsOfPeriod(year, values, year.UifDaysInYear, {"UIF limit of the day", "WVF-grens van die dag"},
                          {"{} × {} ÷ {} days", "{} × {} ÷ {} dae"}, working);
}
