// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeeklyWindow.h"

#include "PayPeriodRecords.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

// Builds the weekly form over values_, then runs a first calculation so that it opens with
// results. The rows go in from top to bottom before finishWindow, which fixes the size, and the
// stored rates are read before calculate() uses them.
WeeklyWindow::WeeklyWindow(QWidget* parent)
    : PayPeriodWindowOf(QStringLiteral("frmWeekly"), QStringLiteral("Weekly"), WeeklyDescription(), Rates::FromSettingsStore,
                        WeeklySequence, WeeklyPrintout, parent)
{
    addPayRows(values_.In);
    auto* normalWorkWeek = DescribedField(WeeklyDescription(), "silgEdit21");
    auto* thisWorkWeek = DescribedField(WeeklyDescription(), "silgEdit22");
    addDescribedRow(normalWorkWeek);
    addDescribedRow(thisWorkWeek);
    setFocusTarget(CheckFocus::ThisWorkWeek, thisWorkWeek);
    addResultRow("sidbEdit1");
    addContributionRows();
    finishWindow(values_.In.EmployeeName);

    bind(normalWorkWeek, values_.NormalWorkWeek);
    bind(thisWorkWeek, values_.ThisWorkWeek);

    openWithStoredSettings(values_.Settings);
    // Both fields open on the day counts values_ already holds, so the first result matches the
    // entries on screen.
    normalWorkWeek->setValue(values_.NormalWorkWeek);
    thisWorkWeek->setValue(values_.ThisWorkWeek);
    calculate();
}
