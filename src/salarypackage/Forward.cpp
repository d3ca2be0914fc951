// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forward.h"

#include "PackageRules.h"
#include "PackageWorking.h"
#include "taxyear/Working.h"

using namespace PackageRules;

// Sums are formed in extended precision and stored as doubles.
void CalcForward(SalaryPackageValues& v, PackagePeriod period, Working* working)
{
    using LD = long double;
    v.TaxFreeMed = 0;
    if (v.PackageAmount == 0) {
        v.CalcFailed = true;
        return;
    }
    const double carBenefit = CarBenefit(v.CarValue, period);
    const bool underSeniorAge = UnderSeniorAge(v);
    const double rebate = RebateForAge(v.Age);
    if (underSeniorAge)
        v.MedDeductions = 0;

    const double cap = MedicalCap(v, period);
    const double contributions = v.MedAidEmployer + v.MedAidEmployee;
    const MedicalSplit medical = SplitMedical(contributions, cap);
    v.MedExcess = medical.excess;
    v.TaxFreeMed = medical.taxFree;
    // Only what the employee does not pay himself counts as remuneration for UIF.
    const double uifMedical = v.MedAidEmployee <= 0 ? v.MedExcess : 0;
    const double raTyped = v.RaDeduction;

    const double salary = static_cast<double>(LD(v.PackageAmount) - v.TravelAllowance - v.OtherFringe - v.MedAidEmployer);
    v.PensionDeducted = static_cast<double>(LD(salary) * v.PensionRate / 100);
    v.EmployerPension = static_cast<double>(LD(salary) * v.EmployerPensionRate / 100);
    v.ProvidentDeducted = static_cast<double>(LD(salary) * v.ProvidentRate / 100);
    v.EmployerProvident = static_cast<double>(LD(v.EmployerProvidentRate) / 100 * salary);

    v.LimitA = LimitA(v.PensionDeducted, period);
    const LD limitCBase = IsFundMember(v) ? LD(carBenefit) + v.TravelAllowance + v.OtherFringe + v.MedExcess : LD(v.PackageAmount);
    v.LimitC = static_cast<double>(LD(TaxYear::RaLimitRate) * limitCBase);
    const double limit = Greatest(v.LimitA, LimitB(period), v.LimitC);
    if (v.Directive == 'n')
        v.RaDeduction = raTyped > limit ? limit : raTyped;
    else
        v.RaDeduction = raTyped;
    if (working) {
        working->add(WorkingSection::Income, {"Total package", "Totale pakket"}, {"{}", "{}"}, {Rand(v.PackageAmount)}, v.PackageAmount);
        working->add(WorkingSection::Income, {"Salary", "Salaris"},
                     RuleSum(Rand(v.PackageAmount)).minus(Rand(v.TravelAllowance)).minus(Rand(v.OtherFringe)).minus(Rand(v.MedAidEmployer)).text(),
                     salary);
        PackageWorking::RecordBenefits(*working, v, period, carBenefit, cap);
        PackageWorking::RecordFunds(*working, v, salary);
        RuleSum limitCTerms(Rand(IsFundMember(v) ? carBenefit : v.PackageAmount));
        if (IsFundMember(v))
            limitCTerms.plus(Rand(v.TravelAllowance)).plus(Rand(v.OtherFringe)).plus(Rand(v.MedExcess));
        else
            limitCTerms.then({" (no retirement fund: the whole package)", " (geen uittreefonds nie: die hele pakket)"});
        PackageWorking::RecordRaLimits(*working, v, period,
                                       {v.LimitA, LimitB(period), v.LimitC, static_cast<double>(limitCBase), limitCTerms.text(), raTyped});
    }

    const LD income = LD(v.PackageAmount) - v.TravelAllowance - v.MedAidEmployer;
    LD taxable = income - v.MedAidEmployee + LD(TaxYear::TravelTaxableShare) * v.TravelAllowance + carBenefit
                 - v.PensionDeducted - v.RaDeduction;
    if (!underSeniorAge)
        taxable = taxable - v.MedDeductions;
    else if (contributions >= cap)
        taxable = taxable + (LD(contributions) - cap);
    if (working) {
        RuleSum terms(Rand(static_cast<double>(income)));
        terms.minus(Rand(v.MedAidEmployee))
            .plus(Rand(static_cast<double>(LD(TaxYear::TravelTaxableShare) * v.TravelAllowance)))
            .plus(Rand(carBenefit))
            .minus(Rand(v.PensionDeducted))
            .minus(Rand(v.RaDeduction));
        if (!underSeniorAge)
            terms.minus(Rand(v.MedDeductions));
        else if (contributions >= cap)
            terms.plus(Rand(static_cast<double>(LD(contributions) - cap)));
        working->add(WorkingSection::Income, {"Taxable income of the period", "Belasbare inkomste van die tydperk"}, terms.text(),
                     static_cast<double>(taxable));
    }
    v.TaxDeducted = TaxForPeriod(taxable, rebate, period, working, v.Age);
    if (working)
        PackageWorking::RecordTaxDeducted(*working, v.TaxDeducted);

    LD remuneration = income + LD(TaxYear::TravelTaxableShare) * v.TravelAllowance + carBenefit;
    const bool employerBelowCap = v.MedAidEmployer < cap && v.MedAidEmployer > 0 && cap > 0;
    if (underSeniorAge && !employerBelowCap)
        remuneration = remuneration + uifMedical;
    const double remunerationForUif = static_cast<double>(remuneration);
    const UifAndLevy shares = UifAndSkillsLevy(
        remunerationForUif, UifLimit(v, period),
        static_cast<double>(LD(remunerationForUif) - (LD(v.PensionDeducted) + v.RaDeduction)), v.EmployeeUifRate,
        v.EmployerUifRate, v.SkillsLevyRate, working);
    v.UifEmployee = shares.employeeUif;
    v.UifEmployer = shares.employerUif;
    v.SkillsLevy = shares.skillsLevy;
    v.CalcFailed = false;
}
