// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorList.h"

#include "benefits/BenefitDescriptions.h"
#include "payperiod/PayPeriodDescriptions.h"
#include "salarypackage/SalaryPackageDescriptions.h"

namespace {

// Turns the two template arguments into a function without parameters, the only shape
// CalculatorEntry's description pointer takes; each of the four package entries below gets its own
// instance.
template <bool GrossUp, PackagePeriod Period>
const CalculatorDescription& PackageDescription()
{
    return SalaryPackageDescription(GrossUp, Period);
}

} // namespace

const std::vector<CalculatorEntry>& CalculatorList()
{
    using P = PackagePeriod;
    // Built on the first call and unchanged after it, so references and pointers to its entries,
    // which the find functions give out, hold until the program ends.
    static const std::vector<CalculatorEntry> list{
        {AnnualDescription, "frmAnnual", "mnuTaxCalc", "mnuAnnual", "&Annual", false, "IRP5Ann", {"Annual.rpt"}, true},
        {MonthlyDescription, "frmMonthly", "mnuTaxCalc", "mnuMonthly", "&Monthly", false, "IRP5Mon", {"Monthly.rpt"}, true},
        {WeeklyDescription, "frmWeekly", "mnuTaxCalc", "mnuWeekly", "&Weekly", false, "IRP5Week", {"Weekly.rpt"}, true},
        {DailyDescription, "frmDaily", "mnuTaxCalc", "mnuDaily", "&Daily", false, "IRP5Day", {"Daily.rpt"}, true},
        {CompanyCarDescription, "frmCompCar", "mnuCarCalcs", "mnuCompCar", "&Company car", true, "compcar", {"compcar.rpt"},
         false},
        {TravelDescription, "frmCarAll1", "mnuCarCalcs", "mnuCarAll1", "Car Allowance", true, "traveldeduction",
         {"caeprk.rpt", "caepnrk.rpt"}, false},
        {CarComparisonDescription, "frmCarComparison", "mnuCarCalcs", "mnuCarComparison", "Car Comparison", true,
         "CarComparison", {"CarComp.rpt"}, false},
        {CompanyHouseDescription, "frmCompHouse", "", "mnuCompHouse", "Co&mpany House", true, "CompHouse", {"comphosE.rpt"},
         false},
        {PackageDescription<true, P::Monthly>, "frmTavrinMon", "mnuTavrin", "mnuTavrinMon", "&Monthly", true, "SalPackage",
         {"Tavrin.rpt"}, false},
        {PackageDescription<true, P::Annual>, "frmTavrinAnn", "mnuTavrin", "mnuTavrinAnn", "&Annual", true, "SalPackage",
         {"Tavrin.rpt"}, false},
        {PackageDescription<false, P::Monthly>, "frmMorvelMon", "mnuMorvel", "mnuMorvelMon", "&Monthly", true, "SalPackage",
         {"Morvel.rpt"}, false},
        {PackageDescription<false, P::Annual>, "frmMorvelAnn", "mnuMorvel", "mnuMorvelAnn", "&Annual", true, "SalPackage",
         {"Morvel.rpt"}, false},
    };
    return list;
}

const CalculatorEntry* FindCalculatorEntry(std::string_view commandLineName)
{
    // Names are compared exactly, case included, and through each entry's description, so the list
    // keeps no second copy of the command line's name.
    for (const CalculatorEntry& entry : CalculatorList())
        if (entry.description().name == commandLineName)
            return &entry;
    return nullptr;
}

std::string_view ReportTableOf(const CalculatorDescription& description)
{
    // The description's name must be in the list, as the entry found is read directly. A
    // Calculator can be passed too, since it derives from CalculatorDescription.
    return FindCalculatorEntry(description.name)->reportTable;
}

std::string_view ReportTemplateOf(const CalculatorDescription& description, std::size_t which)
{
    // at throws std::out_of_range past the last template. Only the travel allowance has two: which
    // 0 gives caeprk.rpt and 1 gives caepnrk.rpt.
    return FindCalculatorEntry(description.name)->templates.at(which);
}

const CalculatorEntry* FindCalculatorWindow(std::string_view window)
{
    // Matches the window's given name, such as frmAnnual, where FindCalculatorEntry matches the
    // command line's.
    for (const CalculatorEntry& entry : CalculatorList())
        if (entry.window == window)
            return &entry;
    return nullptr;
}
