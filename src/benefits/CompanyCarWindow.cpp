// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanyCarWindow.h"

#include "BenefitDescriptions.h"
#include "BenefitPrint.h"
#include "BenefitSequences.h"
#include "widgets/ChildWindow.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"
#include "widgets/EscapeRestore.h"
#include "widgets/ShownFigures.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// The window's inputs, top to bottom.
const BenefitInputRow<CompanyCarData> CompanyCarRows[] = {
    {.input = "CarValue", .amount = &CompanyCarData::CarValue, .width = 100},
    {.input = "FuelPaidBy",
     .first = {"Check1", "&Employer", PaidByEmployer},
     .second = {"Check2", "E&mployee", PaidByEmployee},
     .chosen = Chosen<&CompanyCarData::FuelPaidBy>,
     .choose = Choose<&CompanyCarData::FuelPaidBy>},
    {.input = "MaintenancePaidBy",
     .first = {"Check3", "Emp&loyer", PaidByEmployer},
     .second = {"Check4", "Emplo&yee", PaidByEmployee},
     .chosen = Chosen<&CompanyCarData::MaintenancePaidBy>,
     .choose = Choose<&CompanyCarData::MaintenancePaidBy>},
    {.input = "MonthsOfUse", .amount = &CompanyCarData::MonthsOfUse, .width = 40, .unit = "months"},
};

}  // namespace

CompanyCarWindow::CompanyCarWindow(CompanyCarData& data, QWidget* parent)
    : BenefitWindow(QStringLiteral("frmCompCar"), QStringLiteral("Company Motor Vehicle"), Border::WithMinimise, "Text2", parent), data_(data)
{
    // Comes first because it fills inputs_, which everything below uses.
    buildControls();
    // The record as it was left.
    showInputs(inputs_, CompanyCarRows, data_);
    // Gives the result fields their figures from the stored record at once; becoming active later
    // only moves the focus and does not recalculate.
    calculate();

    // Escape handling is set up after the record has been shown, and covers the number fields
    // registered in the loop below.
    EscapeRestore* escape = useKeyPreview("Text1");
    for (NumberField* field : inputs_.fields)
        escape->keep(field);
    // The check boxes and every button but Print leave nothing for Escape to restore.
    QList<QWidget*> forgotten = inputs_.boxes();
    // The list starts with the check boxes, and the OK and Calculate buttons join it so that one
    // loop registers them all.
    forgotten << okButton() << calculateButton();
    for (QWidget* control : forgotten)
        escape->forgetOn(control);
    // Each activation puts the cursor in the first input, the car value. This needs at least one
    // number field in inputs_.
    OnActivated(this, [this] { inputs_.fields.first()->setFocus(Qt::ActiveWindowFocusReason); });
}

void CompanyCarWindow::buildControls()
{
    const CalculatorDescription& described = CompanyCarDescription();
    auto* grid = new QGridLayout;
    inputs_ = addInputRows(grid, described, CompanyCarRows, data_);
    // Index 0 is the first car and index 1 the second; the captions below are looked up by the
    // same names.
    NumberField* firstCar = DescribedResult(described, "sidbEdit1(0)");
    NumberField* secondCar = DescribedResult(described, "sidbEdit1(1)");
    for (NumberField* field : {firstCar, secondCar})
        field->setFixedWidth(100);
    // The four input rows take grid rows 0 to 3, so the results start at 4. Another input row
    // would have to move both numbers.
    addFieldRow(grid, 4, DescribedFigureCaption(described, "sidbEdit1(0)"), firstCar);
    addFieldRow(grid, 5, DescribedFigureCaption(described, "sidbEdit1(1)"), secondCar);
    layOutGrid(grid);

    setTabOrderBeforeButtons(inputs_.tabOrder);
    // The field is found by the input name used in CompanyCarRows, so the two names must agree.
    reportPeriodOutOfRange(inputs_.field(described, "MonthsOfUse"));
}

bool CompanyCarWindow::calculate()
{
    // The sequence works directly on data_, the record that outlives the window, and the figures
    // it returns are then shown.
    ShowFigures(this, CompanyCarDescription(), CompanyCarSequence(year(), data_, freshWorking()).figures);
    // No input makes this window refuse to calculate, so the answer is the same each time.
    return true;
}

void CompanyCarWindow::printRecord(ReportDestination destination)
{
    CompCarPrint(year(), data_, employeeName(), destination, this, printedWorking());
}
