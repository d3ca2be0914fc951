// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodRuns.h"

#include "PayPeriodDescriptions.h"
#include "PayPeriodRecords.h"
#include "PayPeriodSequences.h"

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

// The outcome of a sequence as tavrin-cli and the batch take it; the printout names the employee.
template <typename Values>
CalculatorOutcome Outcome(const CalculatorDescription& description, const TaxYear& year, const PayPeriodOutcome& outcome, Values values,
                          Printout (*printout)(const TaxYear&, const Values&, ReportLanguage, ReportDestination))
{
    if (outcome.check)
        return CalculatorOutcome{{}, outcome.check->text, {}, {}};
    return CalculatorOutcome{OutputsByName(description, outcome.figures), {}, {}, NamedPrintout(year, std::move(values), printout)};
}

Calculator Annual()
{
    return {AnnualDescription(), [](const CalculatorArgs& a) {
                AnnualValues v;
                v.In = PayIn(a);
                v.StartDate = static_cast<int>(a("StartDate"));
                v.EndDate = static_cast<int>(a("EndDate"));
                const PayPeriodOutcome outcome = AnnualSequence(a.year(), v, a.working());
                return Outcome(AnnualDescription(), a.year(), outcome, v, AnnualPrintout);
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
                const PayPeriodOutcome outcome = MonthlySequence(a.year(), v, a.working());
                return Outcome(MonthlyDescription(), a.year(), outcome, v, MonthlyPrintout);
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
                const PayPeriodOutcome outcome = WeeklySequence(a.year(), v, a.working());
                return Outcome(WeeklyDescription(), a.year(), outcome, v, WeeklyPrintout);
            }};
}

Calculator Daily()
{
    return {DailyDescription(), [](const CalculatorArgs& a) {
                DailyValues v;
                v.In = PayIn(a);
                v.Settings = PayRates(a);
                const PayPeriodOutcome outcome = DailySequence(a.year(), v, a.working());
                return Outcome(DailyDescription(), a.year(), outcome, v, DailyPrintout);
            }};
}

}  // namespace

std::vector<Calculator> PayPeriodRuns()
{
    return {Annual(), Monthly(), Weekly(), Daily()};
}
