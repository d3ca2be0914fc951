#include "MonthlyWindow.h"

#include "MonthlyTax.h"
#include "PayPeriodPrint.h"
#include "ShownPayPeriodFigures.h"
#include "widgets/AccessibleName.h"
#include "widgets/DateField.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

MonthlyWindow::MonthlyWindow(QWidget* parent)
    : PayPeriodWindow(QStringLiteral("frmMonthly"), QStringLiteral("Monthly"), Rates::FromSettingsStore, parent),
      medical_(DescribedField(MonthlyDescription(), "silgEdit15")),
      dtMStartDate_(Named<DateField>("dtMStartDate")),
      dtMEndDate_(Named<DateField>("dtMEndDate")),
      numMTAAns_(Named<ResultField>("numMTAAns", 0)),
      numMAns_(Named<ResultField>("numMAns", 2))
{
    PayPeriodInputs& in = values_.In;
    auto* age = DescribedField<AgeField>(MonthlyDescription(), "silgEdit9");
    auto* salary = DescribedField(MonthlyDescription(), "silgEdit10");
    auto* commissions = DescribedField(MonthlyDescription(), "silgEdit11");
    auto* bonus = DescribedField(MonthlyDescription(), "silgEdit12");
    auto* travel = DescribedField(MonthlyDescription(), "silgEdit13");
    auto* pension = DescribedField(MonthlyDescription(), "silgEdit16");
    auto* annuity = DescribedField(MonthlyDescription(), "silgEdit17");
    addInputRow(QStringLiteral("Age"), age);
    addInputRow(QStringLiteral("Remuneration/salary"), salary, QStringLiteral("R"));
    addInputRow(QStringLiteral("Commissions"), commissions, QStringLiteral("R"));
    addInputRow(QStringLiteral("Bonus"), bonus, QStringLiteral("R"));
    addInputRow(QStringLiteral("Travel Allowance R"), travel);
    addBesideLastRow(numMTAAns_);
    NameField(numMTAAns_, QStringLiteral("Taxable portion of travel allowance"));
    addInputRow(QStringLiteral("Medical aid contributions"), medical_, QStringLiteral("R"));
    addInputRow(QStringLiteral("Allowable pension contributions"), pension, QStringLiteral("R"));
    addInputRow(QStringLiteral("Allowable R/A contributions"), annuity, QStringLiteral("R"));
    addInputRow(QStringLiteral("Start date"), dtMStartDate_);
    addInputRow(QStringLiteral("End date"), dtMEndDate_);
    addResultRow(QStringLiteral("Tax deduction"), numMAns_);
    addContributionRows();
    finishWindow(values_.In.EmployeeName);

    bind(age, in.Age);
    bind(salary, in.Salary);
    bind(commissions, in.Commissions);
    bind(bonus, in.Bonus);
    bind(travel, in.TravelAllowance);
    bind(medical_, in.Medical);
    bind(pension, in.Pension);
    bind(annuity, in.RetirementAnnuity);
    bind(dtMStartDate_, values_.StartDate);
    bind(dtMEndDate_, values_.EndDate);
    reportDatesOutOfRange(dtMStartDate_, dtMEndDate_);

    openWithStoredSettings(values_.Settings);
    dtMStartDate_->setValue(values_.StartDate);
    dtMEndDate_->setValue(values_.EndDate);
    calculate();
}

bool MonthlyWindow::calculate()
{
    if (const auto failure = CheckMonthlyDates(values_.StartDate, values_.EndDate)) {
        showFailure(*failure);
        return false;
    }
    CalcMonthlyTax(values_);
    CalcUifSdl(values_);
    const ShownPeriodFigures shown = ShowMonthlyFigures(values_);
    numMTAAns_->setValue(shown.TaxableTravelWholeRand);
    numMAns_->setValue(shown.Tax);
    showContributions(shown);
    return true;
}

QWidget* MonthlyWindow::focusTargetOf(CheckFocus focus) const
{
    switch (focus) {
    case CheckFocus::StartDate: return dtMStartDate_;
    case CheckFocus::EndDate: return dtMEndDate_;
    default: return PayPeriodWindow::focusTargetOf(focus);
    }
}

void MonthlyWindow::printRecord(ReportLanguage language, ReportDestination destination)
{
    MonthlyPrint(values_, language, destination, this);
}
