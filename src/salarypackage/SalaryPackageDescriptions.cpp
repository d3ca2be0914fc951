// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalaryPackageDescriptions.h"

namespace {

using namespace Described;

// The package fields take amounts to the hundred million.
constexpr double MoneyMaximum = 99999999.99;

// Describes the four salary package calculators as data: their inputs with names, controls and
// captions, their outputs with decimals, and the inputs repeated in the cost column. Describe puts
// these parts together for one direction and period, and SalaryPackageDescription hands out the
// finished entry from a table built once. Other code finds inputs and outputs by name, so a name
// changed here has to change there too, for example in the working and in the printout's record.
InputDescription Money(std::string name, std::string objectName, std::string caption)
{
    return Cents(std::move(name), std::move(objectName), std::move(caption), MoneyMaximum);
}

// The controls of a row share a base name with the index in brackets: "numOtherDet" and 2 give
// "numOtherDet(2)".
std::string Indexed(const char* name, int index)
{
    return std::string(name) + "(" + std::to_string(index) + ")";
}

// The period changes only the caption of the amount, while the direction changes its name as well.
// The other inputs are the same for the four calculators.
std::vector<InputDescription> PackageInputs(bool grossUp, PackagePeriod period)
{
    // The period is looked at only for a gross-up; a forward calculation has one caption for both
    // periods.
    const char* amountCaption = !grossUp                           ? "Total package amount"
                                : period == PackagePeriod::Monthly ? "Net monthly salary required"
                                                                   : "Net annual salary required";
    // The amount is read from the same control in both directions but is named NetRequired or
    // PackageAmount, after the member of SalaryPackageValues it belongs to. The greatest count of
    // main members comes from CurrentTaxYear() at the time the list is built.
    std::vector<InputDescription> inputs{Age("numAge", "Taxpayer's age"),
                                         Money(grossUp ? "NetRequired" : "PackageAmount", "numNetMonSalReq", amountCaption),
                                         Money("CarValue", "numCompCar", "Company car value"),
                                         Money("CarCostCC", "numCCCompCar", "Company car value (cost to company)"),
                                         Money("TravelAllowance", "numTravAll", "Travel allowance"),
                                         Money("MedAidEmployee", "numMedAidCont", "Medical aid contributions"),
                                         Money("MedAidEmployer", "numCCMedAidCont", "Medical aid contributions (cost to company)"),
                                         Count("MainMembers", "numPMems", "Principal member & first beneficiary", CurrentTaxYear().MedCapMainMaxMembers),
                                         Count("ExtraMembers", "numAddBens", "Number of additional beneficiaries", 99),
                                         Money("OtherFringe", "numOTaxFB", "Other taxable f/benefits"),
                                         Money("RaDeduction", "numRADeduct", "R/A ded. (directive?)"),
                                         Money("MedDeductions", "numMedDeduct", "Medical deductions"),
                                         Directive("Directive", "R/A ded. (directive?)", "y: a tax directive for the R/A deduction")};
    // Names and controls count from 0 and captions from 1, so i = 0 gives OtherAmount0,
    // "numOtherDet(0)" and "Other expense 1". Amounts and texts have separate loops, which puts
    // the four amounts together before the four texts.
    for (int i = 0; i < 4; ++i)
        inputs.push_back(Money("OtherAmount" + std::to_string(i), Indexed("numOtherDet", i), "Other expense " + std::to_string(i + 1)));
    for (int i = 0; i < 4; ++i)
        inputs.push_back(Text("OtherName" + std::to_string(i), Indexed("txtOtherDet", i), "Other expense " + std::to_string(i + 1) + " details",
                              255, "the printout's description of OtherAmount" + std::to_string(i)));
    // The names of the rates are also the keys in PackageAmountAndRateInputs, which ties them to
    // their members; the two have to agree.
    inputs.push_back(Rate("PensionRate", "numPenContPerc", "Employee pension contribution"));
    inputs.push_back(Rate("EmployerPensionRate", "numPenPercentage", "Employer's pension contribution"));
    inputs.push_back(Rate("ProvidentRate", "numProvContPerc", "Employee provident contribution"));
    inputs.push_back(Rate("EmployerProvidentRate", "numCCProvContPerc", "Employer's provident contribution"));
    inputs.push_back(Rate("EmployeeUifRate", "numEmpEUIF", "Employee UIF portion"));
    inputs.push_back(Rate("EmployerUifRate", "numEmpRUIF", "Employer UIF portion"));
    inputs.push_back(Rate("SkillsLevyRate", "numSkillPercent", "Skills levy"));
    inputs.push_back(UifLimit("numUIFLimit"));
    return inputs;
}

// The number after a name is its count of decimals, which the printout looks up by that name.
// Entries with {} in the third place, such as LimitA, have no control of their own. CalcFailed has
// 0 decimals, being a flag and not an amount.
std::vector<OutputDescription> PackageOutputs(bool grossUp)
{
    // The R/A and medical deductions as the calculation used them: named apart from the inputs,
    // so that no two columns of a batch's output share a name.
    std::vector<OutputDescription> outputs{{"PensionDeducted", 2, "numPenDeduct", {}, "Pension deducted"},
                                           {"EmployerPension", 2, "numCCPenDeduct"},
                                           {"ProvidentDeducted", 2, "numProvFund", {}, "Provident fund"},
                                           {"EmployerProvident", 2, "numCCProvFund"},
                                           {"RaDeductionAllowed", 2, "numRADeduct"},
                                           {"UifEmployee", 2, "numUIFCont", {}, "UIF contribution"},
                                           {"UifEmployer", 2, "numCCUIFCont"},
                                           {"SkillsLevy", 2, "numCCSkillLev", {}, "Skills levy"},
                                           {"TaxDeducted", 2, "numTaxDeduct", {}, "Tax deduction"},
                                           {"MedDeductionsUsed", 2, "numMedDeduct"},
                                           {"MedExcess", 2, {}},
                                           {"TaxFreeMed", 2, {}},
                                           {"LimitA", 2, {}},
                                           {"LimitC", 2, {}},
                                           {"CalcFailed", 0, {}}};
    // Only a gross-up searches for a salary. The extra entry stands before GrossSal, so GrossSal
    // is the 17th output of a gross-up and the 16th of a forward calculation: find outputs by
    // name, not by position.
    if (grossUp)
        outputs.push_back({"GrossSearch", 2, {}});
    // One output with two meanings: the gross salary in a gross-up and the take-home pay in a
    // forward calculation. Only the caption tells them apart.
    outputs.push_back({"GrossSal", 2, "numGrossSal", {}, grossUp ? "Gross salary" : "Net salary(take-home)"});
    outputs.push_back({"TotCostComp", 2, "numTotCostComp", {}, "Total cost to company R"});
    outputs.push_back({"OnceOff", 2, "numOnceOff"});
    return outputs;
}

// The cost column's copies of the inputs it shows as they were typed.
std::vector<OutputDescription> CostColumnCopies(bool grossUp)
{
    // The names are those of inputs, not of outputs. PackageAmount is added only for the forward
    // calculation, as a gross-up has no input of that name.
    std::vector<OutputDescription> copies{{"TravelAllowance", 2, "numCCTravAll"}, {"OtherFringe", 2, "numCCOTaxFB"}};
    if (!grossUp)
        copies.push_back({"PackageAmount", 2, "numCCNetMonSalReq"});
    return copies;
}

// `summary` is the last parameter but the second member of the result, since the braces fill the
// members in their declared order.
CalculatorDescription Describe(const char* name, bool grossUp, PackagePeriod period, const char* summary)
{
    return {name, summary, PackageInputs(grossUp, period), PackageOutputs(grossUp), CostColumnCopies(grossUp)};
}

}  // namespace

// The reference stays valid until the program ends, so callers may keep it.
const CalculatorDescription& SalaryPackageDescription(bool grossUp, PackagePeriod period)
{
    // Built on the first call and kept from then on, including the member limit read from the
    // current tax year at that moment.
    static const CalculatorDescription descriptions[] = {
        Describe("grossup-monthly", true, PackagePeriod::Monthly, "the monthly salary that pays a net amount"),
        Describe("grossup-annual", true, PackagePeriod::Annual, "the annual salary that pays a net amount"),
        Describe("forward-monthly", false, PackagePeriod::Monthly, "a monthly package into its deductions"),
        Describe("forward-annual", false, PackagePeriod::Annual, "an annual package into its deductions"),
    };
    // The index relies on the order of the table: gross-up before forward, and monthly before
    // annual within each. A forward annual package gives 2 + 1 = 3, the last entry. Moving a row
    // means changing this sum.
    return descriptions[(grossUp ? 0 : 2) + (period == PackagePeriod::Monthly ? 0 : 1)];
}
