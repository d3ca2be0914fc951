// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalaryPackageFigures.h"

#include "salarypackage/ShownPackageFigures.h"

// Collects what a salary package printout needs from a window's values once Calculate has run.
// Typed inputs are copied straight from the values, while calculated amounts are taken from
// ShowPackageFigures, which also receives the once-off amount. The direction decides which member
// supplies the main amount.
SalaryPackagePrintValues SalaryPackagePrintValuesFrom(const SalaryPackageValues& values, SalaryPackagePrintValues::Direction direction,
                                                      SalaryPackagePrintValues::Period period, const QString& name, double onceOff)
{
    const bool forward = direction == SalaryPackagePrintValues::Direction::Forward;
    const ShownPackageFigures shown = ShowPackageFigures(values, onceOff);
    SalaryPackagePrintValues print;
    print.direction = direction;
    print.period = period;
    print.name = name;
    print.age = values.Age;
    print.amount = forward ? values.PackageAmount : values.NetRequired;
    // A gross-up leaves this at its default; SalaryPackageRecord writes the field only for the
    // forward direction.
    if (forward)
        print.amountCostToCompany = values.PackageAmount;
    print.carValue = values.CarValue;
    print.carCostCC = values.CarCostCC;
    print.travelAllowance = values.TravelAllowance;
    // The cost column repeats the employee's figure, as the values hold one travel allowance;
    // otherFringeCC below is filled in the same way.
    print.travelAllowanceCC = values.TravelAllowance;
    print.medAidEmployee = values.MedAidEmployee;
    print.medAidEmployer = values.MedAidEmployer;
    print.mainMembers = values.MainMembers;
    print.extraMembers = values.ExtraMembers;
    print.taxFreeMed = shown.TaxFreeMed;
    print.otherFringe = values.OtherFringe;
    print.otherFringeCC = values.OtherFringe;
    print.pensionDeducted = shown.PensionDeducted;
    print.employerPension = shown.EmployerPension;
    print.providentDeducted = shown.ProvidentDeducted;
    print.employerProvident = shown.EmployerProvident;
    // The printout holds the opposite of the flag: true means that there is no directive.
    print.directiveNo = !values.TaxDirective;
    print.raDeduction = shown.RaDeduction;
    print.medDeductions = shown.MedDeductions;
    print.uifEmployee = shown.UifEmployee;
    print.uifEmployer = shown.UifEmployer;
    print.skillsLevy = shown.SkillsLevy;
    print.taxDeducted = shown.TaxDeducted;
    // The printout's array sets the number of rows, so the three arrays of `values` need at least
    // as many.
    for (std::size_t row = 0; row < print.otherExpenses.size(); ++row)
        print.otherExpenses[row] = {QString::fromStdString(values.OtherText[row]), values.OtherAmount[row], values.OtherAmountCC[row]};
    print.grossOrTakeHome = shown.GrossOrTakeHome;
    print.totalCostToCompany = shown.TotalCostToCompany;
    print.onceOff = shown.OnceOff;
    return print;
}
