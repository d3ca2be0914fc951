// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyWindow.h"

#include "PayPeriodPrint.h"
#include "ShownPayPeriodFigures.h"
#include "WeeklyDailyTax.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

// Builds the daily form, then works out, shows and prints the tax and contributions on one day's
// pay. The stored settings go into values_.Settings before the first calculate(), since the
// contributions need their rates. There are no dates or day counts to check here, so calculate()
// has no failing path.
DailyWindow::DailyWindow(QWidget* parent)
    : PayPeriodWindow(QStringLiteral("frmDaily"), QStringLiteral("Daily"), DailyDescription(), Rates::FromSettingsStore, parent)
{
    addPayRows(values_.In);
    taxDeduction_ = addResultRow("sidbEdit2");
    addContributionRows();
    finishWindow(values_.In.EmployeeName);

    openWithStoredSettings(values_.Settings);
    calculate();
}

bool DailyWindow::calculate()
{
    Working* steps = freshWorking();
    // The tax and the contributions record into one Working, taken once for both.
    CalcDailyTax(year(), values_, steps);
    CalcUifSdl(year(), values_, steps);
    const ShownPeriodFigures shown = ShowDailyFigures(year(), values_);
    taxDeduction_->setValue(shown.Tax);
    showContributions(shown);
    return true;
}

void DailyWindow::printInLanguage(ReportLanguage language, ReportDestination destination)
{
    DailyPrint(year(), values_, language, destination, this, printedWorking());
}
