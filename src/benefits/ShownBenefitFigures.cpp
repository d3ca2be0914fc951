// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownBenefitFigures.h"

#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

namespace {

// Turns computed benefit amounts into the figures a user sees, and, when given a Working, records
// how each shown amount follows from the unrounded one. The car, housing and comparison functions
// fill their result first and report afterwards, so the steps quote the same values that are
// returned. Travel goes another way: ShowTravelFigures runs the calculation on its own copy of the
// store and hands that copy to ShowCalculatedTravel, which picks the fields belonging to the
// method used. The calculation has to come first there, since the later steps refer back to its
// working.
constexpr Words Nearest{"{}, to the nearest rand", "{}, tot die naaste rand"};
// As with Nearest, callers fill the placeholder with the unrounded amount, so the step shows what
// the rounding started from.
constexpr Words Down{"{}, down to the rand", "{}, afgerond na die rand onder"};

}  // namespace

ShownCompanyCarFigures ShowCompanyCarFigures(const CompanyCarData& data, Working* working)
{
    // Filled by position, and both members are doubles: swapping the two arguments would still
    // compile. An amount of 1 234.50 is shown as 1 235.
    const ShownCompanyCarFigures shown{RoundedHalfUp(data.TaxableFirstCar, 0), RoundedHalfUp(data.TaxableSecondCar, 0)};
    if (working) {
        // The operand is the raw amount and the value after it the rounded one. The closing 0
        // matches the decimals used in the rounding.
        working->result({"The taxable amount", "Die belasbare bedrag"}, Nearest, {Rand(data.TaxableFirstCar)}, shown.TaxableFirstCar,
                        "TaxableFirstCar", 0);
        working->result({"The taxable amount for the second car", "Die belasbare bedrag vir die tweede motor"}, Nearest,
                        {Rand(data.TaxableSecondCar)}, shown.TaxableSecondCar, "TaxableSecondCar", 0);
    }
    return shown;
}

// Flooring comes before rounding, so a taxable amount of -350.40 gives 0 while 350.40 gives 350.
// The rate factor is passed on unrounded and gets no step here.
ShownCompanyHouseFigures ShowCompanyHouseFigures(const CompanyHouseData& data, Working* working)
{
    // The amount itself keeps its sign; what is shown and printed is never below 0.
    const ShownCompanyHouseFigures shown{data.RateFactor, RoundedHalfUp(FlooredAtZero(data.TaxableAmount), 0)};
    // The step quotes the signed amount, so a negative amount can be seen next to the 0 it became.
    if (working)
        working->result({"The taxable amount", "Die belasbare bedrag"},
                        {"{}, not below 0, to the nearest rand", "{}, nie onder 0 nie, tot die naaste rand"}, {Rand(data.TaxableAmount)},
                        shown.TaxableAmount, "TaxableAmount", 0);
    return shown;
}

// Two rounding rules meet here: the present tax and both cars' figures go down to the rand, while
// the tax with the allowance goes to the nearest, a half to the even rand. Using one rule for all
// would change the shown figures and possibly the conclusion drawn from them.
ShownComparisonFigures ShowComparisonFigures(const ComparisonFigures& figures, double deductionClaim, Working* working)
{
    ShownComparisonFigures shown;
    shown.PresentTax = RoundedDown(figures.PresentTax, 0);
    shown.TaxableFirstCar = RoundedDown(figures.TaxableFirstCar, 0);
    shown.TaxableSecondCar = RoundedDown(figures.TaxableSecondCar, 0);
    shown.TaxFirstCar = RoundedDown(figures.TaxFirstCar, 0);
    shown.TaxSecondCar = RoundedDown(figures.TaxSecondCar, 0);
    // Keeps its cents and is not recorded as a step here, unlike the other figures.
    shown.DeductionClaim = deductionClaim;
    // A half goes to the even neighbour: 2 500.50 becomes 2 500, but 2 501.50 becomes 2 502.
    shown.TaxWithAllowance = RoundedHalfEven(figures.TaxWithAllowance, 0);
    if (working) {
        working->result({"Present tax commitment", "Huidige belastingverpligting"}, Down, {Rand(figures.PresentTax)}, shown.PresentTax,
                        "PresentTax", 0);
        working->result({"Taxable amount, first car", "Belasbare bedrag, eerste motor"}, Down, {Rand(figures.TaxableFirstCar)},
                        shown.TaxableFirstCar, "TaxableFirstCar", 0);
        working->result({"Taxable amount, second car", "Belasbare bedrag, tweede motor"}, Down, {Rand(figures.TaxableSecondCar)},
                        shown.TaxableSecondCar, "TaxableSecondCar", 0);
        working->result({"Tax commitment, first car", "Belastingverpligting, eerste motor"}, Down, {Rand(figures.TaxFirstCar)},
                        shown.TaxFirstCar, "TaxFirstCar", 0);
        working->result({"Tax commitment, second car", "Belastingverpligting, tweede motor"}, Down, {Rand(figures.TaxSecondCar)},
                        shown.TaxSecondCar, "TaxSecondCar", 0);
        working->result({"Tax commitment with the travel allowance", "Belastingverpligting met die reistoelae"},
                        {"{}, to the nearest rand, a half to the even rand", "{}, tot die naaste rand, 'n halwe na die ewe rand"},
                        {Rand(figures.TaxWithAllowance)}, shown.TaxWithAllowance, "TaxWithAllowance", 0);
        // The conclusion, on the figures shown: which of the two costs less in tax, and by how much.
        const double car = shown.TaxFirstCar;
        // Only the first car is weighed against the allowance; the second car's tax takes no part.
        // With a car tax of 12 345.90 and an allowance tax of 12 344.50 the figures compared are
        // 12 345 and 12 344, so the difference given is 1, not 1.40.
        const double allowance = shown.TaxWithAllowance;
        // Each branch subtracts the smaller tax from the larger, so the difference reported is
        // positive. Both sides are whole rand, which lets amounts differing only in cents count as
        // equal in the last branch.
        if (allowance < car)
            working->result({"The travel allowance costs less in tax than the company car, by",
                             "Die reistoelae kos minder belasting as die maatskappymotor, met"},
                            {"{} − {} (the tax with the car less the tax with the allowance)",
                             "{} − {} (die belasting met die motor min die belasting met die toelae)"},
                            {Rand(car), Rand(allowance)}, car - allowance, "", 0);
        else if (car < allowance)
            working->result({"The company car costs less in tax than the travel allowance, by",
                             "Die maatskappymotor kos minder belasting as die reistoelae, met"},
                            {"{} − {} (the tax with the allowance less the tax with the car)",
                             "{} − {} (die belasting met die toelae min die belasting met die motor)"},
                            {Rand(allowance), Rand(car)}, allowance - car, "", 0);
        else
            working->result({"The company car and the travel allowance cost the same in tax",
                             "Die maatskappymotor en die reistoelae kos dieselfde belasting"},
                            {"{} − {} (the tax with the car less the tax with the allowance)",
                             "{} − {} (die belasting met die motor min die belasting met die toelae)"},
                            {Rand(car), Rand(allowance)}, 0, "", 0);
    }
    return shown;
}

