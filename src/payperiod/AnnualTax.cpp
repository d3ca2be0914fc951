#include "AnnualTax.h"

#include <cmath>

namespace {
constexpr double DaysInYear = 365;
constexpr double SiteCeiling = 540;  // under 65; nothing is SITE from 65

double FlooredAtZero(double amount)
{
    return amount < 0 ? 0 : amount;
}
} // namespace

void CalcAnnualTax(AnnualValues& values)
{
    PayPeriodInputs& in = values.In;
    values.Site = 0;
    values.Paye = 0;
    values.Total = 0;

    const bool senior = in.Age >= TaxYear::SeniorAge;
    if (!senior)
        in.Medical = 0;  // medical contributions reduce the income only from 65
    const double rebate = senior ? TaxYear::PrimaryRebate + TaxYear::SecondaryRebate : TaxYear::PrimaryRebate;

    const double days = values.EndDate - values.StartDate + 1;
    const bool fullYear = days >= DaysInYear;
    const auto grossedUp = [&](double amount) { return fullYear ? amount : amount * DaysInYear / days; };
    const double ceiling = senior ? 0 : SiteCeiling;

    const double bonus = in.Bonus;
    double taxWith = 0;
    double taxWithout = 0;
    double siteBase = 0;
    if (in.TravelAllowance + in.Commissions > 0) {
        const double taxSal = FlooredAtZero(
            CalcIncomeTax(grossedUp(in.Salary - in.Medical - in.Pension - in.RetirementAnnuity)) - rebate);
        siteBase = taxSal >= ceiling ? ceiling : taxSal;
        const double year = grossedUp(in.TravelAllowance * TaxYear::TravelTaxableShare + in.Salary + in.Commissions
                                      - in.Medical - in.Pension - in.RetirementAnnuity);
        // With a travel allowance or commissions both yearly taxes are rounded down to the rand.
        taxWith = FlooredAtZero(std::floor(CalcIncomeTax(year + bonus) - rebate));
        taxWithout = FlooredAtZero(std::floor(CalcIncomeTax((year + bonus) - bonus) - rebate));
    } else {
        const double year = grossedUp(in.Salary - in.Medical - in.Pension - in.RetirementAnnuity);
        taxWith = FlooredAtZero(CalcIncomeTax(year + bonus) - rebate);
        taxWithout = FlooredAtZero(CalcIncomeTax((year + bonus) - bonus) - rebate);
        siteBase = taxWithout;
    }

    const double bonusTax = taxWith - taxWithout;
    const double yearTax = taxWithout + bonusTax;
    double total = taxWithout;
    double site = siteBase + bonusTax >= ceiling ? ceiling : siteBase;
    double paye = total - site;

    if (fullYear) {
        total = total + bonusTax;
        if (total >= ceiling)
            paye = paye + bonusTax;
        else
            site = site + bonusTax;
    } else {
        // The bonus is paid whole in this period: only the rest is scaled to the period's days.
        total = days * total / DaysInYear + bonusTax;
        site = days * site / DaysInYear;
        paye = days * paye / DaysInYear;
        if (yearTax <= ceiling)
            site = site + bonusTax;
        else
            paye = paye + bonusTax;
    }

    values.Total = FlooredAtZero(total);
    values.Site = FlooredAtZero(site);
    values.Paye = FlooredAtZero(paye);
}
