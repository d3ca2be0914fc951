// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrossUp.h"

#include "GrossUpSearch.h"
#include "PackageRules.h"
#include "PackageWorking.h"
#include "taxyear/Working.h"

using namespace PackageRules;

// Works out once what stays the same for every salary the search tries, so that GrossUpPass need
// not repeat it. Part of it goes into the returned setup and part into values (MedDeductions,
// MedExcess, TaxFreeMed), so the passes must be given the same values object that was prepared
// here.
GrossUpSetup PrepareGrossUp(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period)
{
    GrossUpSetup setup;
    setup.period = period;
    values.GrossSearch = 0;
    setup.carBenefit = CarBenefit(year, values.CarValue, period);
    setup.underSeniorAge = UnderSeniorAge(year, values);
    setup.rebate = RebateForAge(year, values.Age);
    // Overwrites the typed amount. CalcGrossUp passes a copy, and so can still record the typed
    // amount from its own values.
    if (setup.underSeniorAge)
        values.MedDeductions = 0;

    const MedicalSplit medical = SplitMedical(values.MedAidEmployer + values.MedAidEmployee, MedicalCap(year, values, period));
    values.MedExcess = medical.excess;
    values.TaxFreeMed = medical.taxFree;
    setup.medAllowed = medical.allowed;

    // Must be read before the first pass, because GrossUpPass replaces RaDeduction with the limit
    // when the typed amount is too high.
    setup.raTyped = values.RaDeduction;
    setup.limitB = LimitB(year, period);
    setup.uifLimit = UifLimit(year, values, period);
    setup.fundMember = IsFundMember(values);
    return setup;
}

