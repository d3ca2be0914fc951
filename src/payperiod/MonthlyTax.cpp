#include "MonthlyTax.h"

#include "taxyear/DaySerial.h"

#include <cmath>

namespace {
constexpr double MonthsInYear = 12;

double FlooredAtZero(double amount)
{
    return amount < 0 ? 0 : amount;
}
} // namespace

int DaysOfMonth(int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return 28;
    default: return 30;
    }
}

void CalcMonthlyTax(MonthlyValues& values)
{
    PayPeriodInputs& in = values.In;
    values.Tax = 0;
    const double monthDays = DaysOfMonth(DateFromDaySerial(values.StartDate).month);
    const bool senior = in.Age >= TaxYear::SeniorAge;
    if (!senior)
        in.Medical = 0;  // medical contributions reduce the income only from 65
    const double days = values.EndDate - values.StartDate + 1;

    values.TaxableTravel = in.TravelAllowance * TaxYear::TravelTaxableShare;
    const double periodIncome =
        in.Salary + in.Commissions + values.TaxableTravel - in.Medical - in.Pension - in.RetirementAnnuity;
    const double year = MonthsInYear * ((monthDays / days) * periodIncome);
    const double rebate = senior ? TaxYear::PrimaryRebate + TaxYear::SecondaryRebate : TaxYear::PrimaryRebate;

    const double bonus = in.Bonus;
    const double taxWith = FlooredAtZero(CalcIncomeTax(year + bonus) - rebate);
    const double taxWithout = FlooredAtZero(CalcIncomeTax((year + bonus) - bonus) - rebate);
    // The bonus is taxed whole in this payment; the rest is the month's share of the year.
    const double bonusTax = taxWith - taxWithout;
    const double periodTax = ((taxWithout / MonthsInYear) * days) / monthDays;
    values.Tax = FlooredAtZero(bonusTax + periodTax);
}

void CalcUifSdl(MonthlyValues& values)
{
    const PayPeriodInputs& in = values.In;
    const PayPeriodSettings& rates = values.Settings;
    const double remuneration = in.Salary + in.Bonus + in.TravelAllowance * TaxYear::TravelTaxableShare;
    const double uifBase = remuneration > rates.UifMonthlyLimit ? rates.UifMonthlyLimit : remuneration;
    values.Contributions.EmployeeUifContribution = uifBase * rates.EmployeeUif / 100;
    values.Contributions.EmployerUifContribution = uifBase * rates.EmployerUif / 100;
    values.Contributions.SkillsDevelopmentLevy =
        (remuneration - (in.Pension + in.RetirementAnnuity) + in.Commissions) * (rates.SkillsLevy / 100);
}

double WholeRandTaxableTravel(double taxableTravel)
{
    return std::nearbyint(taxableTravel);  // the default rounding mode sends a half to the even rand
}
