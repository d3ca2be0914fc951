// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodSequences.h"

#include "AnnualTax.h"
#include "MonthlyTax.h"
#include "ShownPayPeriodFigures.h"
#include "WeeklyDailyTax.h"

namespace {

PayPeriodOutcome TaxAndContributions(const ShownPeriodFigures& shown)
{
    // The empty first part means that no check failed. The names tie each figure to its output in
    // the description.
    return {{}, {{"Tax", shown.Tax}, {"UifEmployee", shown.EmployeeUif}, {"UifEmployer", shown.EmployerUif}, {"Sdl", shown.SkillsLevy}}};
}

}  // namespace

PayPeriodOutcome AnnualSequence(const TaxYear& year, AnnualValues& values, Working* working)
{
    // The check comes first and returns before anything is calculated, so on failure the result
    // members of values stay as they were.
    if (auto failure = CheckDateOrder(year, values.StartDate, values.EndDate))
        return {std::move(failure), {}};
    CalcAnnualTax(year, values, working);
    const ShownAnnualFigures shown = ShowAnnualFigures(year, values);
    return {{}, {{"SITE", shown.Site}, {"PAYE", shown.Paye}, {"Total", shown.Total}}};
}

PayPeriodOutcome MonthlySequence(const TaxYear& year, MonthlyValues& values, Working* working)
{
    if (auto failure = CheckMonthlyDates(values.StartDate, values.EndDate))
        return {std::move(failure), {}};
    CalcMonthlyTax(year, values, working);
    CalcUifSdl(year, values, working);
    // Runs after both calculations, since it reads the tax and the contributions they leave in
    // values.
    const ShownPeriodFigures shown = ShowMonthlyFigures(year, values, working);
    PayPeriodOutcome outcome = TaxAndContributions(shown);
    // Added as a fifth figure behind the four that the weekly and daily sequences also return.
    outcome.figures.push_back({"TravelTaxable", shown.TaxableTravelWholeRand});
    return outcome;
}

PayPeriodOutcome WeeklySequence(const TaxYear& year, WeeklyValues& values, Working* working)
{
    // Stops a week with unusable day counts before the tax calculation reads them.
    if (auto failure = CheckWorkDays(values.NormalWorkWeek, values.ThisWorkWeek))
        return {std::move(failure), {}};
    CalcWeeklyTax(year, values, working);
    CalcUifSdl(year, values, working);
    return TaxAndContributions(ShowWeeklyFigures(year, values));
}

PayPeriodOutcome DailySequence(const TaxYear& year, DailyValues& values, Working* working)
{
    // There are no dates or day counts to check, so the outcome's check is always empty.
    CalcDailyTax(year, values, working);
    CalcUifSdl(year, values, working);
    return TaxAndContributions(ShowDailyFigures(year, values));
}
