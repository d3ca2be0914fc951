// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnnualTax.h"

#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"
#include "taxyear/TaxWorking.h"
#include "taxyear/Working.h"

namespace {

// An amount of the period made yearly, term by term.
WorkingText YearlyRule(const TaxYear& year, RuleSum sum, bool fullYear, double days)
{
    if (!fullYear)
        sum.bracketed().then({" × {} ÷ {} days", " × {} ÷ {} dae"}, {Plain(year.DaysInYear), Plain(days)});
    return sum.text();
}

RuleSum SalaryTerms(const PayPeriodInputs& in, double medical)
{
    RuleSum sum(Rand(in.Salary));
    sum.minus(Rand(medical)).minus(Rand(in.Pension)).minus(Rand(in.RetirementAnnuity));
    return sum;
}

// The SITE ceiling of the period first, then how the tax is split between SITE and PAYE.
void RecordSite(Working& working, const TaxYear& year, int age, bool fullYear, double days, double bonusTax, bool salaryOnly, double site)
{
    if (IsSenior(year, age)) {
        working.resultProse({"SITE", "SITE"},
                            FormatRule({"none: from age {} there is no SITE ceiling, so all the tax is PAYE",
                                        "geen: vanaf {} jaar is daar geen SITE-plafon nie, dus is al die belasting LBS"},
                                       {Plain(year.SeniorAge)}),
                            site, "SITE", 2);
        return;
    }
    const double periodCeiling = fullYear ? year.SiteCeiling : days * year.SiteCeiling / year.DaysInYear;
    if (fullYear)
        working.add(WorkingSection::Tax, {"SITE ceiling of the period", "SITE-plafon van die tydperk"},
                    {"{} (the SITE ceiling of a year under age {})", "{} (die SITE-plafon van 'n jaar onder {} jaar)"},
                    {Rand(year.SiteCeiling), Plain(year.SeniorAge)}, periodCeiling);
    else
        working.add(WorkingSection::Tax, {"SITE ceiling of the period", "SITE-plafon van die tydperk"},
                    {"{} days × {} ÷ {} (the SITE ceiling of a year under age {}, for the period's days)",
                     "{} dae × {} ÷ {} (die SITE-plafon van 'n jaar onder {} jaar, vir die tydperk se dae)"},
                    {Plain(days), Rand(year.SiteCeiling), Plain(year.DaysInYear), Plain(year.SeniorAge)}, periodCeiling);
    // With a travel allowance or commissions only the tax on the salary counts towards SITE.
    const WorkingText split =
        bonusTax == 0
            ? FormatRule(salaryOnly ? Words{"the tax on the salary up to the SITE ceiling of the period {}, at most the total tax",
                                            "die belasting op die salaris tot die SITE-plafon van die tydperk {}, hoogstens die totale belasting"}
                                    : Words{"the tax up to the SITE ceiling of the period {}, at most the total tax",
                                            "die belasting tot die SITE-plafon van die tydperk {}, hoogstens die totale belasting"},
                         {Rand(periodCeiling)})
            : FormatRule(salaryOnly ? Words{"the tax on the salary up to the SITE ceiling of the period {}, and the tax on the bonus {} "
                                            "too while the year's tax is not above {}; at most the total tax",
                                            "die belasting op die salaris tot die SITE-plafon van die tydperk {}, en die belasting op die "
                                            "bonus {} ook solank die jaar se belasting nie bo {} is nie; hoogstens die totale belasting"}
                                    : Words{"the tax up to the SITE ceiling of the period {}, and the tax on the bonus {} too while the "
                                            "year's tax is not above {}; at most the total tax",
                                            "die belasting tot die SITE-plafon van die tydperk {}, en die belasting op die bonus {} ook "
                                            "solank die jaar se belasting nie bo {} is nie; hoogstens die totale belasting"},
                         {Rand(periodCeiling), Rand(bonusTax), Rand(year.SiteCeiling)});
    working.resultProse({"SITE", "SITE"}, split, site, "SITE", 2);
}

}  // namespace

