// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorList.h"

#include "benefits/BenefitDescriptions.h"
#include "payperiod/PayPeriodDescriptions.h"
#include "salarypackage/SalaryPackageDescriptions.h"

namespace {

// CalculatorEntry holds a plain function pointer without parameters, which cannot carry the two
// arguments SalaryPackageDescription needs. Making them template parameters gives each combination
// a function of its own, whose address can go into the list.
template <bool GrossUp, PackagePeriod Period>
const CalculatorDescription& PackageDescription()
{
    return SalaryPackageDescription(GrossUp, Period);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the pointers and
// references the functions below hand out stay valid and are not the caller's to free. Building it
// only stores the addresses of the description functions; none of them is called until someone
// asks an entry for its description.
const std::vector<CalculatorEntry>& CalculatorList()
{
    using P = PackagePeriod;
    // The position of an entry carries meaning, so a new calculator belongs where it should
    // appear, not simply at the end. The designated initialisers must follow the order in which
    // CalculatorEntry declares its members, or the code does not compile. A report table need not
    // be unique: the four package calculators share SalPackage, so an entry cannot be identified
    // by its table.
    static const std::vector<CalculatorEntry> list{
        {
            .description = AnnualDescription,
            .window = "frmAnnual",
            .menuHeading = "mnuTaxCalc",
            .menuItem = "mnuAnnual",
            .menuCaption = "&Annual",
            .cascades = false,
            .reportTable = "IRP5Ann",
            .templates = {"Annual.rpt"},
            .afrikaansPrintout = true,
        },
        {
            .description = MonthlyDescription,
            .window = "frmMonthly",
            .menuHeading = "mnuTaxCalc",
            .menuItem = "mnuMonthly",
            .menuCaption = "&Monthly",
            .cascades = false,
            .reportTable = "IRP5Mon",
            .templates = {"Monthly.rpt"},
            .afrikaansPrintout = true,
        },
        {
            .description = WeeklyDescription,
            .window = "frmWeekly",
            .menuHeading = "mnuTaxCalc",
            .menuItem = "mnuWeekly",
            .menuCaption = "&Weekly",
            .cascades = false,
            .reportTable = "IRP5Week",
            .templates = {"Weekly.rpt"},
            .afrikaansPrintout = true,
        },
        {
            .description = DailyDescription,
            .window = "frmDaily",
            .menuHeading = "mnuTaxCalc",
            .menuItem = "mnuDaily",
            .menuCaption = "&Daily",
            .cascades = false,
            .reportTable = "IRP5Day",
            .templates = {"Daily.rpt"},
            .afrikaansPrintout = true,
        },
        {
            .description = CompanyCarDescription,
            .window = "frmCompCar",
            .menuHeading = "mnuCarCalcs",
            .menuItem = "mnuCompCar",
            .menuCaption = "&Company car",
            .cascades = true,
            .reportTable = "compcar",
            .templates = {"compcar.rpt"},
            .afrikaansPrintout = false,
        },
        {
            .description = TravelDescription,
            .window = "frmCarAll1",
            .menuHeading = "mnuCarCalcs",
            .menuItem = "mnuCarAll1",
            .menuCaption = "Car Allowance",
            .cascades = true,
            .reportTable = "traveldeduction",
            .templates = {"caeprk.rpt", "caepnrk.rpt"},
            .afrikaansPrintout = false,
        },
        {
            .description = CarComparisonDescription,
            .window = "frmCarComparison",
            .menuHeading = "mnuCarCalcs",
            .menuItem = "mnuCarComparison",
            .menuCaption = "Car Comparison",
            .cascades = true,
            .reportTable = "CarComparison",
            .templates = {"CarComp.rpt"},
            .afrikaansPrintout = false,
        },
        {
            .description = CompanyHouseDescription,
            .window = "frmCompHouse",
            .menuHeading = "",
            .menuItem = "mnuCompHouse",
            .menuCaption = "Co&mpany House",
            .cascades = true,
            .reportTable = "CompHouse",
            .templates = {"comphosE.rpt"},
            .afrikaansPrintout = false,
        },
        {
            .description = PackageDescription<true, P::Monthly>,
            .window = "frmTavrinMon",
            .menuHeading = "mnuTavrin",
            .menuItem = "mnuTavrinMon",
            .menuCaption = "&Monthly",
            .cascades = true,
            .reportTable = "SalPackage",
            .templates = {"Tavrin.rpt"},
            .afrikaansPrintout = false,
        },
        {
            .description = PackageDescription<true, P::Annual>,
            .window = "frmTavrinAnn",
            .menuHeading = "mnuTavrin",
            .menuItem = "mnuTavrinAnn",
            .menuCaption = "&Annual",
            .cascades = true,
            .reportTable = "SalPackage",
            .templates = {"Tavrin.rpt"},
            .afrikaansPrintout = false,
        },
        {
            .description = PackageDescription<false, P::Monthly>,
            .window = "frmMorvelMon",
            .menuHeading = "mnuMorvel",
            .menuItem = "mnuMorvelMon",
            .menuCaption = "&Monthly",
            .cascades = true,
            .reportTable = "SalPackage",
            .templates = {"Morvel.rpt"},
            .afrikaansPrintout = false,
        },
        {
            .description = PackageDescription<false, P::Annual>,
            .window = "frmMorvelAnn",
            .menuHeading = "mnuMorvel",
            .menuItem = "mnuMorvelAnn",
            .menuCaption = "&Annual",
            .cascades = true,
            .reportTable = "SalPackage",
            .templates = {"Morvel.rpt"},
            .afrikaansPrintout = false,
        },
    };
    return list;
}

// Goes through the list in order and asks each entry for its description until a name matches. The
// comparison is exact, including upper and lower case, and the first match wins, so a second entry
// with the same name would never be found.
const CalculatorEntry* FindCalculatorEntry(std::string_view commandLineName)
{
    for (const CalculatorEntry& entry : CalculatorList())
        if (entry.description().name == commandLineName)
            return &entry;
    return nullptr;
}

// Finds the entry by the description's name and not by its address. The result is used without a
// test for nullptr, so the description must belong to a calculator in the list; one made outside
// it must not be passed.
std::string_view ReportTableOf(const CalculatorDescription& description)
{
    return FindCalculatorEntry(description.name)->reportTable;
}

// Has the same precondition as ReportTableOf. The index is checked by at(), which throws
// std::out_of_range: 1 is valid only for the travel allowance, the one entry with two templates,
// while the others accept 0 alone.
std::string_view ReportTemplateOf(const CalculatorDescription& description, std::size_t which)
{
    return FindCalculatorEntry(description.name)->templates.at(which);
}

// Works like FindCalculatorEntry but compares the window's name, which is stored in the entry
// itself, so no description is fetched. Callers have to allow for nullptr when they ask about a
// window that belongs to no calculator.
const CalculatorEntry* FindCalculatorWindow(std::string_view window)
{
    for (const CalculatorEntry& entry : CalculatorList())
        if (entry.window == window)
            return &entry;
    return nullptr;
}
