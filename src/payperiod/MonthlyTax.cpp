// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonthlyTax.h"

#include "taxyear/DaySerial.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"
#include "taxyear/TaxWorking.h"
#include "taxyear/Working.h"

// Works out employees' tax by turning the period's income into a yearly amount, taxing that with
// and without the bonus, and scaling the tax without it back to the days paid. CalcMonthlyTax
// finishes its figures before it passes them to the Record functions, so recording explains the
// result and cannot change it. UIF and the skills levy take a separate path through
// PayPeriodContributions, which reads the pay inputs and rates and needs no tax worked out first.
void RecordPeriodIncome(Working& working, const TaxYear& year, const PayPeriodInputs& in, double medical, double periodIncome)
{
    const double taxableTravel = in.TravelAllowance * year.TravelTaxableShare;
    if (in.TravelAllowance != 0)
        working.add(WorkingSection::Income, {"Taxed share of the travel allowance", "Belaste deel van die reistoelae"},
                    {"{} of {}", "{} van {}"}, {PercentOf(year.TravelTaxableShare), Rand(in.TravelAllowance)}, taxableTravel);
    RecordMedicalSetAside(working, year, in.Age, in.Medical);
    // The caller passes the amount that counted, not the amount typed, so a contribution that was
    // disregarded gets no deduction line here.
    if (medical != 0)
        working.addNamed(WorkingSection::Deductions,
                         FormatRule({"Medical aid contributions (age {} or older)", "Mediese fondsbydraes ({} jaar of ouer)"},
                                    {Plain(year.SeniorAge)}),
                         FormatRule({"{} as typed", "{} soos ingetik"}, {Rand(medical)}), medical);
    working.add(WorkingSection::Income, {"Taxable income of the period", "Belasbare inkomste van die tydperk"},
                RuleSum(Rand(in.Salary))
                    .plus(Rand(in.Commissions))
                    .plus(Rand(taxableTravel))
                    .minus(Rand(medical))
                    .minus(Rand(in.Pension))
                    .minus(Rand(in.RetirementAnnuity))
                    .text(),
                periodIncome);
}

// Takes finished figures and recalculates none of the bonus tax. The step after rebates is left
// out when the rebate is 0, since both figures are then the same.
void RecordBonusTax(Working& working, const TaxYear& year, double yearWithBonus, double taxWithBefore, double rebate, double taxWith,
                    double taxWithout, double bonusTax)
{
    RecordIncomeTax(working, year, {"Yearly tax with the bonus", "Jaarlikse belasting met die bonus"}, yearWithBonus, taxWithBefore);
    if (rebate != 0)
        working.add(WorkingSection::Tax, {"Yearly tax with the bonus after rebates", "Jaarlikse belasting met die bonus na kortings"},
                    {"{} − {}, not below 0", "{} − {}, nie onder 0 nie"}, {Rand(taxWithBefore), Rand(rebate)}, taxWith);
    working.add(WorkingSection::Tax, {"Tax on the annual payment (bonus)", "Belasting op die jaarlikse betaling (bonus)"},
                {"{} − {}", "{} − {}"}, {Rand(taxWith), Rand(taxWithout)}, bonusTax);
}

