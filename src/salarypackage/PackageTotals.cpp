// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackageTotals.h"

#include "taxyear/Working.h"

using LD = long double;

// Adds the deductions back onto the net amount. The cast on the first term makes the whole sum run
// in long double, narrowed to double once on return. With a net of 10 000, tax of 2 000, UIF of
// 100 and employee medical aid of 500, the monthly gross is 12 600 and the annual one 12 100.
double GrossSalary(const SalaryPackageValues& values, PackagePeriod period)
{
    LD sum = LD(values.NetRequired) + values.PensionDeducted + values.MedDeductions + values.UifEmployee + values.TaxDeducted
             + values.OtherTotal + values.ProvidentDeducted;
    if (period == PackagePeriod::Monthly)
        sum = sum + values.MedAidEmployee;
    return static_cast<double>(sum);
}

// Starts from GrossOrTakeHome, so GrossSalary's result must already be stored there; otherwise the
// cost is built on the previous run's figure.
double GrossUpCostToCompany(const SalaryPackageValues& values)
{
    return static_cast<double>(LD(values.GrossOrTakeHome) + values.MedAidEmployer + values.EmployerPension + values.UifEmployer
                               + values.SkillsLevy + values.CarCostCC + values.EmployerProvident);
}

// The employer's medical aid comes off here as well as the employee's, while ForwardCostToCompany
// starts from the whole package and has no medical aid term.
double TakeHomePay(const SalaryPackageValues& values)
{
    return static_cast<double>(LD(values.PackageAmount) - values.MedAidEmployee - values.OtherFringe - values.PensionDeducted
                               - values.ProvidentDeducted - values.MedDeductions - values.UifEmployee - values.TaxDeducted
                               - values.MedAidEmployer);
}

// Needs only the package amount and the employer's costs, not GrossOrTakeHome.
double ForwardCostToCompany(const SalaryPackageValues& values)
{
    return static_cast<double>(LD(values.PackageAmount) + values.EmployerPension + values.EmployerProvident + values.UifEmployer
                               + values.SkillsLevy + values.CarCostCC);
}

OnceOffNote OnceOffRule(const SalaryPackageValues& values)
{
    // A run without a car, or one that failed, says nothing about the note, so whatever is on show
    // stays.
    if (values.CarValue == 0 || values.CalcFailed)
        return OnceOffNote::Unchanged;
    // A car of 200 000 with a cost of 1 500 hides the note; the same car with a cost of 0 shows
    // it.
    if (values.CarValue > 0 && values.CarCostCC > 0)
        return OnceOffNote::Hidden;
    if (values.CarValue > 0 && values.CarCostCC == 0)
        return OnceOffNote::Shown;
    // Reached only when the car value or its cost is not a usable positive or zero amount, such as
    // a negative one.
    return OnceOffNote::Unchanged;
}

namespace {

// Spells out the sums of the four functions above as text, next to the totals already stored in
// `values`. Nothing here compares the two, so a term added to a formula must be added here too.
void RecordTotals(Working& working, const SalaryPackageValues& values, PackagePeriod period, bool grossUp)
{
    if (grossUp) {
        RuleSum gross(Rand(values.NetRequired));
        gross.plus(Rand(values.PensionDeducted))
            .plus(Rand(values.MedDeductions))
            .plus(Rand(values.UifEmployee))
            .plus(Rand(values.TaxDeducted))
            .plus(Rand(values.OtherTotal))
            .plus(Rand(values.ProvidentDeducted));
        // Same condition as in GrossSalary, so that the terms listed add up to the gross.
        if (period == PackagePeriod::Monthly)
            gross.plus(Rand(values.MedAidEmployee));
        working.result(
            {"Gross salary (the net required and the deductions)", "Bruto salaris (die netto benodig en die aftrekkings)"},
            gross.text(), values.GrossOrTakeHome, "GrossSal", 2);
        working.result({"Total cost to company", "Totale koste vir die maatskappy"},
                       RuleSum(Rand(values.GrossOrTakeHome))
                           .plus(Rand(values.MedAidEmployer))
                           .plus(Rand(values.EmployerPension))
                           .plus(Rand(values.UifEmployer))
                           .plus(Rand(values.SkillsLevy))
                           .plus(Rand(values.CarCostCC))
                           .plus(Rand(values.EmployerProvident))
                           .text(),
                       values.TotalCostToCompany, "TotCostComp", 2);
        return;
    }
    working.result({"Take-home pay", "Netto salaris"},
                   RuleSum(Rand(values.PackageAmount))
                       .minus(Rand(values.MedAidEmployee))
                       .minus(Rand(values.OtherFringe))
                       .minus(Rand(values.PensionDeducted))
                       .minus(Rand(values.ProvidentDeducted))
                       .minus(Rand(values.MedDeductions))
                       .minus(Rand(values.UifEmployee))
                       .minus(Rand(values.TaxDeducted))
                       .minus(Rand(values.MedAidEmployer))
                       .text(),
                   values.GrossOrTakeHome, "GrossSal", 2);
    working.result({"Total cost to company", "Totale koste vir die maatskappy"},
                   RuleSum(Rand(values.PackageAmount))
                       .plus(Rand(values.EmployerPension))
                       .plus(Rand(values.EmployerProvident))
                       .plus(Rand(values.UifEmployer))
                       .plus(Rand(values.SkillsLevy))
                       .plus(Rand(values.CarCostCC))
                       .text(),
                   values.TotalCostToCompany, "TotCostComp", 2);
}

} // namespace

OnceOffNote CompleteTotals(SalaryPackageValues& values, PackagePeriod period, bool grossUp, Working* working)
{
    // Stored first because GrossUpCostToCompany reads it back.
    values.GrossOrTakeHome = grossUp ? GrossSalary(values, period) : TakeHomePay(values);
    const OnceOffNote note = OnceOffRule(values);
    values.TotalCostToCompany = grossUp ? GrossUpCostToCompany(values) : ForwardCostToCompany(values);
    // A failed run still gets its totals set, but leaves no results in the working.
    if (working && !values.CalcFailed)
        RecordTotals(*working, values, period, grossUp);
    return note;
}
