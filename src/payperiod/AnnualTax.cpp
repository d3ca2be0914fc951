// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnnualTax.h"

#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"
#include "taxyear/TaxWorking.h"
#include "taxyear/Working.h"

// The annual tax is a sequence of named figures, each worked out from the ones before it and
// recording its own step of the working, in the order the working shows them.

namespace {

// The days of the period and how an amount of it is made yearly.
struct Period {
    double days = 0;
    bool fullYear = false;
    double yearDays = 0;
    // Multiplied first, then divided: the figures are defined on that order.
    double yearly(double amount) const { return fullYear ? amount : amount * yearDays / days; }
};

Period PeriodOf(const TaxYear& year, const AnnualValues& values)
{
    const double days = values.EndDate - values.StartDate + 1;
    return {days, days >= year.DaysInYear, year.DaysInYear};
}

// The yearly SITE ceiling of the employee's age: none from the senior age.
double SiteCeilingOfAge(const TaxYear& year, int age)
{
    return IsSenior(year, age) ? 0 : year.SiteCeiling;
}

// The medical aid contributions the tax counts: only from the senior age.
double MedicalAidCounted(const TaxYear& year, const PayPeriodInputs& in, Working* working)
{
    if (working)
        RecordMedicalSetAside(*working, year, in.Age, in.Medical);
    return MedicalCounted(year, in.Age, in.Medical);
}

// The salary less the contributions that come off it, term by term as the working states them.
template <typename Sum>
Sum SalaryTerms(const PayPeriodInputs& in, double medical)
{
    Sum sum(Rand(in.Salary));
    sum.minus(Rand(medical)).minus(Rand(in.Pension)).minus(Rand(in.RetirementAnnuity));
    return sum;
}

// An amount of the period made yearly, its terms bracketed.
WorkingText YearlyRule(const TaxYear& year, RuleSum sum, const Period& period)
{
    if (!period.fullYear)
        sum.bracketed().then({" × {} ÷ {} days", " × {} ÷ {} dae"}, {Plain(year.DaysInYear), Plain(period.days)});
    return sum.text();
}

// The salary alone made yearly: with a travel allowance or commissions only its tax counts towards SITE.
double YearlySalaryForSite(const TaxYear& year, const PayPeriodInputs& in, double medical, const Period& period, Working* working)
{
    const double salary = period.yearly(SalaryTerms<PlainSum<double>>(in, medical).value());
    if (working)
        working->add(WorkingSection::Income, {"Yearly salary, for SITE", "Jaarlikse salaris, vir SITE"},
                     YearlyRule(year, SalaryTerms<RuleSum>(in, medical), period), salary);
    return salary;
}

constexpr Words YearlyTaxableIncomeWhat{"Yearly taxable income", "Jaarlikse belasbare inkomste"};

// The yearly taxable income of a salary alone.
double YearlyTaxableSalary(const TaxYear& year, const PayPeriodInputs& in, double medical, const Period& period, Working* working)
{
    const double yearly = period.yearly(SalaryTerms<PlainSum<double>>(in, medical).value());
    if (working)
        working->add(WorkingSection::Income, YearlyTaxableIncomeWhat, YearlyRule(year, SalaryTerms<RuleSum>(in, medical), period), yearly);
    return yearly;
}

// The yearly taxable income with the commissions and the taxed share of the travel allowance.
// The figure adds the terms in the order they are defined in (the travel allowance's share
// first), the working states the salary's terms first: the same six terms, but added in another
// order the doubles can differ in the last bits, which the six decimals of a step can show.
double YearlyTaxableIncome(const TaxYear& year, const PayPeriodInputs& in, double medical, const Period& period, Working* working)
{
    const double travel = in.TravelAllowance * year.TravelTaxableShare;
    const double yearly = period.yearly(travel + in.Salary + in.Commissions - medical - in.Pension - in.RetirementAnnuity);
    if (working)
        working->add(WorkingSection::Income, YearlyTaxableIncomeWhat,
                     YearlyRule(year, SalaryTerms<RuleSum>(in, medical).plus(Rand(in.Commissions)).plus(Rand(travel)), period), yearly);
    return yearly;
}

// The tax of a yearly taxable amount's band, before any rebate.
double TaxBeforeRebates(const TaxYear& year, Words what, double taxable, Working* working)
{
    const double tax = CalcIncomeTax(year, taxable);
    if (working)
        RecordIncomeTax(*working, year, what, taxable, tax);
    return tax;
}

double Rebates(const TaxYear& year, int age, Working* working)
{
    const double rebate = RebateForAge(year, age);
    if (working)
        RecordRebate(*working, year, age, rebate);
    return rebate;
}

// The part of the tax on the salary alone that can be SITE: at most the year's SITE ceiling.
double SalaryTaxSitePart(const TaxYear& year, int age, double taxOnSalary, double rebate, Working* working)
{
    const double ceiling = SiteCeilingOfAge(year, age);
    const double afterRebates = FlooredAtZero(taxOnSalary - rebate);
    const double sitePart = afterRebates >= ceiling ? ceiling : afterRebates;
    if (!working)
        return sitePart;
    constexpr Words what{"Tax on the salary, SITE part", "Belasting op die salaris, SITE-deel"};
    if (IsSenior(year, age))
        working->addProse(WorkingSection::Tax, what,
                          FormatRule({"none: from age {} there is no SITE ceiling", "geen: vanaf {} jaar is daar geen SITE-plafon nie"},
                                     {Plain(year.SeniorAge)}),
                          sitePart);
    else
        working->add(WorkingSection::Tax, what,
                     {"{} − {}, not below 0, at most the SITE ceiling {}", "{} − {}, nie onder 0 nie, hoogstens die SITE-plafon {}"},
                     {Rand(taxOnSalary), Rand(rebate), Rand(ceiling)}, sitePart);
    return sitePart;
}

// With a travel allowance or commissions the year's taxes are rounded down to the rand.
enum class YearTaxRounding { None, DownToRand };

double AfterRebates(double taxBeforeRebates, double rebate, YearTaxRounding rounding)
{
    const double tax = taxBeforeRebates - rebate;
    return FlooredAtZero(rounding == YearTaxRounding::DownToRand ? RoundedDown(tax, 0) : tax);
}

Words AfterRebatesRule(YearTaxRounding rounding)
{
    return rounding == YearTaxRounding::DownToRand
               ? Words{"{} − {}, down to the rand, not below 0", "{} − {}, afgerond na die rand onder, nie onder 0 nie"}
               : Words{"{} − {}, not below 0", "{} − {}, nie onder 0 nie"};
}

// The year's tax without the bonus, after the rebates. It is worked out on (Y + B) − B, not Y:
// in doubles the round trip can differ from Y, and the figures are defined on it; the working
// states the tax on Y (`taxBeforeRebates`), the same to far below the cent.
double YearlyTaxAfterRebates(const TaxYear& year, double yearly, double bonus, double taxBeforeRebates, double rebate,
                             YearTaxRounding rounding, Working* working)
{
    const double tax = AfterRebates(CalcIncomeTax(year, (yearly + bonus) - bonus), rebate, rounding);
    if (working)
        working->add(WorkingSection::Tax, {"Yearly tax after rebates", "Jaarlikse belasting na kortings"}, AfterRebatesRule(rounding),
                     {Rand(taxBeforeRebates), Rand(rebate)}, tax);
    return tax;
}

// The year's tax with the bonus on top of the yearly income (the bonus is never made yearly),
// after the rebates. Its steps are shown only when there is a bonus.
double YearlyTaxWithBonus(const TaxYear& year, double yearly, double bonus, double rebate, YearTaxRounding rounding, Working* working)
{
    Working* const shown = bonus != 0 ? working : nullptr;
    const double taxBeforeRebates = TaxBeforeRebates(year, {"Yearly tax with the bonus", "Jaarlikse belasting met die bonus"},
                                                     yearly + bonus, shown);
    const double tax = AfterRebates(taxBeforeRebates, rebate, rounding);
    if (shown)
        shown->add(WorkingSection::Tax, {"Yearly tax with the bonus after rebates", "Jaarlikse belasting met die bonus na kortings"},
                   AfterRebatesRule(rounding), {Rand(taxBeforeRebates), Rand(rebate)}, tax);
    return tax;
}

constexpr Words YearlyTaxWhat{"Yearly tax before rebates", "Jaarlikse belasting voor kortings"};

// The year's taxes with and without the bonus, and the part of the tax that can be SITE before
// the bonus's.
struct YearlyTaxes {
    double withBonus = 0;
    double withoutBonus = 0;
    double sitePart = 0;
    bool sitePartOfSalaryAlone = false;
};

// With a travel allowance or commissions only the tax on the salary counts towards SITE.
YearlyTaxes TaxesWithTravelOrCommissions(const TaxYear& year, const PayPeriodInputs& in, double medical, const Period& period, Working* working)
{
    const double salary = YearlySalaryForSite(year, in, medical, period, working);
    const double taxOnSalary = TaxBeforeRebates(year, {"Tax on the salary before rebates", "Belasting op die salaris voor kortings"},
                                                salary, working);
    const double rebate = Rebates(year, in.Age, working);
    const double sitePart = SalaryTaxSitePart(year, in.Age, taxOnSalary, rebate, working);
    const double yearly = YearlyTaxableIncome(year, in, medical, period, working);
    const double taxBeforeRebates = TaxBeforeRebates(year, YearlyTaxWhat, yearly, working);
    const double without = YearlyTaxAfterRebates(year, yearly, in.Bonus, taxBeforeRebates, rebate, YearTaxRounding::DownToRand, working);
    const double with = YearlyTaxWithBonus(year, yearly, in.Bonus, rebate, YearTaxRounding::DownToRand, working);
    return {with, without, sitePart, true};
}

// The salary alone: all of its tax can be SITE.
YearlyTaxes TaxesOnSalary(const TaxYear& year, const PayPeriodInputs& in, double medical, const Period& period, Working* working)
{
    const double yearly = YearlyTaxableSalary(year, in, medical, period, working);
    const double taxBeforeRebates = TaxBeforeRebates(year, YearlyTaxWhat, yearly, working);
    const double rebate = Rebates(year, in.Age, working);
    const double without = YearlyTaxAfterRebates(year, yearly, in.Bonus, taxBeforeRebates, rebate, YearTaxRounding::None, working);
    const double with = YearlyTaxWithBonus(year, yearly, in.Bonus, rebate, YearTaxRounding::None, working);
    return {with, without, without, false};
}

double TaxOnBonus(const YearlyTaxes& taxes, double bonus, Working* working)
{
    const double tax = taxes.withBonus - taxes.withoutBonus;
    if (working && bonus != 0)
        working->add(WorkingSection::Tax, {"Tax on the annual payment (bonus)", "Belasting op die jaarlikse betaling (bonus)"},
                     {"{} − {}", "{} − {}"}, {Rand(taxes.withBonus), Rand(taxes.withoutBonus)}, tax);
    return tax;
}

// The year's tax with the bonus's on top (K), term by term.
template <typename Sum>
Sum YearTax(double taxWithoutBonus, double bonusTax)
{
    Sum sum(Rand(taxWithoutBonus));
    sum.plus(Rand(bonusTax));
    return sum;
}

constexpr Words NotBelowZero{", not below 0", ", nie onder 0 nie"};

// The tax of the period. The bonus is paid whole in this period: only the rest is scaled to
// the period's days.
double TotalTax(const TaxYear& year, const Period& period, double taxWithoutBonus, double bonusTax, Working* working)
{
    constexpr Words what{"Total tax", "Totale belasting"};
    if (period.fullYear) {
        if (!working)
            return FlooredAtZero(YearTax<PlainSum<double>>(taxWithoutBonus, bonusTax).value());
        auto sum = YearTax<StatedSum<double>>(taxWithoutBonus, bonusTax);
        const double total = FlooredAtZero(sum.value());
        working->result(what, sum.then(NotBelowZero).text(), total, "Total", 2);
        return total;
    }
    const double total = FlooredAtZero(period.days * taxWithoutBonus / year.DaysInYear + bonusTax);
    if (working)
        working->result(what,
                        RuleSum(Rand(taxWithoutBonus))
                            .then({" × {} days ÷ {}", " × {} dae ÷ {}"}, {Plain(period.days), Plain(year.DaysInYear)})
                            .plus(Rand(bonusTax))
                            .then(NotBelowZero)
                            .text(),
                        total, "Total", 2);
    return total;
}

// The SITE ceiling of the period: the year's under the senior age, for the period's days.
double PeriodSiteCeiling(const TaxYear& year, int age, const Period& period, Working* working)
{
    const double ceiling = SiteCeilingOfAge(year, age);
    const double periodCeiling = period.fullYear ? ceiling : period.days * ceiling / year.DaysInYear;
    if (!working || IsSenior(year, age))
        return periodCeiling;
    constexpr Words what{"SITE ceiling of the period", "SITE-plafon van die tydperk"};
    if (period.fullYear)
        working->add(WorkingSection::Tax, what, {"{} (the SITE ceiling of a year under age {})", "{} (die SITE-plafon van 'n jaar onder {} jaar)"},
                     {Rand(year.SiteCeiling), Plain(year.SeniorAge)}, periodCeiling);
    else
        working->add(WorkingSection::Tax, what,
                     {"{} days × {} ÷ {} (the SITE ceiling of a year under age {}, for the period's days)",
                      "{} dae × {} ÷ {} (die SITE-plafon van 'n jaar onder {} jaar, vir die tydperk se dae)"},
                     {Plain(period.days), Rand(year.SiteCeiling), Plain(year.DaysInYear), Plain(year.SeniorAge)}, periodCeiling);
    return periodCeiling;
}

// How the SITE result states the split between SITE and PAYE.
WorkingText SiteRule(const TaxYear& year, int age, double bonusTax, bool salaryOnly, double periodCeiling)
{
    if (IsSenior(year, age))
        return FormatRule({"none: from age {} there is no SITE ceiling, so all the tax is PAYE",
                           "geen: vanaf {} jaar is daar geen SITE-plafon nie, dus is al die belasting LBS"},
                          {Plain(year.SeniorAge)});
    if (bonusTax == 0)
        return FormatRule(salaryOnly ? Words{"the tax on the salary up to the SITE ceiling of the period {}, at most the total tax",
                                             "die belasting op die salaris tot die SITE-plafon van die tydperk {}, hoogstens die totale belasting"}
                                     : Words{"the tax up to the SITE ceiling of the period {}, at most the total tax",
                                             "die belasting tot die SITE-plafon van die tydperk {}, hoogstens die totale belasting"},
                          {Rand(periodCeiling)});
    return FormatRule(salaryOnly ? Words{"the tax on the salary up to the SITE ceiling of the period {}, and the tax on the bonus {} "
                                         "too while the year's tax is not above {}; at most the total tax",
                                         "die belasting op die salaris tot die SITE-plafon van die tydperk {}, en die belasting op die "
                                         "bonus {} ook solank die jaar se belasting nie bo {} is nie; hoogstens die totale belasting"}
                                 : Words{"the tax up to the SITE ceiling of the period {}, and the tax on the bonus {} too while the "
                                         "year's tax is not above {}; at most the total tax",
                                         "die belasting tot die SITE-plafon van die tydperk {}, en die belasting op die bonus {} ook "
                                         "solank die jaar se belasting nie bo {} is nie; hoogstens die totale belasting"},
                      {Rand(periodCeiling), Rand(bonusTax), Rand(year.SiteCeiling)});
}

// SITE is the part of the tax under the period's ceiling (the bonus tax on top): never more
// than the tax itself.
double Site(const TaxYear& year, int age, const Period& period, const YearlyTaxes& taxes, double bonusTax, double periodCeiling,
            double total, Working* working)
{
    const double ceiling = SiteCeilingOfAge(year, age);
    const double yearTax = YearTax<PlainSum<double>>(taxes.withoutBonus, bonusTax).value();
    double site = taxes.sitePart + bonusTax >= ceiling ? ceiling : taxes.sitePart;
    // The bonus tax is SITE while the year's tax stays under the ceiling; when it equals the
    // ceiling exactly, it is PAYE for a full year and SITE for a part year.
    if (period.fullYear) {
        if (yearTax < ceiling)
            site = site + bonusTax;
    } else {
        site = period.days * site / year.DaysInYear;
        if (yearTax <= ceiling)
            site = site + bonusTax;
    }
    site = FlooredAtZero(site);
    const double limit = periodCeiling + bonusTax;
    if (site > limit)
        site = limit;
    if (site > total)
        site = total;
    if (working)
        working->resultProse({"SITE", "SITE"}, SiteRule(year, age, bonusTax, taxes.sitePartOfSalaryAlone, periodCeiling), site, "SITE", 2);
    return site;
}

// PAYE is the rest of the tax, so SITE and PAYE always add up to the total.
double Paye(double total, double site, Working* working)
{
    const double paye = FlooredAtZero(total - site);
    if (working)
        working->result({"PAYE", "LBS"}, {"{} − {}", "{} − {}"}, {Rand(total), Rand(site)}, paye, "PAYE", 2);
    return paye;
}

}  // namespace

void CalcAnnualTax(const TaxYear& year, AnnualValues& values, Working* working)
{
    const PayPeriodInputs& in = values.In;
    const Period period = PeriodOf(year, values);
    const double medical = MedicalAidCounted(year, in, working);
    const YearlyTaxes taxes = in.TravelAllowance + in.Commissions > 0 ? TaxesWithTravelOrCommissions(year, in, medical, period, working)
                                                                      : TaxesOnSalary(year, in, medical, period, working);
    const double bonusTax = TaxOnBonus(taxes, in.Bonus, working);
    values.Total = TotalTax(year, period, taxes.withoutBonus, bonusTax, working);
    const double periodCeiling = PeriodSiteCeiling(year, in.Age, period, working);
    values.Site = Site(year, in.Age, period, taxes, bonusTax, periodCeiling, values.Total, working);
    values.Paye = Paye(values.Total, values.Site, working);
}
