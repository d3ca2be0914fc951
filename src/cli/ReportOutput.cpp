// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportOutput.h"

#include "benefits/BenefitRecords.h"
#include "payperiod/PayPeriodDescriptions.h"
#include "payperiod/PayPeriodRecords.h"
#include "reports/ReportRecordStore.h"
#include "reports/ReportRendering.h"
#include "reports/ReportTarget.h"
#include "salarypackage/SalaryPackageFigures.h"
#include "stores/ProgramPaths.h"

#include <optional>

namespace {

struct Printout {
    QString table;
    ReportRecord record;
    ReportRequest request;
};

// The record and template of each calculator, as its window's print picks them.
struct PrintoutOf {
    const QString& name;
    ReportLanguage language;

    std::optional<Printout> operator()(const std::monostate&) const { return std::nullopt; }
    std::optional<Printout> operator()(const PackageState& state) const
    {
        using Print = SalaryPackagePrintValues;
        const Print values = SalaryPackagePrintValuesFrom(
            state.values, state.grossUp ? Print::Direction::GrossUp : Print::Direction::Forward,
            state.period == PackagePeriod::Monthly ? Print::Period::Monthly : Print::Period::Annual, name,
            state.onceOffShown ? state.values.CarValue : 0.0);
        return Printout{QStringLiteral("SalPackage"), SalaryPackageRecord(values), SalaryPackageRequest(values, Destination)};
    }

    std::optional<Printout> operator()(AnnualValues values) const
    {
        values.In.EmployeeName = name.toStdString();
        return Printout{QStringLiteral("IRP5Ann"), AnnualRecord(values, language), PayPeriodRequest(PayPeriodReport::Annual, Destination, language, name)};
    }
    std::optional<Printout> operator()(MonthlyValues values) const
    {
        values.In.EmployeeName = name.toStdString();
        return Printout{QStringLiteral("IRP5Mon"), MonthlyRecord(values, language), PayPeriodRequest(PayPeriodReport::Monthly, Destination, language, name)};
    }
    std::optional<Printout> operator()(WeeklyValues values) const
    {
        values.In.EmployeeName = name.toStdString();
        return Printout{QStringLiteral("IRP5Week"), WeeklyRecord(values, language), PayPeriodRequest(PayPeriodReport::Weekly, Destination, language, name)};
    }
    std::optional<Printout> operator()(DailyValues values) const
    {
        values.In.EmployeeName = name.toStdString();
        return Printout{QStringLiteral("IRP5Day"), DailyRecord(values, language), PayPeriodRequest(PayPeriodReport::Daily, Destination, language, name)};
    }
    std::optional<Printout> operator()(const TravelState& state) const
    {
        const TravelAllowancePrintValues values{name, state.startDate, state.endDate, state.store.IncludeFuel == 1,
                                                state.store.IncludeMaintenance == 1};
        const BenefitReport report = state.store.slot(1).AccurateRecord == 1 ? BenefitReport::TravelActualCost
                                                                             : BenefitReport::TravelDeemedCost;
        return Printout{QStringLiteral("traveldeduction"), TravelDeductionRecord(state.store, values), BenefitRequest(report, Destination, name)};
    }
    std::optional<Printout> operator()(const ComparisonState& state) const
    {
        return Printout{QStringLiteral("CarComparison"), CarComparisonRecord(state.data, state.store, state.figures, name),
                        BenefitRequest(BenefitReport::CarComparison, Destination, name)};
    }
    std::optional<Printout> operator()(const CompanyCarData& data) const
    {
        return Printout{QStringLiteral("compcar"), CompCarRecord(data, name), BenefitRequest(BenefitReport::CompanyCar, Destination, name)};
    }
    std::optional<Printout> operator()(const CompanyHouseData& data) const
    {
        return Printout{QStringLiteral("CompHouse"), CompHouseRecord(data, name), BenefitRequest(BenefitReport::CompanyHouse, Destination, name)};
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
    return OutputTargetRefusal(path, {QStringLiteral("xlsx")});
}

bool PrintsInAfrikaans(const Calculator& calculator)
{
    for (const CalculatorDescription* payPeriod : {&AnnualDescription(), &MonthlyDescription(), &WeeklyDescription(), &DailyDescription()})
        if (calculator.name == payPeriod->name)
            return true;
    return false;
}

QString WriteReport(const CalculatorOutcome& outcome, const QString& name, ReportLanguage language, const QString& path,
                    const Working* working)
{
    const std::optional<Printout> printout = std::visit(PrintoutOf{name, language}, outcome.values);
    if (!printout)
        return QStringLiteral("This calculator has no printout.");
    if (const QString error = ReportRecordStore(ReportDbPath()).write(printout->table, printout->record); !error.isEmpty())
        return error;
    // The page comes from this run's record: another run may already have overwritten the table.
    ReportRequest request = printout->request;
    request.working = working;
    const ReportFill fill = RenderPrintout(request, printout->record);
    if (!fill.error.isEmpty())
        return fill.error;
    return WritePrintout(fill.html, request.printTitle, path);
}
