#include "MonthlyTax.h"

#include "taxyear/DaySerial.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"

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
    const PayPeriodInputs& in = values.In;
    values.Tax = 0;
    const double monthDays = DaysOfMonth(DateFromDaySerial(values.StartDate).month);
    const double medical = MedicalCounted(in.Age, in.Medical);
    const double days = values.EndDate - values.StartDate + 1;

    values.TaxableTravel = in.TravelAllowance * TaxYear::TravelTaxableShare;
    const double periodIncome =
        in.Salary + in.Commissions + values.TaxableTravel - medical - in.Pension - in.RetirementAnnuity;
    const double year = TaxYear::MonthsInYear * ((monthDays / days) * periodIncome);
    const double rebate = RebateForAge(in.Age);

    const double bonus = in.Bonus;
    const double taxWith = FlooredAtZero(CalcIncomeTax(year + bonus) - rebate);
    const double taxWithout = FlooredAtZero(CalcIncomeTax((year + bonus) - bonus) - rebate);
    // The bonus is taxed whole in this payment; the rest is the month's share of the year.
    const double bonusTax = taxWith - taxWithout;
    const double periodTax = ((taxWithout / TaxYear::MonthsInYear) * days) / monthDays;
    values.Tax = FlooredAtZero(bonusTax + periodTax);
}

void CalcUifSdl(MonthlyValues& values)
{
    const PayPeriodInputs& in = values.In;
    values.Contributions = PayPeriodContributions(in, values.Settings, values.Settings.UifMonthlyLimit);
}

ContributionResults PayPeriodContributions(const PayPeriodInputs& in, const PayPeriodSettings& rates, double periodLimit)
{
    // Salary, bonus and the taxed share of the travel allowance; commissions count for the levy only.
    const double remuneration = in.Salary + in.Bonus + in.TravelAllowance * TaxYear::TravelTaxableShare;
    const UifAndLevy shares =
        UifAndSkillsLevy(remuneration, periodLimit, remuneration - (in.Pension + in.RetirementAnnuity) + in.Commissions,
                         rates.EmployeeUif, rates.EmployerUif, rates.SkillsLevy);
    return {shares.employeeUif, shares.employerUif, shares.skillsLevy};
}

double WholeRandTaxableTravel(double taxableTravel)
{
    return RoundedHalfEven(taxableTravel, 0);
}
