// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyWindow.h"

#include "PayPeriodPrint.h"
#include "PayPeriodSequences.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

DailyWindow::DailyWindow(QWidget* parent)
    : PayPeriodWindow(QStringLiteral("frmDaily"), QStringLiteral("Daily"), DailyDescription(), Rates::FromSettingsStore, parent)
{
    addPayRows(values_.In);
    addResultRow("sidbEdit2");
    addContributionRows();
    finishWindow(values_.In.EmployeeName);

    openWithStoredSettings(values_.Settings);
    calculate();
}

bool DailyWindow::calculate()
{
    return showOutcome(DailySequence(year(), values_, freshWorking()));
}

void DailyWindow::printInLanguage(ReportLanguage language, ReportDestination destination)
{
    DailyPrint(year(), values_, language, destination, this, printedWorking());
}