namespace {

using LD = long double;

// GrossUpPass and RaLimitAt both take the pension from here, so a limit asked for on its own
// agrees with the one a pass uses at that salary. A rate of zero or below gives 0; 7.5 on 10000
// gives 750.
double PensionAt(const SalaryPackageValues& values, double salary)
{
    return values.PensionRate > 0 ? static_cast<double>(LD(salary) * values.PensionRate / 100) : 0;
}

// The limits that are worked out again for each salary, and the greatest of all three. Limit B
// does not depend on the salary and stays in GrossUpSetup.
struct RaLimits {
    double limitA;
    double limitC;
    double limitCBase;  // the income limit C is taken on
    double limit;
};

// The income limit C is taken on.
template <typename Sum>
Sum LimitCBase(const SalaryPackageValues& values, const GrossUpSetup& setup, double salary)
{
    // Sum is PlainSum when only the figure is wanted and StatedSum when the rule's text is, so one
    // list of terms serves both.
    Sum sum(Rand(setup.carBenefit));
    sum.plus(Rand(values.TravelAllowance)).plus(Rand(values.OtherFringe)).plus(Rand(values.MedExcess)).plus(Rand(values.OtherTotal));
    // Without a fund the salary belongs to the base, so limit C moves with each salary tried: 3900
    // of other income and a salary of 10000 give 13900. For a fund member the base stays 3900
    // throughout the search.
    if (!setup.fundMember)
        sum.plus(Rand(salary)).then({" (no retirement fund: the salary too)", " (geen uittreefonds nie: ook die salaris)"});
    return sum;
}

// The pension is passed in rather than read from values, which may still hold the figure of an
// earlier pass. The limit is taken on the sum's total; limitCBase is kept for the working to show.
RaLimits RaLimitsAt(const TaxYear& year, const SalaryPackageValues& values, const GrossUpSetup& setup, double salary, double pension)
{
    RaLimits limits;
    limits.limitA = LimitA(year, pension, setup.period);
    const auto otherIncome = LimitCBase<PlainSum<LD>>(values, setup, salary);
    limits.limitCBase = otherIncome.value();
    limits.limitC = static_cast<double>(LD(year.RaLimitRate) * otherIncome.total());
    limits.limit = Greatest(limits.limitA, setup.limitB, limits.limitC);
    return limits;
}

// Reads amounts GrossUpPass has stored, so it must run after the tax and UIF are set. A salary of
// 10000 with an allowance of 2000, pension of 750, tax of 1800 and UIF of 100 gives 9350.
// RaDeduction is no term of its own; it acts through the tax.
template <typename Sum>
Sum TakeHome(const SalaryPackageValues& values)
{
    using Values = SalaryPackageValues;
    return SumOfAmounts<Sum>(values, &Values::GrossSearch,
                             {{&Values::TravelAllowance},
                              Less(&Values::PensionDeducted),
                              Less(&Values::MedDeductions),
                              Less(&Values::TaxDeducted),
                              Less(&Values::UifEmployee),
                              Less(&Values::ProvidentDeducted)});
}

// The steps of the pass up to its taxable amount; kept out of the pass, which the search runs
// many times without a working.
[[gnu::cold, gnu::noinline]] void RecordPass(Working& working, const TaxYear& year, const SalaryPackageValues& values,
                                             const GrossUpSetup& setup, const RaLimits& limits, double taxable)
{
    const double salary = values.GrossSearch;
    working.add(WorkingSection::Income, {"Gross salary", "Bruto salaris"}, {"{}", "{}"}, {Rand(salary)}, salary);
    // The cap is worked out again here because the setup keeps only the allowed amount, not the
    // cap.
    PackageWorking::RecordBenefits(working, year, values, setup.period, setup.carBenefit, MedicalCap(year, values, setup.period));
    PackageWorking::RecordFunds(working, values, salary);
    // The same terms as the limit's own figure, here stated.
    const auto otherIncome = LimitCBase<StatedSum<LD>>(values, setup, salary);
    PackageWorking::RecordRaLimits(working, year, values, setup.period,
                                   {limits.limitA, setup.limitB, limits.limitC, limits.limitCBase, otherIncome.text(), setup.raTyped});
    // The figure is summed in GrossUpPass in the order it is defined in (the car benefit first,
    // the medical terms after the deductions); the rule states the salary first. Summed in another
    // order, the figure can differ in its last bits, so the two keep their own orders.
    RuleSum taxableRule(Rand(salary));
    taxableRule.plus(Rand(setup.carBenefit))
        .plus(Rand(static_cast<double>(LD(year.TravelTaxableShare) * values.TravelAllowance)))
        .plus(Rand(values.OtherFringe))
        .plus(Rand(values.OtherTotal));
    // Mirrors the medical terms GrossUpPass adds under the same condition: shares of 500 and 1500
    // with 1600 allowed add 400.
    if (setup.underSeniorAge)
        taxableRule.plus(Rand(values.MedAidEmployee)).plus(Rand(values.MedAidEmployer)).minus(Rand(setup.medAllowed));
    taxableRule.minus(Rand(values.PensionDeducted)).minus(Rand(values.RaDeduction)).minus(Rand(values.MedDeductions));
    working.add(WorkingSection::Income, {"Taxable income of the period", "Belasbare inkomste van die tydperk"}, taxableRule.text(), taxable);
}

// Returns the take-home pay as well as recording it, so that a recorded pass hands back the sum of
// the same terms as an unrecorded one.
[[gnu::cold, gnu::noinline]] double RecordTakeHome(Working& working, const SalaryPackageValues& values)
{
    const auto takeHome = TakeHome<StatedSum<LD>>(values);
    working.result({"Take-home pay", "Netto salaris"}, takeHome.text(), takeHome.value(), "", 2);
    return takeHome.value();
}

}  // namespace

// Gives the limit for a trial salary without running a pass: values is const here, and GrossSearch
// is not consulted.
double RaLimitAt(const TaxYear& year, const SalaryPackageValues& values, const GrossUpSetup& setup, double salary)
{
    return RaLimitsAt(year, values, setup, salary, PensionAt(values, salary)).limit;
}

