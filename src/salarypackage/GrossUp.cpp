// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrossUp.h"

#include "GrossUpSearch.h"
#include "PackageRules.h"
#include "PackageWorking.h"
#include "taxyear/Working.h"

using namespace PackageRules;

GrossUpSetup PrepareGrossUp(SalaryPackageValues& values, PackagePeriod period)
{
    GrossUpSetup setup;
    setup.period = period;
    values.GrossSearch = 0;
    setup.carBenefit = CarBenefit(values.CarValue, period);
    setup.underSeniorAge = UnderSeniorAge(values);
    setup.rebate = RebateForAge(values.Age);
    if (setup.underSeniorAge)
        values.MedDeductions = 0;

    const MedicalSplit medical = SplitMedical(values.MedAidEmployer + values.MedAidEmployee, MedicalCap(values, period));
    values.MedExcess = medical.excess;
    values.TaxFreeMed = medical.taxFree;
    setup.medAllowed = medical.allowed;

    setup.raTyped = values.RaDeduction;
    setup.limitB = LimitB(period);
    setup.uifLimit = UifLimit(values, period);
    setup.fundMember = IsFundMember(values);
    return setup;
}

namespace {

using LD = long double;

double PensionAt(const SalaryPackageValues& v, double salary)
{
    return v.PensionRate > 0 ? static_cast<double>(LD(salary) * v.PensionRate / 100) : 0;
}

struct RaLimits {
    double limitA;
    double limitC;
    double limitCBase;  // the income limit C is taken on
    double limit;
};

RaLimits RaLimitsAt(const SalaryPackageValues& v, const GrossUpSetup& s, double salary, double pension)
{
    RaLimits limits;
    limits.limitA = LimitA(pension, s.period);
    LD otherIncome = LD(s.carBenefit) + v.TravelAllowance + v.OtherFringe + v.MedExcess + v.OtherTotal;
    if (!s.fundMember)
        otherIncome += salary;
    limits.limitCBase = static_cast<double>(otherIncome);
    limits.limitC = static_cast<double>(LD(TaxYear::RaLimitRate) * otherIncome);
    limits.limit = Greatest(limits.limitA, s.limitB, limits.limitC);
    return limits;
}

// The steps of the pass up to its taxable amount; kept out of the pass, which the search runs
// many times without a working.
[[gnu::cold, gnu::noinline]] void RecordPass(Working& working, const SalaryPackageValues& v, const GrossUpSetup& s,
                                            const RaLimits& limits, double taxable)
{
    const double salary = v.GrossSearch;
    working.add(WorkingSection::Income, {"Gross salary", "Bruto salaris"}, {"{}", "{}"}, {Rand(salary)}, salary);
    PackageWorking::RecordBenefits(working, v, s.period, s.carBenefit, MedicalCap(v, s.period));
    PackageWorking::RecordFunds(working, v, salary);
    RuleSum otherIncome(Rand(s.carBenefit));
    otherIncome.plus(Rand(v.TravelAllowance)).plus(Rand(v.OtherFringe)).plus(Rand(v.MedExcess)).plus(Rand(v.OtherTotal));
    if (!s.fundMember)
        otherIncome.plus(Rand(salary)).then({" (no retirement fund: the salary too)", " (geen uittreefonds nie: ook die salaris)"});
    PackageWorking::RecordRaLimits(working, v, s.period,
                                   {limits.limitA, s.limitB, limits.limitC, limits.limitCBase, otherIncome.text(), s.raTyped});
    RuleSum taxableRule(Rand(salary));
    taxableRule.plus(Rand(s.carBenefit))
        .plus(Rand(static_cast<double>(LD(TaxYear::TravelTaxableShare) * v.TravelAllowance)))
        .plus(Rand(v.OtherFringe))
        .plus(Rand(v.OtherTotal));
    if (s.underSeniorAge)
        taxableRule.plus(Rand(v.MedAidEmployee)).plus(Rand(v.MedAidEmployer)).minus(Rand(s.medAllowed));
    taxableRule.minus(Rand(v.PensionDeducted)).minus(Rand(v.RaDeduction)).minus(Rand(v.MedDeductions));
    working.add(WorkingSection::Income, {"Taxable income of the period", "Belasbare inkomste van die tydperk"},
                 taxableRule.text(), taxable);
}

[[gnu::cold, gnu::noinline]] void RecordTakeHome(Working& working, const SalaryPackageValues& v, double takeHome)
{
    working.result({"Take-home pay", "Netto salaris"},
                RuleSum(Rand(v.GrossSearch))
                    .plus(Rand(v.TravelAllowance))
                    .minus(Rand(v.PensionDeducted))
                    .minus(Rand(v.MedDeductions))
                    .minus(Rand(v.TaxDeducted))
                    .minus(Rand(v.UifEmployee))
                    .minus(Rand(v.ProvidentDeducted))
                    .text(),
                takeHome, "", 2);
}

} // namespace

