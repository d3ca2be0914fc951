#include "WeeklyWindow.h"

#include "PayPeriodPrint.h"
#include "ShownPayPeriodFigures.h"
#include "WeeklyDailyTax.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

WeeklyWindow::WeeklyWindow(QWidget* parent)
    : PayPeriodWindow(QStringLiteral("frmWeekly"), QStringLiteral("Weekly"), Rates::FromSettingsStore, parent),
      thisWorkWeek_(DescribedField(WeeklyDescription(), "silgEdit22")),
      taxDeduction_(Named<ResultField>("sidbEdit1", 2))
{
    PayPeriodInputs& in = values_.In;
    auto* age = DescribedField<AgeField>(WeeklyDescription(), "silgEdit14");
    auto* salary = DescribedField(WeeklyDescription(), "sidbEdit2");
    auto* commissions = DescribedField(WeeklyDescription(), "sidbEdit3");
    auto* bonus = DescribedField(WeeklyDescription(), "sidbEdit4");
    auto* travel = DescribedField(WeeklyDescription(), "sidbEdit6");
    auto* medical = DescribedField(WeeklyDescription(), "silgEdit18");
    auto* pension = DescribedField(WeeklyDescription(), "silgEdit19");
    auto* annuity = DescribedField(WeeklyDescription(), "silgEdit20");
    auto* normalWorkWeek = DescribedField(WeeklyDescription(), "silgEdit21");
    addInputRow(QStringLiteral("Age"), age);
    addInputRow(QStringLiteral("Remuneration/salary"), salary, QStringLiteral("R"));
    addInputRow(QStringLiteral("Commissions"), commissions, QStringLiteral("R"));
    addInputRow(QStringLiteral("Bonus"), bonus, QStringLiteral("R"));
    addInputRow(QStringLiteral("Travel allowance received"), travel, QStringLiteral("R"));
    addInputRow(QStringLiteral("Medical aid contributions"), medical, QStringLiteral("R"));
    addInputRow(QStringLiteral("Allowable pension contributions"), pension, QStringLiteral("R"));
    addInputRow(QStringLiteral("Allowable R/A contributions"), annuity, QStringLiteral("R"));
    addInputRow(QStringLiteral("Normal work week"), normalWorkWeek);
    addInputRow(QStringLiteral("This work week"), thisWorkWeek_);
    addResultRow(QStringLiteral("Tax deduction"), taxDeduction_);
    addContributionRows();
    finishWindow(values_.In.EmployeeName);

    bind(age, in.Age);
    bind(salary, in.Salary);
    bind(commissions, in.Commissions);
    bind(bonus, in.Bonus);
    bind(travel, in.TravelAllowance);
    bind(medical, in.Medical);
    bind(pension, in.Pension);
    bind(annuity, in.RetirementAnnuity);
    bind(normalWorkWeek, values_.NormalWorkWeek);
    bind(thisWorkWeek_, values_.ThisWorkWeek);
    for (NumberField* cents : {salary, commissions, bonus, travel})
        reenterWhenLeft(cents);

    openWithStoredSettings(values_.Settings);
    normalWorkWeek->setValue(values_.NormalWorkWeek);
    thisWorkWeek_->setValue(values_.ThisWorkWeek);
    calculate();
}

bool WeeklyWindow::calculate()
{
    if (const auto failure = CheckWorkDays(values_.NormalWorkWeek, values_.ThisWorkWeek)) {
        showFailure(*failure);
        return false;
    }
    CalcWeeklyTax(values_);
    CalcUifSdl(values_);
    const ShownPeriodFigures shown = ShowWeeklyFigures(values_);
    taxDeduction_->setValue(shown.Tax);
    showContributions(shown);
    return true;
}

QWidget* WeeklyWindow::focusTargetOf(CheckFocus focus) const
{
    return focus == CheckFocus::ThisWorkWeek ? thisWorkWeek_ : PayPeriodWindow::focusTargetOf(focus);
}

void WeeklyWindow::printInLanguage(ReportLanguage language, ReportDestination destination)
{
    WeeklyPrint(values_, language, destination, this);
}