// Sums are formed in extended precision and stored as doubles.
double GrossUpPass(const TaxYear& year, SalaryPackageValues& values, const GrossUpSetup& setup, Working* working)
{
    // The salary to try is passed in through GrossSearch, which the caller sets before each pass.
    // The pass stores the deductions and costs for it in values and returns the take-home pay it
    // leads to.
    const double salary = values.GrossSearch;

    values.PensionDeducted = PensionAt(values, salary);
    values.EmployerPension = static_cast<double>(LD(values.EmployerPensionRate) / 100 * salary);
    values.ProvidentDeducted = values.ProvidentRate > 0 ? static_cast<double>(LD(salary) * values.ProvidentRate / 100) : 0;
    values.EmployerProvident = static_cast<double>(LD(values.EmployerProvidentRate) / 100 * salary);

    // Uses the pension stored just above, and must precede the taxable amount, which needs the
    // allowed RaDeduction.
    const RaLimits limits = RaLimitsAt(year, values, setup, salary, values.PensionDeducted);
    values.LimitA = limits.limitA;
    values.LimitC = limits.limitC;

    // The setup's typed amount is compared, not RaDeduction, which may already have been cut. With
    // 2000 typed, a pass whose limit is 1750 stores 1750; a later pass with a limit of 2300 leaves
    // that 1750 in place. The outcome of a pass can therefore depend on the passes run before it
    // on the same values.
    if (values.TaxDirective)
        values.RaDeduction = setup.raTyped;
    else if (setup.raTyped > limits.limit)
        values.RaDeduction = limits.limit;
    // else: the amount an earlier pass allowed (or the typed amount) stands

    LD income = LD(setup.carBenefit) + salary + LD(year.TravelTaxableShare) * values.TravelAllowance + values.OtherFringe + values.OtherTotal;
    // Taken from income before the medical terms join it, so those are added to both sums below.
    // With an income of 11500, a pension of 750 and RaDeduction of 1000 this is 9750; 400 of
    // medical excess makes it 10150 and the income 11900.
    LD taxable = income - values.PensionDeducted - values.RaDeduction - values.MedDeductions;
    if (setup.underSeniorAge) {
        taxable = taxable + values.MedAidEmployee + values.MedAidEmployer - setup.medAllowed;
        income = income + values.MedAidEmployee + values.MedAidEmployer - setup.medAllowed;
    }
    if (working)
        RecordPass(*working, year, values, setup, limits, static_cast<double>(taxable));
    values.TaxDeducted = TaxForPeriod(year, taxable, setup.rebate, setup.period, working, values.Age);
    if (working)
        PackageWorking::RecordTaxDeducted(*working, values.TaxDeducted);

    // After the medical terms, income is the remuneration for UIF, with no deductions taken off.
    // The third argument below does take off the pension and RaDeduction: 11900 - 1750 = 10150.
    const double remuneration = static_cast<double>(income);
    const UifAndLevy shares = UifAndSkillsLevy(remuneration, setup.uifLimit,
                                               static_cast<double>(LD(remuneration) - (LD(values.PensionDeducted) + values.RaDeduction)),
                                               values.EmployeeUifRate, values.EmployerUifRate, values.SkillsLevyRate, working);
    values.UifEmployee = shares.employeeUif;
    values.UifEmployer = shares.employerUif;
    values.SkillsLevy = shares.skillsLevy;

    if (working)
        return RecordTakeHome(*working, values);
    return TakeHome<PlainSum<LD>>(values).value();
}

// Returns nothing when the search may go ahead. Otherwise it sets CalcFailed along with the
// reason, before any salary is tried.
std::optional<GrossUpOutcome> RefuseGrossUp(SalaryPackageValues& values)
{
    // Cleared in the caller's values on every path, so a refused or failed run does not show the
    // tax-free amount of an earlier one.
    values.TaxFreeMed = 0;
    if (values.NetRequired == 0) {
        values.CalcFailed = true;
        return GrossUpOutcome::NoNetRequired;
    }
    // What is paid beside the salary, less the R/A deduction set off against it in the taxable amount, must fit in the net.
    if (static_cast<long double>(values.TravelAllowance) + values.OtherFringe + values.OtherTotal - values.RaDeduction > values.NetRequired) {
        // An allowance of 3000 and fringe benefits of 500, less a deduction of 1000, make 2500: a
        // net of 2400 is refused, while a net of exactly 2500 goes on to the search.
        values.CalcFailed = true;
        return GrossUpOutcome::FringeBenefitsExceedNet;
    }
    return std::nullopt;
}

GrossUpOutcome CalcGrossUp(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period, double searchLimit, Working* working)
{
    if (const auto refusal = RefuseGrossUp(values))
        return *refusal;

    // Worked on a copy so that a run that finds nothing leaves the results alone.
    SalaryPackageValues work = values;
    const GrossUpSetup setup = PrepareGrossUp(year, work, period);
    // values still holds the typed deductions because only the copy was prepared. Recorded before
    // the search so that this step stands ahead of those the search adds.
    if (working && setup.underSeniorAge)
        PackageWorking::RecordMedicalDeductionsSetAside(*working, year, values.MedDeductions);
    // A failed search drops the copy, so besides CalcFailed and the cleared TaxFreeMed the
    // caller's values stay as they were.
    if (!FindGrossSalary(year, work, setup, searchLimit, working)) {
        values.CalcFailed = true;
        return GrossUpOutcome::SearchLimitReached;
    }
    // The copy carries the CalcFailed of an earlier run, so it is cleared before the copy replaces
    // the caller's values.
    work.CalcFailed = false;
    values = work;
    return GrossUpOutcome::Calculated;
}
