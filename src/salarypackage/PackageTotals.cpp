#include "PackageTotals.h"

using LD = long double;

double GrossSalary(const SalaryPackageValues& v, PackagePeriod period)
{
    LD sum = LD(v.NetRequired) + v.PensionDeducted + v.MedDeductions + v.UifEmployee + v.TaxDeducted + v.OtherTotal
             + v.ProvidentDeducted;
    if (period == PackagePeriod::Monthly)
        sum = sum + v.MedAidEmployee;
    return static_cast<double>(sum);
}

double GrossUpCostToCompany(const SalaryPackageValues& v)
{
    return static_cast<double>(LD(v.GrossSalary) + v.MedAidEmployer + v.EmployerPension + v.UifEmployer + v.SkillsLevy
                               + v.CarCostCC + v.EmployerProvident);
}

double TakeHomePay(const SalaryPackageValues& v)
{
    return static_cast<double>(LD(v.PackageAmount) - v.MedAidEmployee - v.OtherFringe - v.PensionDeducted
                               - v.ProvidentDeducted - v.MedDeductions - v.UifEmployee - v.TaxDeducted - v.MedAidEmployer);
}

double ForwardCostToCompany(const SalaryPackageValues& v)
{
    return static_cast<double>(LD(v.PackageAmount) + v.EmployerPension + v.EmployerProvident + v.UifEmployer + v.SkillsLevy
                               + v.CarCostCC);
}

OnceOffNote OnceOffRule(const SalaryPackageValues& v)
{
    if (v.CarValue == 0 || v.CalcFailed)
        return OnceOffNote::Unchanged;
    if (v.CarValue > 0 && v.CarCostCC > 0)
        return OnceOffNote::Hidden;
    if (v.CarValue > 0 && v.CarCostCC == 0)
        return OnceOffNote::Shown;
    return OnceOffNote::Unchanged;
}

OnceOffNote CompleteTotals(SalaryPackageValues& v, PackagePeriod period, bool grossUp)
{
    v.GrossSalary = grossUp ? GrossSalary(v, period) : TakeHomePay(v);
    const OnceOffNote note = OnceOffRule(v);
    v.TotalCostToCompany = grossUp ? GrossUpCostToCompany(v) : ForwardCostToCompany(v);
    return note;
}
