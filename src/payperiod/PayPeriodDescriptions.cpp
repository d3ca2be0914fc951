// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodDescriptions.h"

#include <array>

namespace {

using namespace Described;

// The given names of one window's pay fields, in the order age, salary, commissions, bonus,
// travel allowance, medical aid, pension, retirement annuity.
using PayFieldNames = std::array<const char*, 8>;

// The annual and monthly windows take whole rand throughout; the weekly and daily windows take
// cents for the pay and whole rand for the deductions.
std::vector<InputDescription> PayInputs(const PayFieldNames& names, bool cents, const char* travelCaption)
{
    // Only the four pay amounts go through this choice; the three deductions below ask for whole
    // rand directly, whatever `cents` says.
    auto pay = [cents](const char* name, const char* objectName, const char* caption) {
        return cents ? Cents(name, objectName, caption) : WholeRand(name, objectName, caption);
    };
    // The positions in `names` must match the order used here, as a swapped pair would still
    // compile and describe the wrong field. The amount names are also the ones PayAmountInputs
    // pairs with members of PayPeriodInputs, so a change to one must be made in both.
    return {Age(names[0]),
            pay("Salary", names[1], "Remuneration/salary"),
            pay("Commissions", names[2], "Commissions"),
            pay("Bonus", names[3], "Bonus"),
            pay("TravelAllowance", names[4], travelCaption),
            WholeRand("MedicalAid", names[5], "Medical aid contributions"),
            WholeRand("Pension", names[6], "Allowable pension contributions"),
            WholeRand("RetirementAnnuity", names[7], "Allowable R/A contributions")};
}

// The Setup panel's rates, read from the settings store when not given.
std::vector<InputDescription> WithRates(std::vector<InputDescription> inputs)
{
    // `inputs` is the function's own copy, so the rates are added after the caller's inputs
    // without touching the caller's list. EmployeeUifRate, EmployerUifRate and SkillsLevyRate also
    // appear in PayRateInputs and must stay the same there.
    inputs.push_back(Rate("EmployeeUifRate", "numEmpEUIF", "Employee UIF portion"));
    inputs.push_back(Rate("EmployerUifRate", "numEmpRUIF", "Employer UIF portion"));
    inputs.push_back(Rate("SkillsLevyRate", "numSkillPercent", "Skills levy"));
    inputs.push_back(UifLimit("numUIFLimit"));
    return inputs;
}

// The contribution fields have the same names in the monthly, weekly and daily windows; only the
// tax field differs, so it is the one parameter.
std::vector<OutputDescription> TaxAndContributions(const char* taxField)
{
    return {{"Tax", 2, taxField, {}, "Tax deduction"},
            {"UifEmployee", 2, "numMAns1", {}, "UIF contribution Employee"},
            {"UifEmployer", 2, "numMAns2", {}, "UIF contribution Employer"},
            {"Sdl", 2, "numMAns3", {}, "S.D.L."}};
}

}  // namespace

// The description is built on the first call and kept, so callers may hold the reference. The
// current tax year is read at that moment too, and the default dates stay as they were then.
const CalculatorDescription& AnnualDescription()
{
    static const CalculatorDescription description = [] {
        std::vector<InputDescription> inputs = PayInputs({"silgEdit1", "silgEdit2", "silgEdit3", "silgEdit4", "silgEdit8", "silgEdit5",
                                                          "silgEdit6", "silgEdit7"},
                                                         false, "Travel allowance received");
        inputs.push_back(Date("StartDate", "dtStartDate", "Start date", CurrentTaxYear().YearStart));
        inputs.push_back(Date("EndDate", "dtEndDate", "End date", CurrentTaxYear().YearEnd));
        // Made without WithRates, because SITE and PAYE involve no UIF or levy rates; AnnualWindow
        // accordingly asks for Rates::None.
        return CalculatorDescription{
            "annual",
            "SITE and PAYE for a period of the tax year",
            inputs,
            {{"SITE", 2, "numAns(0)", {}, "SITE"}, {"PAYE", 2, "numAns(1)", {}, "PAYE"}, {"Total", 2, "numAns(2)", {}, "Total"}}};
    }();
    return description;
}

const CalculatorDescription& MonthlyDescription()
{
    static const CalculatorDescription description = [] {
        std::vector<InputDescription> inputs = PayInputs({"silgEdit9", "silgEdit10", "silgEdit11", "silgEdit12", "silgEdit13", "silgEdit15",
                                                          "silgEdit16", "silgEdit17"},
                                                         false, "Travel Allowance R");
        inputs.push_back(Date("StartDate", "dtMStartDate", "Start date", CurrentTaxYear().YearStart));
        // Thirty days after the start makes a period of 31 days with both ends counted. For a year
        // that begins on 1 March this is 31 March, so the default dates stay within one month as
        // CheckMonthlyDates requires.
        inputs.push_back(Date("EndDate", "dtMEndDate", "End date", CurrentTaxYear().YearStart + 30));
        std::vector<OutputDescription> outputs = TaxAndContributions("numMAns");
        // Puts the taxable travel figure second, after the tax and before the contributions.
        // MonthlyWindow looks this output up by the field name numMTAAns, so the two must agree.
        outputs.insert(outputs.begin() + 1, {"TravelTaxable", 0, "numMTAAns"});
        return CalculatorDescription{"monthly", "employees' tax on a month's pay", WithRates(inputs), outputs};
    }();
    return description;
}

const CalculatorDescription& WeeklyDescription()
{
    static const CalculatorDescription description = [] {
        std::vector<InputDescription> inputs = PayInputs({"silgEdit14", "sidbEdit2", "sidbEdit3", "sidbEdit4", "sidbEdit6", "silgEdit18",
                                                          "silgEdit19", "silgEdit20"},
                                                         true, "Travel allowance received");
        // The two day counts go in before WithRates runs, which places them between the pay inputs
        // and the rates.
        inputs.push_back(Count("NormalWorkWeek", "silgEdit21", "Normal work week", 7, 7));
        inputs.push_back(Count("ThisWorkWeek", "silgEdit22", "This work week", 7, 7));
        return CalculatorDescription{"weekly", "employees' tax on a week's pay", WithRates(inputs), TaxAndContributions("sidbEdit1")};
    }();
    return description;
}

const CalculatorDescription& DailyDescription()
{
    // A day's pay needs neither dates nor day counts, so nothing is added between the pay inputs
    // and the rates and the whole description fits in one initializer.
    static const CalculatorDescription description{
        "daily", "employees' tax on a day's pay",
        WithRates(PayInputs({"silgEdit23", "sidbEdit1", "sidbEdit3", "sidbEdit4", "sidbEdit6", "silgEdit24", "silgEdit25", "silgEdit26"},
                            true, "Travel allowance received")),
        TaxAndContributions("sidbEdit2")};
    return description;
}
