// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodRuns.h"

#include "AnnualTax.h"
#include "MonthlyTax.h"
#include "PayPeriodChecks.h"
#include "PayPeriodDescriptions.h"
#include "PayPeriodRecords.h"
#include "ShownPayPeriodFigures.h"
#include "WeeklyDailyTax.h"

#include <cstdint>

namespace {

// A pay-period printout names the employee its values keep: the one the call names.
template <typename Values>
PrintoutMaker NamedPrintout(const TaxYear& year, Values values,
                            Printout (*printout)(const TaxYear&, const Values&, ReportLanguage, ReportDestination))
{
    return [&year, values = std::move(values), printout](const QString& name, ReportLanguage language) {
        Values named = values;
        named.In.EmployeeName = name.toStdString();
        return printout(year, named, language, ReportDestination::Window);
    };
}

PayPeriodInputs PayIn(const CalculatorArgs& a)
{
    PayPeriodInputs in;
    in.Age = static_cast<std::int16_t>(a("Age"));
    for (const PayAmountInput& amount : PayAmountInputs)
        in.*amount.member = a(amount.name);
    return in;
}

PayPeriodSettings PayRates(const CalculatorArgs& a)
{
    PayPeriodSettings rates;
    for (const PayRateInput& rate : PayRateInputs)
        rates.*rate.member = a(rate.name);
    return rates;
}

std::vector<double> TaxAndContributions(const CalculatorDescription& description, const ShownPeriodFigures& shown)
{
    return OutputsByName(description,
                         {{"Tax", shown.Tax}, {"UifEmployee", shown.EmployeeUif}, {"UifEmployer", shown.EmployerUif}, {"Sdl", shown.SkillsLevy}});
}

Calculator Annual()
{
    return {AnnualDescription(), [](const CalculatorArgs& a) {
                AnnualValues v;
                v.In = PayIn(a);
                v.StartDate = static_cast<int>(a("StartDate"));
                v.EndDate = static_cast<int>(a("EndDate"));
                CalcAnnualTax(a.year(), v, a.working());
                const ShownAnnualFigures shown = ShowAnnualFigures(a.year(), v);
                return CalculatorOutcome{OutputsByName(AnnualDescription(), {{"SITE", shown.Site}, {"PAYE", shown.Paye}, {"Total", shown.Total}}),
                                         {},
                                         {},
                                         NamedPrintout(a.year(), v, AnnualPrintout)};
            }};
}

Calculator Monthly()
{
    return {MonthlyDescription(), [](const CalculatorArgs& a) {
                MonthlyValues v;
                v.In = PayIn(a);
                v.StartDate = static_cast<int>(a("StartDate"));
                v.EndDate = static_cast<int>(a("EndDate"));
                v.Settings = PayRates(a);
                if (const auto failure = CheckMonthlyDates(v.StartDate, v.EndDate))
                    return CalculatorOutcome{{}, failure->text, {}, {}};
                CalcMonthlyTax(a.year(), v, a.working());
                CalcUifSdl(a.year(), v, a.working());
                const ShownPeriodFigures shown = ShowMonthlyFigures(a.year(), v, a.working());
                return CalculatorOutcome{OutputsByName(MonthlyDescription(), {{"Tax", shown.Tax},
                                                                              {"TravelTaxable", shown.TaxableTravelWholeRand},
                                                                              {"UifEmployee", shown.EmployeeUif},
                                                                              {"UifEmployer", shown.EmployerUif},
                                                                              {"Sdl", shown.SkillsLevy}}),
                                         {},
                                         {},
                                         NamedPrintout(a.year(), v, MonthlyPrintout)};
            }};
}

Calculator Weekly()
{
    return {WeeklyDescription(), [](const CalculatorArgs& a) {
                WeeklyValues v;
                v.In = PayIn(a);
                v.NormalWorkWeek = a("NormalWorkWeek");
                v.ThisWorkWeek = a("ThisWorkWeek");
                v.Settings = PayRates(a);
                if (const auto failure = CheckWorkDays(v.NormalWorkWeek, v.ThisWorkWeek))
                    return CalculatorOutcome{{}, failure->text, {}, {}};
                CalcWeeklyTax(a.year(), v, a.working());
                CalcUifSdl(a.year(), v, a.working());
                return CalculatorOutcome{TaxAndContributions(WeeklyDescription(), ShowWeeklyFigures(a.year(), v)),
                                         {},
                                         {},
                                         NamedPrintout(a.year(), v, WeeklyPrintout)};
            }};
}

Calculator Daily()
{
    return {DailyDescription(), [](const CalculatorArgs& a) {
                DailyValues v;
                v.In = PayIn(a);
                v.Settings = PayRates(a);
                CalcDailyTax(a.year(), v, a.working());
                CalcUifSdl(a.year(), v, a.working());
                return CalculatorOutcome{
                    TaxAndContributions(DailyDescription(), ShowDailyFigures(a.year(), v)), {}, {}, NamedPrintout(a.year(), v, DailyPrintout)};
            }};
}

}  // namespace

std::vector<Calculator> PayPeriodRuns()
{
    return {Annual(), Monthly(), Weekly(), Daily()};
}
