// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitDescriptions.h"

#include "TravelSlotRows.h"

namespace {

using namespace Described;

// The inputs of a travel slot: the travel window numbers its amount fields from silgEdit1, the
// comparison window from silgEdit8; each window has its own spelling of the captions.
enum class SlotWindow { Travel, Comparison };
// Walks TravelSlotRows once and gives each row the next edit number, so the table's order decides
// which field an input belongs to: the third row is silgEdit3 in the travel window and silgEdit10
// in the comparison window. The outputs below use silgEdit12 and silgEdit19, so the table has room
// for eleven rows at most before the numbers run into them.
std::vector<InputDescription> TravelSlotInputs(double maximum, SlotWindow window)
{
    std::vector<InputDescription> inputs;
    int number = window == SlotWindow::Travel ? 1 : 8;
    for (const TravelSlotRow& row : TravelSlotRows)
        inputs.push_back(WholeRand(row.name, "silgEdit" + std::to_string(number++),
                                   window == SlotWindow::Travel ? row.travelCaption : row.comparisonCaption, maximum));
    // The three choices follow the amounts and take no silgEdit number, so adding one here does
    // not shift the fields of the amounts.
    inputs.push_back(Choice("AccurateRecord", "Accurate record kept", 0, 1, 0, "1: an accurate record of kilometres kept, actual costs"));
    inputs.push_back(Choice("IncludeFuel", "Include Fuel Costs", 0, 1, 1, "1: fuel costs included"));
    inputs.push_back(Choice("IncludeMaintenance", "Include Maintenance Costs", 0, 1, 1, "1: maintenance costs included"));
    return inputs;
}

}  // namespace

// Built by a lambda on the first call and kept for the life of the program, so callers may hold on
// to the reference. The language makes that first call run once even when threads race for it.
const CalculatorDescription& TravelDescription()
{
    static const CalculatorDescription description = [] {
        // The amounts go up to 9999999 here, one digit fewer than the 99999999 the car comparison
        // allows for the same rows.
        std::vector<InputDescription> inputs = TravelSlotInputs(9999999, SlotWindow::Travel);
        inputs.push_back(Text("CarName", "Text1", "Car :", 25, "the printout's \"Car :\""));
        // CurrentTaxYear() is read while the description is first built, so the two dates stay
        // those of the tax year current at that moment.
        inputs.push_back(Date("StartDate", "dtCarAlStartDate", "Start Date", CurrentTaxYear().YearStart));
        inputs.push_back(Date("EndDate", "dtCarAlEndDate", "End Date", CurrentTaxYear().YearEnd));
        // The output names are keys: TravelDeductionRecord looks up the decimals of a printed
        // figure by them, so a name changed here must change there too. An output shown in several
        // places lists the further fields in braces, as TotalDistance does with numActualTotalKm
        // and numFractionDistance.
        return CalculatorDescription{"travel",
                                     "the deduction against a travel allowance",
                                     inputs,
                                     // The deemed-cost set shows its figures in the num… fields,
                                     // the actual-cost set in the numActual… fields.
                                     {{"Days", 0, "silgEdit12"},
                                      {"BusinessDistance", 0, "numBusinessDistance", {"numActualBusinessKm"}},
                                      {"PrivateDistance", 0, "numPrivateDistance", {"numActualPrivateKm"}},
                                      {"TotalDistance", 0, "numTotalDistance", {"numActualTotalKm", "numFractionDistance"}},
                                      {"TotalCosts", 0, "numActualTotalCosts"},
                                      {"PrivateUse", 0, "numActualPrivateUse"},
                                      {"DeductionClaim", 0, "numDeductionClaim", {"numActualTravelExpenses", "numActualDeductionClaim"}},
                                      {"FixedCost", 0, "numFixedCost"},
                                      {"FixedCostPerKm", 1, "numFixedCostPerKm"},
                                      {"FuelRate", 1, "numFuelRate"},
                                      {"MaintenanceRate", 1, "numMaintenanceRate"},
                                      {"TotalRate", 1, "numTotalRate"}},
                                     // The days of the fixed-cost fraction.
                                     {{"PeriodDays", 0, "numPeriodDays"}, {"YearDays", 0, "numYearDays"}}};
    }();
    return description;
}

