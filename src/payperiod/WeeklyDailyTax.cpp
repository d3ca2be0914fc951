#include "WeeklyDailyTax.h"

#include "MonthlyTax.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"

namespace {

// The period's taxable income; the medical aid contributions count only from 65.
double TaxableIncome(const PayPeriodInputs& in)
{
    const double taxableTravel = in.TravelAllowance * TaxYear::TravelTaxableShare;
    return in.Salary + in.Commissions + taxableTravel - MedicalCounted(in.Age, in.Medical) - in.Pension
           - in.RetirementAnnuity;
}

} // namespace

void CalcWeeklyTax(WeeklyValues& values)
{
    const PayPeriodInputs& in = values.In;
    const double normal = values.NormalWorkWeek;
    const double worked = values.ThisWorkWeek;
    const double year = TaxableIncome(in) * (TaxYear::WeeksInYear * (normal / worked));
    const double bonus = in.Bonus;
    const double taxWith = CalcIncomeTax(year + bonus);
    const double taxWithout = CalcIncomeTax((year + bonus) - bonus);
    // Unlike the monthly tax, the yearly tax without the bonus is not floored before it is
    // scaled down: an unused share of the rebate comes off the tax on the bonus.
    values.Tax = FlooredAtZero(((taxWithout - RebateForAge(in.Age)) / TaxYear::WeeksInYear * worked) / normal
                               + (taxWith - taxWithout));
}

void CalcDailyTax(DailyValues& values)
{
    const PayPeriodInputs& in = values.In;
    const double year = TaxableIncome(in) * TaxYear::WorkDaysInYear;
    const double bonus = in.Bonus;
    const double taxWith = CalcIncomeTax(year + bonus);
    const double taxWithout = CalcIncomeTax((year + bonus) - bonus);
    values.Tax = FlooredAtZero((taxWithout - RebateForAge(in.Age)) / TaxYear::WorkDaysInYear + (taxWith - taxWithout));
}

void CalcUifSdl(WeeklyValues& values)
{
    values.Contributions = PayPeriodContributions(
        values.In, values.Settings, values.Settings.UifMonthlyLimit * TaxYear::MonthsInYear / TaxYear::WeeksInYear);
}

void CalcUifSdl(DailyValues& values)
{
    values.Contributions = PayPeriodContributions(
        values.In, values.Settings, values.Settings.UifMonthlyLimit * TaxYear::MonthsInYear / TaxYear::UifDaysInYear);
}
