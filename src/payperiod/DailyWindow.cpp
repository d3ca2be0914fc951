#include "DailyWindow.h"

#include "PayPeriodPrint.h"
#include "ShownPayPeriodFigures.h"
#include "WeeklyDailyTax.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

DailyWindow::DailyWindow(QWidget* parent)
    : PayPeriodWindow(QStringLiteral("frmDaily"), QStringLiteral("Daily"), Rates::FromSettingsStore, parent),
      taxDeduction_(Named<ResultField>("sidbEdit2", 2))
{
    PayPeriodInputs& in = values_.In;
    auto* age = DescribedField<AgeField>(DailyDescription(), "silgEdit23");
    auto* salary = DescribedField(DailyDescription(), "sidbEdit1");
    auto* commissions = DescribedField(DailyDescription(), "sidbEdit3");
    auto* bonus = DescribedField(DailyDescription(), "sidbEdit4");
    auto* travel = DescribedField(DailyDescription(), "sidbEdit6");
    auto* medical = DescribedField(DailyDescription(), "silgEdit24");
    auto* pension = DescribedField(DailyDescription(), "silgEdit25");
    auto* annuity = DescribedField(DailyDescription(), "silgEdit26");
    addInputRow(QStringLiteral("Age"), age);
    addInputRow(QStringLiteral("Remuneration/salary"), salary, QStringLiteral("R"));
    addInputRow(QStringLiteral("Commissions"), commissions, QStringLiteral("R"));
    addInputRow(QStringLiteral("Bonus"), bonus, QStringLiteral("R"));
    addInputRow(QStringLiteral("Travel allowance received"), travel, QStringLiteral("R"));
    addInputRow(QStringLiteral("Medical aid contributions"), medical, QStringLiteral("R"));
    addInputRow(QStringLiteral("Allowable pension contributions"), pension, QStringLiteral("R"));
    addInputRow(QStringLiteral("Allowable R/A contributions"), annuity, QStringLiteral("R"));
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
    for (NumberField* cents : {salary, commissions, bonus, travel})
        reenterWhenLeft(cents);

    openWithStoredSettings(values_.Settings);
    calculate();
}

bool DailyWindow::calculate()
{
    CalcDailyTax(values_);
    CalcUifSdl(values_);
    const ShownPeriodFigures shown = ShowDailyFigures(values_);
    taxDeduction_->setValue(shown.Tax);
    showContributions(shown);
    return true;
}

void DailyWindow::printInLanguage(ReportLanguage language, ReportDestination destination)
{
    DailyPrint(values_, language, destination, this);
}
