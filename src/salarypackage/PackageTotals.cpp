// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackageTotals.h"

#include "taxyear/Working.h"

using LD = long double;

namespace {

// Each total from its terms, in extended precision, stated where a working is recorded.

StatedSum<LD> GrossSalarySum(const SalaryPackageValues& values, PackagePeriod period, const Working* working)
{
    StatedSum<LD> sum(Rand(values.NetRequired), working);
    sum.plus(Rand(values.PensionDeducted))
        .plus(Rand(values.MedDeductions))
        .plus(Rand(values.UifEmployee))
        .plus(Rand(values.TaxDeducted))
        .plus(Rand(values.OtherTotal))
        .plus(Rand(values.ProvidentDeducted));
    if (period == PackagePeriod::Monthly)
        sum.plus(Rand(values.MedAidEmployee));
    return sum;
}

StatedSum<LD> GrossUpCostSum(const SalaryPackageValues& values, const Working* working)
{
    StatedSum<LD> sum(Rand(values.GrossOrTakeHome), working);
    sum.plus(Rand(values.MedAidEmployer))
        .plus(Rand(values.EmployerPension))
        .plus(Rand(values.UifEmployer))
        .plus(Rand(values.SkillsLevy))
        .plus(Rand(values.CarCostCC))
        .plus(Rand(values.EmployerProvident));
    return sum;
}

StatedSum<LD> TakeHomeSum(const SalaryPackageValues& values, const Working* working)
{
    StatedSum<LD> sum(Rand(values.PackageAmount), working);
    sum.minus(Rand(values.MedAidEmployee))
        .minus(Rand(values.OtherFringe))
        .minus(Rand(values.PensionDeducted))
        .minus(Rand(values.ProvidentDeducted))
        .minus(Rand(values.MedDeductions))
        .minus(Rand(values.UifEmployee))
        .minus(Rand(values.TaxDeducted))
        .minus(Rand(values.MedAidEmployer));
    return sum;
}

StatedSum<LD> ForwardCostSum(const SalaryPackageValues& values, const Working* working)
{
    StatedSum<LD> sum(Rand(values.PackageAmount), working);
    sum.plus(Rand(values.EmployerPension))
        .plus(Rand(values.EmployerProvident))
        .plus(Rand(values.UifEmployer))
        .plus(Rand(values.SkillsLevy))
        .plus(Rand(values.CarCostCC));
    return sum;
}

} // namespace

double GrossSalary(const SalaryPackageValues& values, PackagePeriod period)
{
    return GrossSalarySum(values, period, nullptr).value();
}

double GrossUpCostToCompany(const SalaryPackageValues& values)
{
    return GrossUpCostSum(values, nullptr).value();
}

double TakeHomePay(const SalaryPackageValues& values)
{
    return TakeHomeSum(values, nullptr).value();
}

double ForwardCostToCompany(const SalaryPackageValues& values)
{
    return ForwardCostSum(values, nullptr).value();
}

OnceOffNote OnceOffRule(const SalaryPackageValues& values)
{
    if (values.CarValue == 0 || values.CalcFailed)
        return OnceOffNote::Unchanged;
    if (values.CarValue > 0 && values.CarCostCC > 0)
        return OnceOffNote::Hidden;
    if (values.CarValue > 0 && values.CarCostCC == 0)
        return OnceOffNote::Shown;
    return OnceOffNote::Unchanged;
}

OnceOffNote CompleteTotals(SalaryPackageValues& values, PackagePeriod period, bool grossUp, Working* working)
{
    // A failed run records no totals.
    Working* const recorded = values.CalcFailed ? nullptr : working;
    const StatedSum<LD> grossOrTakeHome = grossUp ? GrossSalarySum(values, period, recorded) : TakeHomeSum(values, recorded);
    values.GrossOrTakeHome = grossOrTakeHome.value();
    const OnceOffNote note = OnceOffRule(values);
    const StatedSum<LD> costToCompany = grossUp ? GrossUpCostSum(values, recorded) : ForwardCostSum(values, recorded);
    values.TotalCostToCompany = costToCompany.value();
    if (recorded) {
        if (grossUp)
            recorded->result(
                {"Gross salary (the net required and the deductions)", "Bruto salaris (die netto benodig en die aftrekkings)"},
                grossOrTakeHome.text(), values.GrossOrTakeHome, "GrossSal", 2);
        else
            recorded->result({"Take-home pay", "Netto salaris"}, grossOrTakeHome.text(), values.GrossOrTakeHome, "GrossSal", 2);
        recorded->result({"Total cost to company", "Totale koste vir die maatskappy"}, costToCompany.text(),
                         values.TotalCostToCompany, "TotCostComp", 2);
    }
    return note;
}
