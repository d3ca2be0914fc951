// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackageWorking.h"

#include "PackageRules.h"
#include "taxyear/TaxWorking.h"

namespace PackageWorking {

namespace {

// Turns the steps of a salary package calculation into a readable working, in English and
// Afrikaans. The amounts arrive already computed: the functions put the figures into a rule's {}
// places and file the rule beside its amount, so a rule's wording has to follow the formula its
// caller used. Intermediate steps go to a section through add, and amounts that are outputs go
// through result or resultProse under the output's name. The period decides whether a rule shows a
// yearly figure as it is or scaled by MonthsInYear. RecordTax has to come before
// RecordTaxDeducted, whose text points back to it.
bool Monthly(PackagePeriod period)
{
    return period == PackagePeriod::Monthly;
}

}  // namespace

// carBenefit and cap are recorded as handed, for the same period as `period`; only the sum of the
// two medical contributions is worked out here.
void RecordBenefits(Working& working, const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period, double carBenefit, double cap)
{
    // Without a car there is no step. The annual rule multiplies by MonthsInYear because
    // CarBenefitRate is a rate per month: at 2% a car of 100000 gives 2000 a month, or 24000 over
    // 12 months.
    if (values.CarValue != 0) {
        if (Monthly(period))
            working.add(WorkingSection::Income, {"Company car benefit", "Maatskappymotor se voordeel"}, {"{} of {}", "{} van {}"},
                        {PercentOf(year.CarBenefitRate), Rand(values.CarValue)}, carBenefit);
        else
            working.add(WorkingSection::Income, {"Company car benefit", "Maatskappymotor se voordeel"}, {"{} of {} × {}", "{} van {} × {}"},
                        {PercentOf(year.CarBenefitRate), Rand(values.CarValue), Plain(year.MonthsInYear)}, carBenefit);
    }
    // With no contributions the cap, the contributions and the excess are all left out. A step
    // added further down is skipped with them.
    if (values.MedAidEmployee + values.MedAidEmployer == 0)
        return;
    // The caps per member are monthly, so only the annual rule has the last factor. With caps of
    // 700 and 400, two main members and one other beneficiary give 2 × 700 + 1 × 400 = 1800 a
    // month, and 21600 over 12 months.
    const WorkingText capRule = Monthly(period) ? FormatRule({"{} × {} for main members + {} × {} for other beneficiaries",
                                                              "{} × {} vir hooflede + {} × {} vir ander begunstigdes"},
                                                             {Plain(values.MainMembers), Rand(year.MedCapMain), Plain(values.ExtraMembers),
                                                              Rand(year.MedCapExtra)})
                                                : FormatRule({"({} × {} for main members + {} × {} for other beneficiaries) × {}",
                                                              "({} × {} vir hooflede + {} × {} vir ander begunstigdes) × {}"},
                                                             {Plain(values.MainMembers), Rand(year.MedCapMain), Plain(values.ExtraMembers),
                                                              Rand(year.MedCapExtra), Plain(year.MonthsInYear)});
    working.add(WorkingSection::Deductions, {"Medical aid cap", "Mediese fonds se perk"}, capRule, cap);
    working.add(WorkingSection::Deductions, {"Medical aid contributions", "Mediese fondsbydraes"},
                RuleSum(Rand(values.MedAidEmployee)).plus(Rand(values.MedAidEmployer)).text(), values.MedAidEmployee + values.MedAidEmployer);
    const double contributions = values.MedAidEmployee + values.MedAidEmployer;
    const Words excessWhat{"Medical aid above the cap (taxed)", "Mediese fonds bo die perk (belas)"};
    // Only the wording is chosen here; the amount is MedExcess in both branches. Contributions of
    // 2500 against a cap of 1800 read as 2500 − 1800, and contributions equal to the cap take this
    // branch too.
    if (contributions >= cap)
        working.add(WorkingSection::Deductions, excessWhat, RuleSum(Rand(contributions)).minus(Rand(cap)).text(), values.MedExcess);
    else
        working.add(WorkingSection::Deductions, excessWhat,
                    {"{} (all of them, as they are below the cap {})", "{} (almal, want hulle is onder die perk {})"},
                    {Rand(contributions), Rand(cap)}, values.MedExcess);
}

// The rates are shown as percentages of `salary`, so it has to be the salary the amounts were
// computed on. The last column holds output names, which must stay the same as those in
// PackageOutputs.
void RecordFunds(Working& working, const SalaryPackageValues& values, double salary)
{
    const struct {
        Words what;
        double rate;
        double amount;
        const char* output;
    } funds[] = {
        {{"Pension fund, employee", "Pensioenfonds, werknemer"}, values.PensionRate, values.PensionDeducted, "PensionDeducted"},
        {{"Pension fund, employer", "Pensioenfonds, werkgewer"}, values.EmployerPensionRate, values.EmployerPension, "EmployerPension"},
        {{"Provident fund, employee", "Voorsorgfonds, werknemer"}, values.ProvidentRate, values.ProvidentDeducted, "ProvidentDeducted"},
        {{"Provident fund, employer", "Voorsorgfonds, werkgewer"}, values.EmployerProvidentRate, values.EmployerProvident, "EmployerProvident"},
    };
    // A fund with a rate of 0 gets no entry, even though its amount is still among the outputs.
    for (const auto& fund : funds)
        if (fund.rate != 0)
            working.result(fund.what, {"{} of {}", "{} van {}"}, {Percent(fund.rate), Rand(salary)}, fund.amount, fund.output, 2);
}

namespace {

// A limit below 0 allows nothing: its rule says so.
WorkingText LimitRule(WorkingText rule, double limit)
{
    // The rule came in by value, so the note is added to this copy only. A limit of exactly 0 gets
    // no note.
    if (limit < 0)
        Append(rule, {" (below 0: this limit allows nothing)", " (onder 0: hierdie perk laat niks toe nie)"});
    return rule;
}

}  // namespace

// The limits in `f` are for the period, while the year's RaLimitA and RaLimitB are yearly; the
// monthly rules show the conversion. limitCTerms is a reference inside the struct, so the text it
// refers to has to live until this call ends.
void RecordRaLimits(Working& working, const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period, const RaLimitFigures& f)
{
    const WorkingSection section = WorkingSection::Deductions;
    if (Monthly(period)) {
        // PensionDeducted is one month's amount, so it is brought to a year before it is taken
        // off, and the difference is then divided back. With a yearly limit of 1800 and a pension
        // of 100 the rule reads (1800 − 100 × 12) ÷ 12 = 50. A pension of 200 gives −50, and
        // LimitRule adds its note.
        working.add(section, {"R/A limit A", "L/A-perk A"},
                    LimitRule(FormatRule({"({} − {} × {}) ÷ {}", "({} − {} × {}) ÷ {}"}, {Rand(year.RaLimitA), Rand(values.PensionDeducted),
                                                                                          Plain(year.MonthsInYear), Plain(year.MonthsInYear)}),
                              f.limitA),
                    f.limitA);
        working.add(section, {"R/A limit B", "L/A-perk B"}, {"{} ÷ {}", "{} ÷ {}"}, {Rand(year.RaLimitB), Plain(year.MonthsInYear)}, f.limitB);
    } else {
        working.add(section, {"R/A limit A", "L/A-perk A"},
                    LimitRule(FormatRule({"{} − {}", "{} − {}"}, {Rand(year.RaLimitA), Rand(values.PensionDeducted)}), f.limitA), f.limitA);
        working.add(section, {"R/A limit B", "L/A-perk B"}, {"{}", "{}"}, {Rand(year.RaLimitB)}, f.limitB);
    }
    // The terms of this income come ready-made from the caller. The step stands before limit C
    // because that rule takes its percentage of limitCBase.
    working.add(section, {"Income outside a retirement fund", "Inkomste buite 'n uittreefonds"}, f.limitCTerms, f.limitCBase);
    working.add(section, {"R/A limit C", "L/A-perk C"},
                LimitRule(FormatRule({"{} of {}", "{} van {}"}, {PercentOf(year.RaLimitRate), Rand(f.limitCBase)}), f.limitC), f.limitC);
    // Worked out again only to choose and fill the wording below; the amount recorded is
    // values.RaDeduction.
    const double greatest = PackageRules::Greatest(f.limitA, f.limitB, f.limitC);
    // The directive is tested first because the limits do not apply under it. Otherwise, with
    // limits allowing 600, 900 typed or 500 typed and kept gives the "at most" rule. If 500 was
    // typed but 450 is left, these limits cannot explain the cut, so the last branch says that a
    // lower salary's limit made it.
    if (values.TaxDirective)
        working.result({"R/A deduction allowed", "L/A-aftrekking toegelaat"},
                       {"{} as typed (a tax directive allows it)", "{} soos ingetik ('n belastingvoorskrif laat dit toe)"},
                       {Rand(f.raTyped)}, values.RaDeduction, "RaDeductionAllowed", 2);
    else if (f.raTyped > greatest || values.RaDeduction == f.raTyped)
        working.result({"R/A deduction allowed", "L/A-aftrekking toegelaat"},
                       {"{} typed, at most {} (the greatest of limits A, B and C)", "{} ingetik, hoogstens {} (die grootste van perke A, B en C)"},
                       {Rand(f.raTyped), Rand(greatest)}, values.RaDeduction, "RaDeductionAllowed", 2);
    else
        working.resultProse({"R/A deduction allowed", "L/A-aftrekking toegelaat"},
                            FormatRule({"{} typed, as a lower salary's limit cut it: {}", "{} ingetik, soos 'n laer salaris se perk dit beperk het: {}"},
                                       {Rand(f.raTyped), Rand(values.RaDeduction)}),
                            values.RaDeduction, "RaDeductionAllowed", 2);
}

// The steps go in the order they are worked: taxable amount, tax, rebate, then the tax of the
// period. periodTaxable is used only for a monthly period; an annual one starts at yearTaxable.
void RecordTax(Working& working, const TaxYear& year, long double periodTaxable, double yearTaxable, double taxBefore, double rebate,
               int age, double tax, PackagePeriod period)
{
    // The product can be negative while the amount is not: −500 × 12 is shown beside a yearTaxable
    // of 0, which "not below 0" explains.
    if (Monthly(period))
        working.add(WorkingSection::Income, {"Yearly taxable amount", "Jaarlikse belasbare bedrag"},
                    {"{} × {}, not below 0", "{} × {}, nie onder 0 nie"},
                    {Rand(static_cast<double>(periodTaxable)), Plain(year.MonthsInYear)}, yearTaxable);
    RecordIncomeTax(working, year, {"Yearly tax before rebates", "Jaarlikse belasting voor kortings"}, yearTaxable, taxBefore);
    RecordRebate(working, year, age, rebate);
    // The tax and the rebate are yearly, so only the monthly rule divides. A tax of 21600 less a
    // rebate of 6000 gives 15600 for the year, or 1300 for one of 12 months.
    if (Monthly(period))
        working.add(WorkingSection::Tax, {"Tax for the month", "Belasting vir die maand"},
                    {"({} − {}) ÷ {}, not below 0", "({} − {}) ÷ {}, nie onder 0 nie"},
                    {Rand(taxBefore), Rand(rebate), Plain(year.MonthsInYear)}, tax);
    else
        working.add(WorkingSection::Tax, {"Tax for the year", "Belasting vir die jaar"},
                    {"{} − {}, not below 0", "{} − {}, nie onder 0 nie"}, {Rand(taxBefore), Rand(rebate)}, tax);
}

// "As worked above" refers to the last step of RecordTax, so that has to be in the working first.
void RecordTaxDeducted(Working& working, double tax)
{
    working.result({"Tax deduction", "Belastingaftrekking"}, {"{} as worked above", "{} soos hierbo bereken"}, {Rand(tax)}, tax, "TaxDeducted", 2);
}

// The age in both sentences comes from the year's SeniorAge, so the text follows the year handed
// in. `typed` is the amount before it was set to 0.
void RecordMedicalDeductionsSetAside(Working& working, const TaxYear& year, double typed)
{
    const std::string english = "not taken into account under " + std::to_string(year.SeniorAge)
                                + ": set to 0 (deducted only from that age), so they leave the tax as it is";
    const std::string afrikaans = "nie in ag geneem onder " + std::to_string(year.SeniorAge)
                                  + " nie: op 0 gestel (eers vanaf daardie ouderdom afgetrek), dus laat hulle die belasting soos dit is";
    // The c_str() pointers lead into the two local strings, which is why those are named variables
    // that last beyond the call and not temporaries made earlier.
    RecordSetAside(working, WorkingSection::Deductions, {"Medical deductions", "Mediese aftrekkings"}, Rand(typed),
                   {english.c_str(), afrikaans.c_str()});
}

}  // namespace PackageWorking
