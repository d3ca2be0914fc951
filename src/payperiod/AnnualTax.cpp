#include "AnnualTax.h"

#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"

void CalcAnnualTax(AnnualValues& values)
{
    const PayPeriodInputs& in = values.In;
    values.Site = 0;
    values.Paye = 0;
    values.Total = 0;

    const double medical = MedicalCounted(in.Age, in.Medical);
    const double rebate = RebateForAge(in.Age);
    const double days = values.EndDate - values.StartDate + 1;
    const bool fullYear = days >= TaxYear::DaysInYear;
    const auto grossedUp = [&](double amount) { return fullYear ? amount : amount * TaxYear::DaysInYear / days; };
    const double ceiling = IsSenior(in.Age) ? 0 : TaxYear::SiteCeiling;

    const double bonus = in.Bonus;
    double taxWith = 0;
    double taxWithout = 0;
    double siteBase = 0;
    if (in.TravelAllowance + in.Commissions > 0) {
        const double taxSal =
            FlooredAtZero(CalcIncomeTax(grossedUp(in.Salary - medical - in.Pension - in.RetirementAnnuity)) - rebate);
        siteBase = taxSal >= ceiling ? ceiling : taxSal;
        const double year = grossedUp(in.TravelAllowance * TaxYear::TravelTaxableShare + in.Salary + in.Commissions
                                      - medical - in.Pension - in.RetirementAnnuity);
        // With a travel allowance or commissions both yearly taxes are rounded down to the rand.
        taxWith = FlooredAtZero(RoundedDown(CalcIncomeTax(year + bonus) - rebate, 0));
        taxWithout = FlooredAtZero(RoundedDown(CalcIncomeTax((year + bonus) - bonus) - rebate, 0));
    } else {
        const double year = grossedUp(in.Salary - medical - in.Pension - in.RetirementAnnuity);
        taxWith = FlooredAtZero(CalcIncomeTax(year + bonus) - rebate);
        taxWithout = FlooredAtZero(CalcIncomeTax((year + bonus) - bonus) - rebate);
        siteBase = taxWithout;
    }

    const double bonusTax = taxWith - taxWithout;
    const double yearTax = taxWithout + bonusTax;
    double total = taxWithout;
    double site = siteBase + bonusTax >= ceiling ? ceiling : siteBase;
    double paye = total - site;
    double siteLimit = ceiling + bonusTax;

    if (fullYear) {
        total = total + bonusTax;
        if (total >= ceiling)
            paye = paye + bonusTax;
        else
            site = site + bonusTax;
    } else {
        // The bonus is paid whole in this period: only the rest is scaled to the period's days.
        total = days * total / TaxYear::DaysInYear + bonusTax;
        site = days * site / TaxYear::DaysInYear;
        paye = days * paye / TaxYear::DaysInYear;
        siteLimit = days * ceiling / TaxYear::DaysInYear + bonusTax;
        if (yearTax <= ceiling)
            site = site + bonusTax;
        else
            paye = paye + bonusTax;
    }

    values.Total = FlooredAtZero(total);
    // SITE is the part of the tax under the period's ceiling (the bonus tax on top): never more
    // than the tax itself, and PAYE is the rest, so the two always add up to the total.
    site = FlooredAtZero(site);
    if (site > siteLimit)
        site = siteLimit;
    if (site > values.Total)
        site = values.Total;
    values.Site = site;
    values.Paye = FlooredAtZero(values.Total - site);
}
