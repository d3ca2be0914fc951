// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeeklyDailyTax.h"

#include "MonthlyTax.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"
#include "taxyear/TaxWorking.h"
#include "taxyear/Working.h"

namespace {

// The period's taxable income; the medical aid contributions count only from 65.
double TaxableIncome(const PayPeriodInputs& in)
{
    const double taxableTravel = in.TravelAllowance * CurrentTaxYear().TravelTaxableShare;
    return in.Salary + in.Commissions + taxableTravel - MedicalCounted(CurrentTaxYear(), in.Age, in.Medical) - in.Pension
           - in.RetirementAnnuity;
}

// The steps from the yearly amount on, once the tax is known: periodShare is the share of the
// yearly tax after rebates the period takes.
void RecordYearlyTax(Working& working, const PayPeriodInputs& in, double year, double taxWith, double taxWithout,
                     const WorkingText& shareRule, double periodTax, double tax)
{
    const double rebate = RebateForAge(CurrentTaxYear(), in.Age);
    RecordIncomeTax(working, CurrentTaxYear(), {"Yearly tax before rebates", "Jaarlikse belasting voor kortings"}, (year + in.Bonus) - in.Bonus, taxWithout);
    RecordRebate(working, CurrentTaxYear(), in.Age, rebate);
    if (in.Bonus != 0)
        RecordBonusTax(working, year + in.Bonus, taxWith, 0, taxWith, taxWithout, taxWith - taxWithout);
    working.add(WorkingSection::Tax, {"Tax of the period without the bonus", "Belasting van die tydperk sonder die bonus"},
                shareRule, periodTax);
    RecordPeriodTaxResult(working, periodTax, taxWith - taxWithout, tax);
}

} // namespace

void CalcWeeklyTax(WeeklyValues& values, Working* working)
{
    const PayPeriodInputs& in = values.In;
    const double normal = values.NormalWorkWeek;
    const double worked = values.ThisWorkWeek;
    const double year = TaxableIncome(in) * (CurrentTaxYear().WeeksInYear * (normal / worked));
    const double bonus = in.Bonus;
    const double taxWith = CalcIncomeTax(CurrentTaxYear(), year + bonus);
    // (Y + B) − B, not Y: in doubles the round trip can differ from Y, and the figures are defined on it.
    const double taxWithout = CalcIncomeTax(CurrentTaxYear(), (year + bonus) - bonus);
    // Unlike the monthly tax, the yearly tax without the bonus is not floored before it is
    // scaled down: an unused share of the rebate comes off the tax on the bonus.
    const double periodTax = ((taxWithout - RebateForAge(CurrentTaxYear(), in.Age)) / CurrentTaxYear().WeeksInYear * worked) / normal;
    values.Tax = FlooredAtZero(periodTax + (taxWith - taxWithout));
    if (!working)
        return;
    const double income = TaxableIncome(in);
    RecordPeriodIncome(*working, in, MedicalCounted(CurrentTaxYear(), in.Age, in.Medical), income);
    working->add(WorkingSection::Income, {"Yearly equivalent", "Jaarlikse ekwivalent"},
                 {"{} × {} weeks × {} days a week ÷ {} days worked", "{} × {} weke × {} dae per week ÷ {} dae gewerk"},
                 {Rand(income), Plain(CurrentTaxYear().WeeksInYear), Plain(normal), Plain(worked)}, year);
    RecordYearlyTax(*working, in, year, taxWith, taxWithout,
                    FormatRule({"({} − {}) ÷ {} × {} days worked ÷ {} days a week, the rebate not limited to the tax",
                                "({} − {}) ÷ {} × {} dae gewerk ÷ {} dae per week, die korting nie tot die belasting beperk nie"},
                               {Rand(taxWithout), Rand(RebateForAge(CurrentTaxYear(), in.Age)), Plain(CurrentTaxYear().WeeksInYear), Plain(worked),
                                Plain(normal)}),
                    periodTax, values.Tax);
}

void CalcDailyTax(DailyValues& values, Working* working)
{
    const PayPeriodInputs& in = values.In;
    const double year = TaxableIncome(in) * CurrentTaxYear().WorkDaysInYear;
    const double bonus = in.Bonus;
    const double taxWith = CalcIncomeTax(CurrentTaxYear(), year + bonus);
    // (Y + B) − B, not Y: in doubles the round trip can differ from Y, and the figures are defined on it.
    const double taxWithout = CalcIncomeTax(CurrentTaxYear(), (year + bonus) - bonus);
    const double periodTax = (taxWithout - RebateForAge(CurrentTaxYear(), in.Age)) / CurrentTaxYear().WorkDaysInYear;
    values.Tax = FlooredAtZero(periodTax + (taxWith - taxWithout));
    if (!working)
        return;
    const double income = TaxableIncome(in);
    RecordPeriodIncome(*working, in, MedicalCounted(CurrentTaxYear(), in.Age, in.Medical), income);
    working->add(WorkingSection::Income, {"Yearly equivalent", "Jaarlikse ekwivalent"},
                 {"{} × {} working days", "{} × {} werksdae"}, {Rand(income), Plain(CurrentTaxYear().WorkDaysInYear)}, year);
    RecordYearlyTax(*working, in, year, taxWith, taxWithout,
                    FormatRule({"({} − {}) ÷ {}, the rebate not limited to the tax", "({} − {}) ÷ {}, die korting nie tot die belasting beperk nie"},
                               {Rand(taxWithout), Rand(RebateForAge(CurrentTaxYear(), in.Age)), Plain(CurrentTaxYear().WorkDaysInYear)}),
                    periodTax, values.Tax);
}

void CalcUifSdl(WeeklyValues& values, Working* working)
{
    const double limit = values.Settings.UifMonthlyLimit * CurrentTaxYear().MonthsInYear / CurrentTaxYear().WeeksInYear;
    if (working)
        working->add(WorkingSection::Contributions, {"UIF limit of the week", "WVF-grens van die week"}, {"{} × {} ÷ {}", "{} × {} ÷ {}"},
                     {Rand(values.Settings.UifMonthlyLimit), Plain(CurrentTaxYear().MonthsInYear), Plain(CurrentTaxYear().WeeksInYear)}, limit);
    values.Contributions = PayPeriodContributions(values.In, values.Settings, limit, working);
}

void CalcUifSdl(DailyValues& values, Working* working)
{
    const double limit = values.Settings.UifMonthlyLimit * CurrentTaxYear().MonthsInYear / CurrentTaxYear().UifDaysInYear;
    if (working)
        working->add(WorkingSection::Contributions, {"UIF limit of the day", "WVF-grens van die dag"}, {"{} × {} ÷ {} days", "{} × {} ÷ {} dae"},
                     {Rand(values.Settings.UifMonthlyLimit), Plain(CurrentTaxYear().MonthsInYear), Plain(CurrentTaxYear().UifDaysInYear)}, limit);
    values.Contributions = PayPeriodContributions(values.In, values.Settings, limit, working);
}
