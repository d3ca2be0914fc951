// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyWindow.h"

#include "PayPeriodRecords.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

// Builds the rows for one day's pay, tax and contributions, then opens with the stored settings.
// The first calculate() comes after that because the contributions depend on those settings.
DailyWindow::DailyWindow(QWidget* parent)
    : PayPeriodWindowOf(QStringLiteral("frmDaily"), QStringLiteral("Daily"), DailyDescription(), Rates::FromSettingsStore, DailySequence,
                        DailyPrintout, parent)
{
    addPayRows(values_.In);
    addResultRow("sidbEdit2");
    addContributionRows();
    finishWindow(values_.In.EmployeeName);

    openWithStoredSettings(values_.Settings);
    calculate();
}
