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
    const double rebate = Rebate(v);
    if (underSeniorAge)
        v.MedDeductions = 0;

    v.MedExcess = 0;
    const double cap = MedicalCap(v, period);
    const double contributions = v.MedAidEmployer + v.MedAidEmployee;
    if (contributions >= cap) {
        v.MedExcess = contributions - cap;
        v.TaxFreeMed = cap;
    } else if (contributions > 0 && cap > 0) {
        v.MedExcess = contributions;
        v.TaxFreeMed = contributions;
    }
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
    const double uifLimit = UifLimit(v, period);
    const double uifBase = remunerationForUif < uifLimit ? remunerationForUif : uifLimit;
    v.UifEmployee = static_cast<double>(LD(uifBase) * v.EmployeeUifRate / 100);
    v.UifEmployer = static_cast<double>(LD(uifBase) * v.EmployerUifRate / 100);
    v.SkillsLevy = static_cast<double>((LD(remunerationForUif) - (LD(v.PensionDeducted) + v.RaDeduction)) * v.SkillsLevyRate
                                       / 100);
    v.CalcFailed = false;
}
