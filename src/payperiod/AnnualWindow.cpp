// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnnualWindow.h"

#include "PayPeriodRecords.h"
#include "widgets/DateField.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

AnnualWindow::AnnualWindow(QWidget* parent)
    : PayPeriodWindowOf(QStringLiteral("frmAnnual"), QStringLiteral("Annual"), AnnualDescription(), Rates::None, AnnualSequence,
                        AnnualPrintout, parent),
      startDate_(Named<DateField>("dtStartDate")), endDate_(Named<DateField>("dtEndDate"))
{
    addPayRows(values_.In);
    addDescribedRow(startDate_);
    addDescribedRow(endDate_);
    for (int i = 0; i < 3; ++i)
        addResultRow(("numAns(" + std::to_string(i) + ")").c_str());
    finishWindow(values_.In.EmployeeName);

    values_.StartDate = describedDefaultDate("StartDate");
    values_.EndDate = describedDefaultDate("EndDate");
    bind(startDate_, values_.StartDate);
    bind(endDate_, values_.EndDate);
    // Start never after End: each date's bound follows the other date.
    connect(startDate_, &DateField::focusEntered, this, [this] { startDate_->setMaximum(endDate_->value()); });
    connect(endDate_, &DateField::focusEntered, this, [this] { endDate_->setMinimum(startDate_->value()); });
    reportDatesOutOfRange(startDate_, endDate_);

    startDate_->setValue(values_.StartDate);
    endDate_->setValue(values_.EndDate);
    calculate();
}

QWidget* AnnualWindow::focusTargetOf(CheckFocus focus) const
{
    switch (focus) {
    case CheckFocus::StartDate: return startDate_;
    case CheckFocus::EndDate: return endDate_;
    default: return PayPeriodWindow::focusTargetOf(focus);
    }
}
