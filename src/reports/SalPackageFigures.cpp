/*
 * Copies the values of a salary package calculation into the form its printout takes. One function
 * does it field by field and calculates nothing: the direction only chooses which figure becomes
 * the amount and whether the amount's cost to company is set. The direction, period, name and
 * once-off amount come from the caller.
 */
#include "SalPackageFigures.h"

SalPackagePrintValues SalPackagePrintValuesFrom(const SalaryPackageValues& values,
                                                SalPackagePrintValues::Direction direction,
                                                SalPackagePrintValues::Period period, const QString& name,
                                                double onceOff)
{
    const bool forward = direction == SalPackagePrintValues::Direction::Forward;
    SalPackagePrintValues print;
    print.direction = direction;
    print.period = period;
    print.name = name;
    print.age = values.Age;
    print.amount = forward ? values.PackageAmount : values.NetRequired;
    // In the other direction this field keeps its default.
    if (forward)
        print.amountCostToCompany = values.PackageAmount;
    print.carValue = values.CarValue;
    print.carCostCC = values.CarCostCC;
    print.travelAllowance = values.TravelAllowance;
    // One value fills both the plain and the CC field, here and for the other fringe benefits; the
    // car has a cost of its own.
    print.travelAllowanceCC = values.TravelAllowance;
    print.medAidEmployee = values.MedAidEmployee;
    print.medAidEmployer = values.MedAidEmployer;
    print.mainMembers = values.MainMembers;
    print.extraMembers = values.ExtraMembers;
    print.taxFreeMed = values.TaxFreeMed;
    print.otherFringe = values.OtherFringe;
    print.otherFringeCC = values.OtherFringe;
    print.pensionDeducted = values.PensionDeducted;
    print.employerPension = values.EmployerPension;
    print.providentDeducted = values.ProvidentDeducted;
    print.employerProvident = values.EmployerProvident;
    // Only a lower-case 'n' sets this; any other character, 'N' included, gives false.
    print.directiveNo = values.Directive == 'n';
    print.raDeduction = values.RaDeduction;
    print.medDeductions = values.MedDeductions;
    print.uifEmployee = values.UifEmployee;
    print.uifEmployer = values.UifEmployer;
    print.skillsLevy = values.SkillsLevy;
    print.taxDeducted = values.TaxDeducted;
    // The printout's rows set the count, so OtherText, OtherAmount and OtherAmountCC must each
    // hold at least as many.
    for (std::size_t row = 0; row < print.otherExpenses.size(); ++row)
        print.otherExpenses[row] = {QString::fromStdString(values.OtherText[row]), values.OtherAmount[row],
                                    values.OtherAmountCC[row]};
    print.grossSalary = values.GrossSalary;
    print.totalCostToCompany = values.TotalCostToCompany;
    print.onceOff = onceOff;
    return print;
}