double RaLimitAt(const SalaryPackageValues& values, const GrossUpSetup& setup, double salary)
{
    return RaLimitsAt(values, setup, salary, PensionAt(values, salary)).limit;
}

// Sums are formed in extended precision and stored as doubles.
double GrossUpPass(SalaryPackageValues& v, const GrossUpSetup& s, Working* working)
{
    const double salary = v.GrossSearch;

    v.PensionDeducted = PensionAt(v, salary);
    v.EmployerPension = static_cast<double>(LD(v.EmployerPensionRate) / 100 * salary);
    v.ProvidentDeducted = v.ProvidentRate > 0 ? static_cast<double>(LD(salary) * v.ProvidentRate / 100) : 0;
    v.EmployerProvident = static_cast<double>(LD(v.EmployerProvidentRate) / 100 * salary);

    const RaLimits limits = RaLimitsAt(v, s, salary, v.PensionDeducted);
    v.LimitA = limits.limitA;
    v.LimitC = limits.limitC;

    if (v.Directive != 'n')
        v.RaDeduction = s.raTyped;
    else if (s.raTyped > limits.limit)
        v.RaDeduction = limits.limit;
    // else: the amount an earlier pass allowed (or the typed amount) stands

    LD income = LD(s.carBenefit) + salary + LD(TaxYear::TravelTaxableShare) * v.TravelAllowance + v.OtherFringe
                + v.OtherTotal;
    LD taxable = income - v.PensionDeducted - v.RaDeduction - v.MedDeductions;
    if (s.underSeniorAge) {
        taxable = taxable + v.MedAidEmployee + v.MedAidEmployer - s.medAllowed;
        income = income + v.MedAidEmployee + v.MedAidEmployer - s.medAllowed;
    }
    if (working)
        RecordPass(*working, v, s, limits, static_cast<double>(taxable));
    v.TaxDeducted = TaxForPeriod(taxable, s.rebate, s.period, working, v.Age);
    if (working)
        PackageWorking::RecordTaxDeducted(*working, v.TaxDeducted);

    const double remuneration = static_cast<double>(income);
    const UifAndLevy shares =
        UifAndSkillsLevy(remuneration, s.uifLimit, static_cast<double>(LD(remuneration) - (LD(v.PensionDeducted) + v.RaDeduction)),
                         v.EmployeeUifRate, v.EmployerUifRate, v.SkillsLevyRate, working);
    v.UifEmployee = shares.employeeUif;
    v.UifEmployer = shares.employerUif;
    v.SkillsLevy = shares.skillsLevy;

    const double takeHome = static_cast<double>(LD(salary) + v.TravelAllowance - v.PensionDeducted - v.MedDeductions - v.TaxDeducted
                                                - v.UifEmployee - v.ProvidentDeducted);
    if (working)
        RecordTakeHome(*working, v, takeHome);
    return takeHome;
}

std::optional<GrossUpOutcome> RefuseGrossUp(SalaryPackageValues& values)
{
    values.TaxFreeMed = 0;
    if (values.NetRequired == 0) {
        values.CalcFailed = true;
        return GrossUpOutcome::NoNetRequired;
    }
    if (static_cast<long double>(values.TravelAllowance) + values.OtherFringe + values.OtherTotal - values.RaDeduction
        > values.NetRequired) {
        values.CalcFailed = true;
        return GrossUpOutcome::FringeBenefitsExceedNet;
    }
    return std::nullopt;
}

GrossUpOutcome CalcGrossUp(SalaryPackageValues& values, PackagePeriod period, double searchLimit, Working* working)
{
    if (const auto refusal = RefuseGrossUp(values))
        return *refusal;

    // Worked on a copy so that a run that finds nothing leaves the results alone.
    SalaryPackageValues work = values;
    const GrossUpSetup setup = PrepareGrossUp(work, period);
    if (!FindGrossSalary(work, setup, searchLimit, working)) {
        values.CalcFailed = true;
        return GrossUpOutcome::SearchLimitReached;
    }
    work.CalcFailed = false;
    values = work;
    return GrossUpOutcome::Calculated;
}
