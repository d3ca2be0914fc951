#include "Forward.h"

#include "PackageRules.h"

using namespace PackageRules;

// Sums are formed in extended precision and stored as doubles.
void CalcForward(SalaryPackageValues& v, PackagePeriod period)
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
    v.LimitC = IsFundMember(v) ? static_cast<double>(LD(TaxYear::RaLimitRate)
                                                     * (LD(carBenefit) + v.TravelAllowance + v.OtherFringe + v.MedExcess))
                               : static_cast<double>(LD(TaxYear::RaLimitRate) * v.PackageAmount);
    const double limit = Greatest(v.LimitA, LimitB(period), v.LimitC);
    if (v.Directive == 'n')
        v.RaDeduction = raTyped > limit ? limit : raTyped;
    else
        v.RaDeduction = raTyped;

    const LD income = LD(v.PackageAmount) - v.TravelAllowance - v.MedAidEmployer;
    LD taxable = income - v.MedAidEmployee + LD(TaxYear::TravelTaxableShare) * v.TravelAllowance + carBenefit
                 - v.PensionDeducted - v.RaDeduction;
    if (!underSeniorAge)
        taxable = taxable - v.MedDeductions;
    else if (contributions >= cap)
        taxable = taxable + (LD(contributions) - cap);
    v.TaxDeducted = TaxForPeriod(taxable, rebate, period);

    LD remuneration = income + LD(TaxYear::TravelTaxableShare) * v.TravelAllowance + carBenefit;
    const bool employerBelowCap = v.MedAidEmployer < cap && v.MedAidEmployer > 0 && cap > 0;
    if (underSeniorAge && !employerBelowCap)
        remuneration = remuneration + uifMedical;
    const double remunerationForUif = static_cast<double>(remuneration);
    const UifAndLevy shares = UifAndSkillsLevy(
        remunerationForUif, UifLimit(v, period),
        static_cast<double>(LD(remunerationForUif) - (LD(v.PensionDeducted) + v.RaDeduction)), v.EmployeeUifRate,
        v.EmployerUifRate, v.SkillsLevyRate);
    v.UifEmployee = shares.employeeUif;
    v.UifEmployer = shares.employerUif;
    v.SkillsLevy = shares.skillsLevy;
    v.CalcFailed = false;
}