namespace {
// Used both to run the calculation and to read back the period's days; the two must name the same
// slot.
constexpr int TravelWindowSlot = 1;
}  // namespace

ShownTravelFigures ShowTravelFigures(const TaxYear& year, const TravelStore& store, Working* steps)
{
    // The calculation writes its result into the store it is given. Working on a copy leaves the
    // caller's store, and any result it holds, untouched.
    TravelStore working = store;
    const TravelFigures method = CalcTravelAllowance(year, working, TravelWindowSlot, steps);
    return ShowCalculatedTravel(year, working, method, steps);
}

// Precondition: `method` must be what the calculation returned for this very store, because the
// fields are picked by it and Result is not checked against it.
ShownTravelFigures ShowCalculatedTravel(const TaxYear& year, const TravelStore& calculated, TravelFigures method, Working* steps)
{
    ShownTravelFigures shown;
    shown.Method = method;
    // Without a method, Result may hold figures of some other calculation, so it is not read and
    // the defaults of 0 stand.
    if (shown.Method == TravelFigures::None)
        return shown;

    const TravelResult& r = calculated.Result;
    if (steps) {
        // TotalRate arrives already rounded; the three rates are added again only to show what it
        // was rounded from. Rates of 251.32, 80.20 and 40.10 add up to 371.62, shown as 371.6.
        if (shown.Method == TravelFigures::Deemed)
            steps->result({"Rate, cents a km, as shown", "Koers, sent per km, soos gewys"},
                          {"{}, to one decimal, a half to the even tenth", "{}, tot een desimaal, 'n halwe na die ewe tiende"},
                          {Plain(r.FixedCostPerKm + r.FuelRate + r.MaintenanceRate)}, r.TotalRate, "TotalRate", 1);
        else
            steps->result({"Private use", "Privaat gebruik"}, {"{} as worked above", "{} soos hierbo bereken"}, {Rand(r.PrivateUse)},
                          r.PrivateUse, "PrivateUse", 0);
        // The wording "as worked above" relies on the calculation having put its own steps into
        // the same Working beforehand.
        steps->result({"Deduction claim", "Aftrekkingseis"}, {"{} as worked above", "{} soos hierbo bereken"}, {Rand(r.DeductionClaim)},
                      r.DeductionClaim, "DeductionClaim", 0);
    }
    shown.BusinessDistance = r.BusinessDistance;
    shown.PrivateDistance = r.PrivateDistance;
    shown.TotalDistance = r.TotalDistance;
    shown.DeductionClaim = r.DeductionClaim;
    // Leaves early so that the deemed-cost fields stay 0; on the deemed path TotalCosts and
    // PrivateUse stay 0 instead.
    if (shown.Method == TravelFigures::Actual) {
        shown.TotalCosts = r.TotalCosts;
        shown.PrivateUse = r.PrivateUse;
        return shown;
    }
    shown.FixedCost = r.FixedCost;
    // The days are an input held in the slot, not part of Result, so they come from the calculated
    // store.
    shown.PeriodDays = calculated.slot(TravelWindowSlot).Days;
    shown.YearDays = year.DaysInYear;
    shown.FixedCostPerKm = r.FixedCostPerKm;
    shown.FuelRate = r.FuelRate;
    shown.MaintenanceRate = r.MaintenanceRate;
    shown.TotalRate = r.TotalRate;
    return shown;
}
