// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnnualWindow.h"

#include "PayPeriodRecords.h"
#include "widgets/DateField.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

// Builds the annual window's rows in the order pay, dates, results, each input row tied to a
// member of values_. Calculating last means the window opens with figures already worked out.
AnnualWindow::AnnualWindow(QWidget* parent)
    : PayPeriodWindowOf(QStringLiteral("frmAnnual"), QStringLiteral("Annual"), AnnualDescription(), Rates::None, AnnualSequence,
                        AnnualPrintout, parent)
{
    addPayRows(values_.In);
    auto* startDate = Named<DateField>("dtStartDate");
    auto* endDate = Named<DateField>("dtEndDate");
    addDateRows(startDate, endDate, values_.StartDate, values_.EndDate);
    // Start never after End: each date's bound follows the other date.
    connect(startDate, &DateField::focusEntered, this, [startDate, endDate] { startDate->setMaximum(endDate->value()); });
    connect(endDate, &DateField::focusEntered, this, [startDate, endDate] { endDate->setMinimum(startDate->value()); });
    // Makes the names numAns(0), numAns(1) and numAns(2), which AnnualDescription() gives to SITE,
    // PAYE and Total in that order.
    for (int i = 0; i < 3; ++i)
        addResultRow(("numAns(" + std::to_string(i) + ")").c_str());
    finishWindow(values_.In.EmployeeName);
    calculate();
}
