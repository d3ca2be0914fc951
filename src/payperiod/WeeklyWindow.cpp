// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeeklyWindow.h"

#include "PayPeriodRecords.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

WeeklyWindow::WeeklyWindow(QWidget* parent)
    : PayPeriodWindowOf(QStringLiteral("frmWeekly"), QStringLiteral("Weekly"), WeeklyDescription(), Rates::FromSettingsStore,
                        WeeklySequence, WeeklyPrintout, parent),
      thisWorkWeek_(DescribedField(WeeklyDescription(), "silgEdit22"))
{
    addPayRows(values_.In);
    auto* normalWorkWeek = DescribedField(WeeklyDescription(), "silgEdit21");
    addDescribedRow(normalWorkWeek);
    addDescribedRow(thisWorkWeek_);
    addResultRow("sidbEdit1");
    addContributionRows();
    finishWindow(values_.In.EmployeeName);

    bind(normalWorkWeek, values_.NormalWorkWeek);
    bind(thisWorkWeek_, values_.ThisWorkWeek);

    openWithStoredSettings(values_.Settings);
    normalWorkWeek->setValue(values_.NormalWorkWeek);
    thisWorkWeek_->setValue(values_.ThisWorkWeek);
    calculate();
}

QWidget* WeeklyWindow::focusTargetOf(CheckFocus focus) const
{
    return focus == CheckFocus::ThisWorkWeek ? thisWorkWeek_ : PayPeriodWindow::focusTargetOf(focus);
}