void CalcAnnualTax(const TaxYear& year, AnnualValues& values, Working* working)
{
    const PayPeriodInputs& in = values.In;
    values.Site = 0;
    values.Paye = 0;
    values.Total = 0;

    const double medical = MedicalCounted(year, in.Age, in.Medical);
    const double rebate = RebateForAge(year, in.Age);
    const double days = values.EndDate - values.StartDate + 1;
    const bool fullYear = days >= year.DaysInYear;
    const auto grossedUp = [&](double amount) { return fullYear ? amount : amount * year.DaysInYear / days; };
    const double ceiling = IsSenior(year, in.Age) ? 0 : year.SiteCeiling;

    const double bonus = in.Bonus;
    // (Y + B) − B, not Y: in doubles the round trip can differ from Y, and the figures are defined on it.
    double taxWith = 0;
    double taxWithout = 0;
    double siteBase = 0;
    if (in.TravelAllowance + in.Commissions > 0) {
        const double taxSal = FlooredAtZero(CalcIncomeTax(year, grossedUp(in.Salary - medical - in.Pension - in.RetirementAnnuity)) - rebate);
        siteBase = taxSal >= ceiling ? ceiling : taxSal;
        const double yearly = grossedUp(in.TravelAllowance * year.TravelTaxableShare + in.Salary + in.Commissions - medical - in.Pension
                                        - in.RetirementAnnuity);
        // With a travel allowance or commissions both yearly taxes are rounded down to the rand.
        taxWith = FlooredAtZero(RoundedDown(CalcIncomeTax(year, yearly + bonus) - rebate, 0));
        taxWithout = FlooredAtZero(RoundedDown(CalcIncomeTax(year, (yearly + bonus) - bonus) - rebate, 0));
        if (working) {
            RecordMedicalSetAside(*working, year, in.Age, in.Medical);
            const double salaryYear = grossedUp(in.Salary - medical - in.Pension - in.RetirementAnnuity);
            working->add(WorkingSection::Income, {"Yearly salary, for SITE", "Jaarlikse salaris, vir SITE"},
                         YearlyRule(year, SalaryTerms(in, medical), fullYear, days), salaryYear);
            RecordIncomeTax(*working, year, {"Tax on the salary before rebates", "Belasting op die salaris voor kortings"}, salaryYear,
                            CalcIncomeTax(year, salaryYear));
            RecordRebate(*working, year, in.Age, rebate);
            if (IsSenior(year, in.Age))
                working->addProse(WorkingSection::Tax, {"Tax on the salary, SITE part", "Belasting op die salaris, SITE-deel"},
                                  FormatRule({"none: from age {} there is no SITE ceiling", "geen: vanaf {} jaar is daar geen SITE-plafon nie"},
                                             {Plain(year.SeniorAge)}),
                                  siteBase);
            else
                working->add(WorkingSection::Tax, {"Tax on the salary, SITE part", "Belasting op die salaris, SITE-deel"},
                             {"{} − {}, not below 0, at most the SITE ceiling {}", "{} − {}, nie onder 0 nie, hoogstens die SITE-plafon {}"},
                             {Rand(CalcIncomeTax(year, salaryYear)), Rand(rebate), Rand(ceiling)}, siteBase);
            working->add(WorkingSection::Income, {"Yearly taxable income", "Jaarlikse belasbare inkomste"},
                         YearlyRule(year, SalaryTerms(in, medical).plus(Rand(in.Commissions)).plus(Rand(in.TravelAllowance * year.TravelTaxableShare)),
                                    fullYear, days),
                         yearly);
            RecordIncomeTax(*working, year, {"Yearly tax before rebates", "Jaarlikse belasting voor kortings"}, yearly,
                            CalcIncomeTax(year, yearly));
            working->add(WorkingSection::Tax, {"Yearly tax after rebates", "Jaarlikse belasting na kortings"},
                         {"{} − {}, down to the rand, not below 0", "{} − {}, afgerond na die rand onder, nie onder 0 nie"},
                         {Rand(CalcIncomeTax(year, yearly)), Rand(rebate)}, taxWithout);
            if (bonus != 0) {
                RecordIncomeTax(*working, year, {"Yearly tax with the bonus", "Jaarlikse belasting met die bonus"}, yearly + bonus,
                                CalcIncomeTax(year, yearly + bonus));
                working->add(WorkingSection::Tax, {"Yearly tax with the bonus after rebates", "Jaarlikse belasting met die bonus na kortings"},
                             {"{} − {}, down to the rand, not below 0", "{} − {}, afgerond na die rand onder, nie onder 0 nie"},
                             {Rand(CalcIncomeTax(year, yearly + bonus)), Rand(rebate)}, taxWith);
            }
        }
    } else {
        const double yearly = grossedUp(in.Salary - medical - in.Pension - in.RetirementAnnuity);
        taxWith = FlooredAtZero(CalcIncomeTax(year, yearly + bonus) - rebate);
        taxWithout = FlooredAtZero(CalcIncomeTax(year, (yearly + bonus) - bonus) - rebate);
        siteBase = taxWithout;
        if (working) {
            RecordMedicalSetAside(*working, year, in.Age, in.Medical);
            working->add(WorkingSection::Income, {"Yearly taxable income", "Jaarlikse belasbare inkomste"},
                         YearlyRule(year, SalaryTerms(in, medical), fullYear, days), yearly);
            RecordIncomeTax(*working, year, {"Yearly tax before rebates", "Jaarlikse belasting voor kortings"}, yearly,
                            CalcIncomeTax(year, yearly));
            RecordRebate(*working, year, in.Age, rebate);
            working->add(WorkingSection::Tax, {"Yearly tax after rebates", "Jaarlikse belasting na kortings"},
                         {"{} − {}, not below 0", "{} − {}, nie onder 0 nie"}, {Rand(CalcIncomeTax(year, yearly)), Rand(rebate)}, taxWithout);
            if (bonus != 0) {
                RecordIncomeTax(*working, year, {"Yearly tax with the bonus", "Jaarlikse belasting met die bonus"}, yearly + bonus,
                                CalcIncomeTax(year, yearly + bonus));
                working->add(WorkingSection::Tax, {"Yearly tax with the bonus after rebates", "Jaarlikse belasting met die bonus na kortings"},
                             {"{} − {}, not below 0", "{} − {}, nie onder 0 nie"},
                             {Rand(CalcIncomeTax(year, yearly + bonus)), Rand(rebate)}, taxWith);
            }
        }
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
        total = days * total / year.DaysInYear + bonusTax;
        site = days * site / year.DaysInYear;
        paye = days * paye / year.DaysInYear;
        siteLimit = days * ceiling / year.DaysInYear + bonusTax;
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
    if (!working)
        return;
    if (bonus != 0)
        working->add(WorkingSection::Tax, {"Tax on the annual payment (bonus)", "Belasting op die jaarlikse betaling (bonus)"},
                     {"{} − {}", "{} − {}"}, {Rand(taxWith), Rand(taxWithout)}, bonusTax);
    if (fullYear)
        working->result({"Total tax", "Totale belasting"},
                        RuleSum(Rand(taxWithout)).plus(Rand(bonusTax)).then({", not below 0", ", nie onder 0 nie"}).text(), values.Total,
                        "Total", 2);
    else
        working->result({"Total tax", "Totale belasting"},
                        RuleSum(Rand(taxWithout))
                            .then({" × {} days ÷ {}", " × {} dae ÷ {}"}, {Plain(days), Plain(year.DaysInYear)})
                            .plus(Rand(bonusTax))
                            .then({", not below 0", ", nie onder 0 nie"})
                            .text(),
                        values.Total, "Total", 2);
    RecordSite(*working, year, in.Age, fullYear, days, bonusTax, in.TravelAllowance + in.Commissions > 0, values.Site);
    working->result({"PAYE", "LBS"}, {"{} − {}", "{} − {}"}, {Rand(values.Total), Rand(values.Site)}, values.Paye, "PAYE", 2);
}
