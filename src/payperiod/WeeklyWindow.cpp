// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeeklyWindow.h"

#include "PayPeriodPrint.h"
#include "PayPeriodSequences.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

WeeklyWindow::WeeklyWindow(QWidget* parent)
    : PayPeriodWindow(QStringLiteral("frmWeekly"), QStringLiteral("Weekly"), WeeklyDescription(), Rates::FromSettingsStore, parent),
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

bool WeeklyWindow::calculate()
{
    return showOutcome(WeeklySequence(year(), values_, freshWorking()));
}

QWidget* WeeklyWindow::focusTargetOf(CheckFocus focus) const
{
    return focus == CheckFocus::ThisWorkWeek ? thisWorkWeek_ : PayPeriodWindow::focusTargetOf(focus);
}

void WeeklyWindow::printInLanguage(ReportLanguage language, ReportDestination destination)
{
    WeeklyPrint(year(), values_, language, destination, this, printedWorking());
}
