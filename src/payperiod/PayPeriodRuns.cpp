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
    // The maker owns its values, moved in here, but holds the tax year only by reference, so the
    // year has to outlive it.
    return [&year, values = std::move(values), printout](const QString& name, ReportLanguage language) {
        // Works on a copy, so the maker can be called again with another name or language and
        // still start from the calculated values.
        Values named = values;
        named.In.EmployeeName = name.toStdString();
        return printout(year, named, language, ReportDestination::Window);
    };
}

PayPeriodInputs PayIn(const CalculatorArgs& a)
{
    PayPeriodInputs in;
    // Age is read apart from the loop because its member is a 16-bit integer and the table's
    // amounts are doubles. The cast drops any fraction: 64.9 becomes 64.
    in.Age = static_cast<std::int16_t>(a("Age"));
    // The table pairs each input's name with its member, so an amount added there is read here
    // without further code. EmployeeName stays empty until a printout is made.
    for (const PayAmountInput& amount : PayAmountInputs)
        in.*amount.member = a(amount.name);
    return in;
}

PayPeriodSettings PayRates(const CalculatorArgs& a)
{
    // Fills the rates from the arguments, not from the settings store.
    PayPeriodSettings rates;
    for (const PayRateInput& rate : PayRateInputs)
        rates.*rate.member = a(rate.name);
    return rates;
}

// A pay-period calculator's run: the pay rows and what `read` reads besides into its values,
// its sequence, and the outcome as tavrin-cli and the batch take it (the printout names the
// employee).
template <typename Values>
Calculator PayPeriodRun(const CalculatorDescription& description, void (*read)(const CalculatorArgs&, Values&),
                        PayPeriodOutcome (*sequence)(const TaxYear&, Values&, Working*),
                        Printout (*printout)(const TaxYear&, const Values&, ReportLanguage, ReportDestination))
{
    return {description, [&description, read, sequence, printout](const CalculatorArgs& a) {
                // Fresh values for each run, so nothing carries over from an earlier one.
                Values values;
                values.In = PayIn(a);
                read(a, values);
                // The sequence writes its results into values, so it has to run before they are
                // moved into the printout maker below.
                const PayPeriodOutcome outcome = sequence(a.year(), values, a.working());
                // A failed check yields its text alone, with no outputs and no printout.
                if (outcome.check)
                    return CalculatorOutcome{{}, outcome.check->text, {}, {}};
                // Moving values is possible here because the outputs come from outcome, which
                // holds its own figures.
                return CalculatorOutcome{OutputsByName(description, outcome.figures), {}, {}, NamedPrintout(a.year(), std::move(values), printout)};
            }};
}

template <typename Values>
void ReadDates(const CalculatorArgs& a, Values& values)
{
    // The arguments are doubles and the dates whole day serials, hence the casts.
    values.StartDate = static_cast<int>(a("StartDate"));
    values.EndDate = static_cast<int>(a("EndDate"));
}

}  // namespace

std::vector<Calculator> PayPeriodRuns()
{
    return {
        PayPeriodRun<AnnualValues>(AnnualDescription(), ReadDates, AnnualSequence, AnnualPrintout),
        PayPeriodRun<MonthlyValues>(
            MonthlyDescription(),
            [](const CalculatorArgs& a, MonthlyValues& values) {
                ReadDates(a, values);
                values.Settings = PayRates(a);
            },
            MonthlySequence, MonthlyPrintout),
        PayPeriodRun<WeeklyValues>(
            WeeklyDescription(),
            [](const CalculatorArgs& a, WeeklyValues& values) {
                // Day counts stay doubles, so a part day such as 4.5 reaches WeeklySequence's
                // check uncut.
                values.NormalWorkWeek = a("NormalWorkWeek");
                values.ThisWorkWeek = a("ThisWorkWeek");
                values.Settings = PayRates(a);
            },
            WeeklySequence, WeeklyPrintout),
        PayPeriodRun<DailyValues>(
            DailyDescription(), [](const CalculatorArgs& a, DailyValues& values) { values.Settings = PayRates(a); }, DailySequence, DailyPrintout),
    };
}
