// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackageTotals.h"

#include "taxyear/Working.h"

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

namespace {

void RecordTotals(Working& working, const SalaryPackageValues& v, PackagePeriod period, bool grossUp)
{
    if (grossUp) {
        RuleSum gross(Rand(v.NetRequired));
        gross.plus(Rand(v.PensionDeducted))
            .plus(Rand(v.MedDeductions))
            .plus(Rand(v.UifEmployee))
            .plus(Rand(v.TaxDeducted))
            .plus(Rand(v.OtherTotal))
            .plus(Rand(v.ProvidentDeducted));
        if (period == PackagePeriod::Monthly)
            gross.plus(Rand(v.MedAidEmployee));
        working.result({"Gross salary (the net required and the deductions)", "Bruto salaris (die netto benodig en die aftrekkings)"},
                       gross.text(), v.GrossSalary, "GrossSal", 2);
        working.result({"Total cost to company", "Totale koste vir die maatskappy"},
                       RuleSum(Rand(v.GrossSalary))
                           .plus(Rand(v.MedAidEmployer))
                           .plus(Rand(v.EmployerPension))
                           .plus(Rand(v.UifEmployer))
                           .plus(Rand(v.SkillsLevy))
                           .plus(Rand(v.CarCostCC))
                           .plus(Rand(v.EmployerProvident))
                           .text(),
                       v.TotalCostToCompany, "TotCostComp", 2);
        return;
    }
    working.result({"Take-home pay", "Netto salaris"},
                   RuleSum(Rand(v.PackageAmount))
                       .minus(Rand(v.MedAidEmployee))
                       .minus(Rand(v.OtherFringe))
                       .minus(Rand(v.PensionDeducted))
                       .minus(Rand(v.ProvidentDeducted))
                       .minus(Rand(v.MedDeductions))
                       .minus(Rand(v.UifEmployee))
                       .minus(Rand(v.TaxDeducted))
                       .minus(Rand(v.MedAidEmployer))
                       .text(),
                   v.GrossSalary, "GrossSal", 2);
    working.result({"Total cost to company", "Totale koste vir die maatskappy"},
                   RuleSum(Rand(v.PackageAmount))
                       .plus(Rand(v.EmployerPension))
                       .plus(Rand(v.EmployerProvident))
                       .plus(Rand(v.UifEmployer))
                       .plus(Rand(v.SkillsLevy))
                       .plus(Rand(v.CarCostCC))
                       .text(),
                   v.TotalCostToCompany, "TotCostComp", 2);
}

} // namespace

OnceOffNote CompleteTotals(SalaryPackageValues& v, PackagePeriod period, bool grossUp, Working* working)
{
    v.GrossSalary = grossUp ? GrossSalary(v, period) : TakeHomePay(v);
    const OnceOffNote note = OnceOffRule(v);
    v.TotalCostToCompany = grossUp ? GrossUpCostToCompany(v) : ForwardCostToCompany(v);
    if (working && !v.CalcFailed)
        RecordTotals(*working, v, period, grossUp);
    return note;
}
