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
    addPayRows(DailyDescription(), values_.In);
    addResultRow(QStringLiteral("Tax deduction"), taxDeduction_);
    addContributionRows();
    finishWindow(values_.In.EmployeeName);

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
