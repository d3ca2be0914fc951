// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalaryPackageRuns.h"

#include "PackageSequence.h"
#include "SalaryPackageDescriptions.h"
#include "SalaryPackageFigures.h"
#include "SalaryPackageRecord.h"
#include "ShownPackageFigures.h"

#include <cstdint>

namespace {

// Runs the salary package calculation from named arguments, with no window involved. The arguments
// fill one SalaryPackageValues, PackageSequence calculates on it, and the figures it returns are
// given their output names from the description for the same direction and period. The outcome
// also carries a function that makes the printout on request from those same values. Four
// calculators, one for each pairing of gross-up or forward with monthly or annual, share this one
// path.
CalculatorOutcome RunPackage(const CalculatorArgs& a, bool grossUp, PackagePeriod period)
{
    SalaryPackageValues v;
    v.Age = static_cast<std::int16_t>(a("Age"));
    (grossUp ? v.NetRequired : v.PackageAmount) = a(grossUp ? "NetRequired" : "PackageAmount");
    for (const PackageAmountOrRateInput& input : PackageAmountAndRateInputs)
        v.*input.member = a(input.name);
    v.MainMembers = static_cast<int>(a("MainMembers"));
    v.ExtraMembers = static_cast<int>(a("ExtraMembers"));
    v.TaxDirective = a("Directive") == 1;
    static const char* const otherNames[] = {"OtherAmount0", "OtherAmount1", "OtherAmount2", "OtherAmount3"};
    static const char* const otherTexts[] = {"OtherName0", "OtherName1", "OtherName2", "OtherName3"};
    for (std::size_t i = 0; i < 4; ++i) {
        v.OtherText[i] = a.text(otherTexts[i]);
        v.OtherAmount[i] = a(otherNames[i]);
        // There is no argument for the cost column, so its copy equals the expense, as in a window
        // where nobody has overtyped it.
        v.OtherAmountCC[i] = v.OtherAmount[i];
    }
    UpdateOtherTotal(v);

    const PackageOutcome calculated = PackageSequence(a.year(), v, period, grossUp, a.working());
    CalculatorOutcome outcome;
    outcome.failure = calculated.message;
    // A message from the sequence takes precedence; the general text fills in only when nothing
    // was calculated and no reason came back.
    if (!calculated.calculated && outcome.failure.empty())
        outcome.failure = NothingToCalculateText(grossUp);
    outcome.outputs = OutputsByName(SalaryPackageDescription(grossUp, period), calculated.figures);
    const double onceOff = calculated.onceOffNoteShown ? v.CarValue : 0.0;
    // `v` is copied here, after PackageSequence has run, while `year` is held by reference and
    // must outlive the printout function.
    outcome.printout = [&year = a.year(), v, period, grossUp, onceOff](const QString& name, ReportLanguage) {
        using Print = SalaryPackagePrintValues;
        const Print values = SalaryPackagePrintValuesFrom(v, grossUp ? Print::Direction::GrossUp : Print::Direction::Forward,
                                                          period == PackagePeriod::Monthly ? Print::Period::Monthly : Print::Period::Annual,
                                                          name, onceOff);
        return SalaryPackagePrintout(year, values, ReportDestination::Window);
    };
    return outcome;
}

Calculator PackageCalculator(bool grossUp, PackagePeriod period)
{
    return {SalaryPackageDescription(grossUp, period), [grossUp, period](const CalculatorArgs& a) { return RunPackage(a, grossUp, period); }};
}

}  // namespace

std::vector<Calculator> SalaryPackageRuns()
{
    return {PackageCalculator(true, PackagePeriod::Monthly), PackageCalculator(true, PackagePeriod::Annual),
            PackageCalculator(false, PackagePeriod::Monthly), PackageCalculator(false, PackagePeriod::Annual)};
}
