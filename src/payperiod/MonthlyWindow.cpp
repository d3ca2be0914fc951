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
      startDate_(Named<DateField>("dtMStartDate")),
      endDate_(Named<DateField>("dtMEndDate")),
      taxableTravel_(Named<ResultField>("numMTAAns", 0)),
      taxDeduction_(Named<ResultField>("numMAns", 2))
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
    addBesideLastRow(taxableTravel_);
    NameField(taxableTravel_, QStringLiteral("Taxable portion of travel allowance"));
    addInputRow(QStringLiteral("Medical aid contributions"), medical_, QStringLiteral("R"));
    addInputRow(QStringLiteral("Allowable pension contributions"), pension, QStringLiteral("R"));
    addInputRow(QStringLiteral("Allowable R/A contributions"), annuity, QStringLiteral("R"));
    addInputRow(QStringLiteral("Start date"), startDate_);
    addInputRow(QStringLiteral("End date"), endDate_);
    addResultRow(QStringLiteral("Tax deduction"), taxDeduction_);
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
    bind(startDate_, values_.StartDate);
    bind(endDate_, values_.EndDate);
    reportDatesOutOfRange(startDate_, endDate_);

    openWithStoredSettings(values_.Settings);
    startDate_->setValue(values_.StartDate);
    endDate_->setValue(values_.EndDate);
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
    taxableTravel_->setValue(shown.TaxableTravelWholeRand);
    taxDeduction_->setValue(shown.Tax);
    showContributions(shown);
    return true;
}

QWidget* MonthlyWindow::focusTargetOf(CheckFocus focus) const
{
    switch (focus) {
    case CheckFocus::StartDate: return startDate_;
    case CheckFocus::EndDate: return endDate_;
    default: return PayPeriodWindow::focusTargetOf(focus);
    }
}

void MonthlyWindow::printInLanguage(ReportLanguage language, ReportDestination destination)
{
    MonthlyPrint(values_, language, destination, this);
}
