// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportOutput.h"

#include "benefits/BenefitRecords.h"
#include "calculators/CalculatorList.h"
#include "payperiod/PayPeriodRecords.h"
#include "reports/ReportRecordStore.h"
#include "reports/ReportRendering.h"
#include "reports/ReportTarget.h"
#include "salarypackage/SalaryPackageFigures.h"
#include "stores/ProgramPaths.h"

#include <optional>

namespace {

// The record and template of each calculator, as its window's print picks them.
struct PrintoutOf {
    // Held by reference: the caller's name must outlive this object, which WriteReport makes for a
    // single std::visit call.
    const QString& name;
    ReportLanguage language;

    // An outcome that holds no values ends here, and WriteReport answers with its own message
    // instead of storing a record.
    std::optional<Printout> operator()(const std::monostate&) const { return std::nullopt; }
    std::optional<Printout> operator()(const PackageState& state) const
    {
        using Print = SalaryPackagePrintValues;
        // Two independent choices: grossUp sets the direction, and a period other than Monthly
        // prints as Annual. The car value goes in as 0 when the once-off figure is not shown,
        // whatever the values still hold.
        const Print values = SalaryPackagePrintValuesFrom(
            state.values, state.grossUp ? Print::Direction::GrossUp : Print::Direction::Forward,
            state.period == PackagePeriod::Monthly ? Print::Period::Monthly : Print::Period::Annual, name,
            state.onceOffShown ? state.values.CarValue : 0.0);
        return SalaryPackagePrintout(CalculatorArgs::year(), values, Destination);
    }
    // The four pay-period overloads go through named(), the one place where the language is passed
    // on; the other printouts are made without it.
    std::optional<Printout> operator()(const AnnualValues& values) const { return named(values, AnnualPrintout); }
    std::optional<Printout> operator()(const MonthlyValues& values) const { return named(values, MonthlyPrintout); }
    std::optional<Printout> operator()(const WeeklyValues& values) const { return named(values, WeeklyPrintout); }
    std::optional<Printout> operator()(const DailyValues& values) const { return named(values, DailyPrintout); }
    std::optional<Printout> operator()(const TravelState& state) const
    {
        // The store keeps both choices as numbers: exactly 1 means included, and another value
        // counts as not included.
        const TravelAllowancePrintValues values{name, state.startDate, state.endDate, state.store.IncludeFuel == 1,
                                                state.store.IncludeMaintenance == 1};
        return TravelDeductionPrintout(state.store, values, Destination);
    }
    std::optional<Printout> operator()(const ComparisonState& state) const
    {
        return CarComparisonPrintout(state.data, state.store, state.figures, name, Destination);
    }
    std::optional<Printout> operator()(const CompanyCarData& data) const { return CompCarPrintout(data, name, Destination); }
    std::optional<Printout> operator()(const CompanyHouseData& data) const { return CompHousePrintout(data, name, Destination); }

    // A pay-period printout names the employee its values keep: the one of --name.
    template <typename Values>
    std::optional<Printout> named(Values values, Printout (*printout)(const Values&, ReportLanguage, ReportDestination)) const
    {
        // The values were taken by copy, so the name is set for this printout alone and the
        // outcome stays as calculated.
        values.In.EmployeeName = name.toStdString();
        return printout(values, language, Destination);
    }

    // The request's title goes with a viewed printout only; the PDF carries the title anyway.
    static constexpr ReportDestination Destination = ReportDestination::Window;
};

} // namespace

QString ReportTargetProblem(const QString& pdfPath)
{
    if (pdfPath == QLatin1String("-"))
        return {};
    if (const QString refusal = ReportTargetRefusal(pdfPath); !refusal.isEmpty())
        return ReportNotWritten(pdfPath, refusal);
    return {};
}

QString OutputFileProblem(const QString& path)
{
    // Unlike ReportTargetProblem, this has no exception for "-" and returns the refusal as it is,
    // without the ReportNotWritten wording.
    return OutputTargetRefusal(path, {QStringLiteral("xlsx")});
}

bool PrintsInAfrikaans(const Calculator& calculator)
{
    // The calculator must be one that FindCalculatorEntry knows, since its entry is used without a
    // check.
    return FindCalculatorEntry(calculator.name)->afrikaansPrintout;
}

QString WriteReport(const CalculatorOutcome& outcome, const QString& name, ReportLanguage language, const QString& path,
                    const Working* working)
{
    // The type held in the outcome picks the overload, and with it the record and template.
    const std::optional<Printout> printout = std::visit(PrintoutOf{name, language}, outcome.values);
    if (!printout)
        return QStringLiteral("This calculator has no printout.");
    // The record is stored before the page is made: a store error ends the run with no file
    // written, while a failed export leaves the new record in the database.
    if (const QString error = ReportRecordStore(ReportDbPath()).write(printout->table, printout->record); !error.isEmpty())
        return error;
    // The page comes from this run's record: another run may already have overwritten the table.
    ReportRequest request = printout->request;
    // Only the pointer is stored, null when no working page is wanted, so the working must live
    // until the export returns.
    request.working = working;
    return ExportPrintout(request, printout->record, path);
}
