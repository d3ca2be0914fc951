// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonthlyWindow.h"

#include "PayPeriodRecords.h"
#include "widgets/AccessibleName.h"
#include "widgets/DateField.h"
#include "PayPeriodDescriptions.h"
#include "widgets/DescribedField.h"
#include "taxyear/TaxRules.h"
#include "widgets/EntryFields.h"
#include "widgets/NumberField.h"

MonthlyWindow::MonthlyWindow(QWidget* parent)
    : PayPeriodWindowOf(QStringLiteral("frmMonthly"), QStringLiteral("Monthly"), MonthlyDescription(), Rates::FromSettingsStore,
                        MonthlySequence, MonthlyPrintout, parent),
      taxableTravel_(DescribedResult(MonthlyDescription(), "numMTAAns"))
{
    addPayRows(values_.In, taxableTravel_);
    // Beside the travel allowance, with no label of its own: named for a screen reader only.
    NameField(taxableTravel_, QStringLiteral("Taxable portion of travel allowance"));
    addDateRows(Named<DateField>("dtMStartDate"), Named<DateField>("dtMEndDate"), values_.StartDate, values_.EndDate);
    addResultRow("numMAns");
    addContributionRows();
    finishWindow(values_.In.EmployeeName);
    medical_ = findChild<NumberField*>(QString::fromStdString(DescribedInput(MonthlyDescription(), "MedicalAid").objectName));

    openWithStoredSettings(values_.Settings);
    calculate();
}

bool MonthlyWindow::calculate()
{
    if (!PayPeriodWindowOf::calculate())
        return false;
    // Under 65 the medical aid contributions do not count: the field shows the 0 the tax was worked on.
    if (!IsSenior(year(), values_.In.Age) && values_.In.Medical != 0) {
        values_.In.Medical = 0;
        medical_->setValue(0);
    }
    return true;
}
