#include "WeeklyDailyTax.h"

namespace {
constexpr double WeeksInYear = 52;
constexpr double WorkDaysInYear = 261;
constexpr double UifDaysInYear = 200;  // the daily UIF limit counts 200 days, not 261
constexpr double MonthsInYear = 12;

double Rebate(const PayPeriodInputs& in)
{
    return in.Age >= TaxYear::SeniorAge ? TaxYear::PrimaryRebate + TaxYear::SecondaryRebate : TaxYear::PrimaryRebate;
}

// The period's taxable income; zeroes the medical amount under 65.
double TaxableIncome(PayPeriodInputs& in)
{
    if (in.Age < TaxYear::SeniorAge)
        in.Medical = 0;
    const double taxableTravel = in.TravelAllowance * TaxYear::TravelTaxableShare;
    return in.Salary + in.Commissions + taxableTravel - in.Medical - in.Pension - in.RetirementAnnuity;
}

ContributionResults Contributions(const PayPeriodInputs& in, const PayPeriodSettings& rates, double periodLimit)
{
    const double remuneration = in.Salary + in.Bonus + in.TravelAllowance * TaxYear::TravelTaxableShare;
    const double uifBase = periodLimit >= remuneration ? remuneration : periodLimit;
    ContributionResults results;
    results.EmployeeUifContribution = uifBase * rates.EmployeeUif / 100;
    results.EmployerUifContribution = uifBase * rates.EmployerUif / 100;
    results.SkillsDevelopmentLevy =
        (remuneration - (in.Pension + in.RetirementAnnuity) + in.Commissions) * (rates.SkillsLevy / 100);
    return results;
}

double FlooredAtZero(double amount)
{
    return amount < 0 ? 0 : amount;
}
} // namespace

void CalcWeeklyTax(WeeklyValues& values)
{
    PayPeriodInputs& in = values.In;
    const double normal = values.NormalWorkWeek;
    const double worked = values.ThisWorkWeek;
    const double week = TaxableIncome(in);
    const double year = week * (WeeksInYear * (normal / worked));
    const double bonus = in.Bonus;
    const double taxWith = CalcIncomeTax(year + bonus);
    const double taxWithout = CalcIncomeTax((year + bonus) - bonus);
    // Unlike the monthly tax, the yearly tax without the bonus is not floored before it is
    // scaled down: an unused share of the rebate comes off the tax on the bonus.
    values.Tax = FlooredAtZero(((taxWithout - Rebate(in)) / WeeksInYear * worked) / normal + (taxWith - taxWithout));
}

void CalcDailyTax(DailyValues& values)
{
    PayPeriodInputs& in = values.In;
    const double year = TaxableIncome(in) * WorkDaysInYear;
    const double bonus = in.Bonus;
    const double taxWith = CalcIncomeTax(year + bonus);
    const double taxWithout = CalcIncomeTax((year + bonus) - bonus);
    values.Tax = FlooredAtZero((taxWithout - Rebate(in)) / WorkDaysInYear + (taxWith - taxWithout));
}

void CalcUifSdl(WeeklyValues& values)
{
    values.Contributions =
        Contributions(values.In, values.Settings, values.Settings.UifMonthlyLimit * MonthsInYear / WeeksInYear);
}

void CalcUifSdl(DailyValues& values)
{
    values.Contributions =
        Contributions(values.In, values.Settings, values.Settings.UifMonthlyLimit * MonthsInYear / UifDaysInYear);
}