// Puts the comparison's own two inputs before the shared travel slot inputs. The window's numbers
// mix inputs and results: silgEdit1 and silgEdit3 are entered, silgEdit2 and silgEdit4 to
// silgEdit7 are results, and the slot's amounts start at silgEdit8.
const CalculatorDescription& CarComparisonDescription()
{
    static const CalculatorDescription description = [] {
        std::vector<InputDescription> inputs{WholeRand("TaxableIncome", "silgEdit1", "Present taxable income"),
                                             WholeRand("CarValue", "silgEdit3", "Car value")};
        // The same inputs as the travel window's, with other captions, field numbers and maximum.
        // The car's name and the two dates are not among them, as TravelDescription adds those for
        // itself.
        for (InputDescription& input : TravelSlotInputs(99999999, SlotWindow::Comparison))
            inputs.push_back(input);
        // DeductionClaim is listed without a field or caption, unlike the outputs around it, which
        // each name the field that shows them.
        return CalculatorDescription{"car-comparison",
                                     "a company car beside a travel allowance",
                                     inputs,
                                     {{"PresentTax", 0, "silgEdit2", {}, "Present tax commitment"},
                                      {"TaxableFirstCar", 0, "silgEdit4", {}, "The  taxable amount is"},
                                      {"TaxableSecondCar", 0, "silgEdit5", {}, "(and for car 2)"},
                                      {"TaxFirstCar", 0, "silgEdit6", {}, "Tax commitment (1st)"},
                                      {"TaxSecondCar", 0, "silgEdit7", {}, "Tax commitment (2nd)"},
                                      {"DeductionClaim", 2, {}},
                                      {"TaxWithAllowance", 0, "silgEdit19", {}, "Tax commitment"}}};
    }();
    return description;
}

// A fixed list needs no lambda, but it is still built on the first call and then shared. The payer
// codes are 1 for the employer and 2 for the employee, the coding the printout's Payer() relies
// on.
const CalculatorDescription& CompanyCarDescription()
{
    static const CalculatorDescription description{"company-car",
                                                   "the taxable value of an employer's car",
                                                   {WholeRand("CarValue", "silgEdit1", "Car value                      R", 9999999),
                                                    Choice("FuelPaidBy", "Fuel costs (Paid by)", 1, 2, 1, "1 employer, 2 employee"),
                                                    Choice("MaintenancePaidBy", "Maintenance (Paid by)", 1, 2, 1, "1 employer, 2 employee"),
                                                    Count("MonthsOfUse", "silgEdit3", "Period of use", 12)},
                                                   {{"TaxableFirstCar", 0, "sidbEdit1(0)", {}, "The taxable amount is    R"},
                                                    {"TaxableSecondCar", 0, "sidbEdit1(1)", {}, "and for the second car   R  "}}};
    return description;
}

// Mind the codes of PowerPaidBy: 1 is the occupant and 2 the employer, the reverse of the company
// car's payer codes, so code that reads the one must not be reused for the other. RateFactor is an
// output with no field of its own; TaxableAmount is the one the printout takes its decimals from.
const CalculatorDescription& CompanyHouseDescription()
{
    static const CalculatorDescription description{"company-house",
                                                   "the taxable value of housing from the employer",
                                                   {WholeRand("Salary", "silgEdit1", "Salary                           R", 999999),
                                                    Choice("Accommodation", "Accommodation", 1, 2, 1, "1 unfurnished, 2 furnished"),
                                                    Choice("PowerPaidBy", "Fuel/Power paid for by ...", 1, 2, 1, "1 self, 2 employer"),
                                                    Count("Rooms", "silgEdit2", "Number of rooms", 99),
                                                    WholeRand("RentPaid", "silgEdit3", "Rent paid (if any)           R", 999999),
                                                    Count("MonthsOccupied", "silgEdit4", "Period occupied            ", 12)},
                                                   {{"RateFactor", 2, {}}, {"TaxableAmount", 0, "sidbEdit1", {}, "The taxable amount is    R"}}};
    return description;
}