void CalcMonthlyTax(const TaxYear& year, MonthlyValues& values, Working* working)
{
    const PayPeriodInputs& in = values.In;
    values.Tax = 0;
    const CalendarDate start = DateFromDaySerial(values.StartDate);
    // The length comes from the start date's month alone, so both dates must lie in that month for
    // the scaling below to hold.
    const double monthDays = DaysInMonth(start.year, start.month);
    const double medical = MedicalCounted(year, in.Age, in.Medical);
    // Both end dates count: the 1st to the 15th gives 15 days. The result divides the income
    // below, so the end date must not precede the start date.
    const double days = values.EndDate - values.StartDate + 1;

    values.TaxableTravel = in.TravelAllowance * year.TravelTaxableShare;
    const double periodIncome = in.Salary + in.Commissions + values.TaxableTravel - medical - in.Pension - in.RetirementAnnuity;
    // Scales the income to a full month and then to a year. With 12 months, 10 000 for 15 days of
    // a 30-day month becomes 20 000 a month and 240 000 a year.
    const double yearly = year.MonthsInYear * ((monthDays / days) * periodIncome);
    const double rebate = RebateForAge(year, in.Age);

    const double bonus = in.Bonus;
    const double taxWithBefore = CalcIncomeTax(year, yearly + bonus);
    // (Y + B) − B, not Y: in doubles the round trip can differ from Y, and the figures are defined on it.
    const double taxWithoutBefore = CalcIncomeTax(year, (yearly + bonus) - bonus);
    // The rebate comes off each yearly tax separately, so any part of it left unused without the
    // bonus lowers the tax on the bonus. With 5 000 and 3 000 before a rebate of 4 000, the
    // results are 1 000 and 0, and the bonus bears 1 000, not 2 000.
    const double taxWith = FlooredAtZero(taxWithBefore - rebate);
    const double taxWithout = FlooredAtZero(taxWithoutBefore - rebate);
    // The bonus is taxed whole in this payment; the rest is the month's share of the year.
    const double bonusTax = taxWith - taxWithout;
    // Reverses the scaling used for the income: a yearly tax of 12 000 gives 1 000 a month, and
    // 500 for 15 days of a 30-day month.
    const double periodTax = ((taxWithout / year.MonthsInYear) * days) / monthDays;
    values.Tax = FlooredAtZero(bonusTax + periodTax);
    if (!working)
        return;
    RecordPeriodIncome(*working, year, in, medical, periodIncome);
    // Both counts are whole numbers held in doubles, so the exact comparison is reliable. For a
    // full month the day factors cancel and the rule leaves them out.
    if (days == monthDays)
        working->add(WorkingSection::Income, {"Annual equivalent", "Jaarlikse ekwivalent"}, {"{} × {}", "{} × {}"},
                     {Rand(periodIncome), Plain(year.MonthsInYear)}, yearly);
    else
        working->add(WorkingSection::Income, {"Annual equivalent", "Jaarlikse ekwivalent"},
                     {"{} × {} days in the month ÷ {} days paid × {}", "{} × {} dae in die maand ÷ {} dae betaal × {}"},
                     {Rand(periodIncome), Plain(monthDays), Plain(days), Plain(year.MonthsInYear)}, yearly);
    // Repeats the expression the tax was calculated on, so that the recorded income and the
    // recorded tax belong together.
    RecordIncomeTax(*working, year, {"Yearly tax before rebates", "Jaarlikse belasting voor kortings"}, (yearly + bonus) - bonus, taxWithoutBefore);
    RecordRebate(*working, year, in.Age, rebate);
    working->add(WorkingSection::Tax, {"Yearly tax after rebates", "Jaarlikse belasting na kortings"},
                 {"{} − {}, not below 0", "{} − {}, nie onder 0 nie"}, {Rand(taxWithoutBefore), Rand(rebate)}, taxWithout);
    if (bonus != 0)
        RecordBonusTax(*working, year, yearly + bonus, taxWithBefore, rebate, taxWith, taxWithout, bonusTax);
    WorkingText rule = days == monthDays
                           ? FormatRule({"{} ÷ {}", "{} ÷ {}"}, {Rand(taxWithout), Plain(year.MonthsInYear)})
                           : FormatRule({"{} ÷ {} × {} days paid ÷ {} days in the month", "{} ÷ {} × {} dae betaal ÷ {} dae in die maand"},
                                        {Rand(taxWithout), Plain(year.MonthsInYear), Plain(days), Plain(monthDays)});
    working->add(WorkingSection::Tax, {"Tax on the balance of remuneration", "Belasting op die saldo van besoldiging"}, rule, periodTax);
    RecordPeriodTaxResult(*working, periodTax, bonusTax, values.Tax);
}

void RecordPeriodTaxResult(Working& working, double periodTax, double bonusTax, double tax)
{
    working.result({"Tax deduction", "Belastingaftrekking"},
                   RuleSum(Rand(periodTax)).plus(Rand(bonusTax)).then({", not below 0", ", nie onder 0 nie"}).text(), tax, "Tax", 2);
}

void CalcUifSdl(const TaxYear& year, MonthlyValues& values, Working* working)
{
    const PayPeriodInputs& in = values.In;
    values.Contributions = PayPeriodContributions(year, in, values.Settings, values.Settings.UifMonthlyLimit, working);
}

ContributionResults PayPeriodContributions(const TaxYear& year, const PayPeriodInputs& in, const PayPeriodSettings& rates,
                                           double periodLimit, Working* working)
{
    // Salary, bonus and the taxed share of the travel allowance; commissions count for the levy only.
    const double remuneration = in.Salary + in.Bonus + in.TravelAllowance * year.TravelTaxableShare;
    // Pension and retirement annuity lower only the levy's base, not the remuneration used for
    // UIF. Remuneration of 10 000 with 700 pension, 300 annuity and 500 commissions gives a levy
    // base of 9 500.
    const double levyBase = remuneration - (in.Pension + in.RetirementAnnuity) + in.Commissions;
    if (working) {
        working->add(WorkingSection::Contributions, {"Remuneration", "Besoldiging"},
                     RuleSum(Rand(in.Salary)).plus(Rand(in.Bonus)).plus(Rand(in.TravelAllowance * year.TravelTaxableShare)).text(), remuneration);
        working->add(WorkingSection::Contributions, {"Leviable amount (for the skills levy)", "Heffingsbedrag (vir die vaardigheidsheffing)"},
                     RuleSum(Rand(remuneration)).minus(Rand(in.Pension)).minus(Rand(in.RetirementAnnuity)).plus(Rand(in.Commissions)).text(),
                     levyBase);
    }
    const UifAndLevy shares = UifAndSkillsLevy(remuneration, periodLimit, levyBase, rates.EmployeeUif, rates.EmployerUif, rates.SkillsLevy,
                                               working, "Sdl");
    return {shares.employeeUif, shares.employerUif, shares.skillsLevy};
}

double WholeRandTaxableTravel(double taxableTravel)
{
    // A tie goes to the even rand: 2.50 becomes 2 and 3.50 becomes 4.
    return RoundedHalfEven(taxableTravel, 0);
}
