// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanyHouseWindow.h"

#include "BenefitDescriptions.h"
#include "BenefitPrint.h"
#include "BenefitSequences.h"
#include "widgets/ChildWindow.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"
#include "widgets/ShownFigures.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// The window's inputs, top to bottom.
const BenefitInputRow<CompanyHouseData> CompanyHouseRows[] = {
    {.input = "Salary", .amount = &CompanyHouseData::Salary, .width = 100, .unit = "p.a."},
    {.input = "Accommodation",
     .first = {"Check1", "&Unfurnished", Unfurnished},
     .second = {"Check2", "&Furnished", Furnished},
     .chosen = Chosen<&CompanyHouseData::Accommodation>,
     .choose = Choose<&CompanyHouseData::Accommodation>},
    {.input = "PowerPaidBy",
     .first = {"Check3", "&Self", PowerPaidBySelf},
     .second = {"Check4", "E&mployer", PowerPaidByEmployer},
     .chosen = Chosen<&CompanyHouseData::PowerPaidBy>,
     .choose = Choose<&CompanyHouseData::PowerPaidBy>},
    {.input = "Rooms", .amount = &CompanyHouseData::Rooms, .width = 40},
    {.input = "RentPaid", .amount = &CompanyHouseData::RentPaid, .width = 100, .unit = "p.a."},
    {.input = "MonthsOccupied", .amount = &CompanyHouseData::MonthsOccupied, .width = 40, .unit = "months."},
};

}  // namespace

CompanyHouseWindow::CompanyHouseWindow(CompanyHouseData& data, QWidget* parent)
    : BenefitWindow(QStringLiteral("frmCompHouse"), QStringLiteral("Company House"), Border::WithMinimise, "Text2", parent), data_(data)
{
    // Creates the fields and fills inputs_, so it has to run before the record can be shown.
    buildControls();
    // The record as it was left.
    showInputs(inputs_, CompanyHouseRows, data_);
    // Calculates from the stored record, so the amount is there when the window opens.
    calculate();
    // Activation only moves the focus, to the salary as the first number field; it neither reloads
    // the record nor recalculates.
    OnActivated(this, [this] { inputs_.fields.first()->setFocus(Qt::ActiveWindowFocusReason); });
}

void CompanyHouseWindow::buildControls()
{
    const CalculatorDescription& described = CompanyHouseDescription();
    auto* grid = new QGridLayout;
    // Builds one grid row for each entry of CompanyHouseRows, in table order, tied to the members
    // of data_ named there.
    inputs_ = addInputRows(grid, described, CompanyHouseRows, data_);
    // The result's name in the description serves twice, for the field here and for its caption
    // below.
    NumberField* amount = DescribedResult(described, "sidbEdit1");
    amount->setFixedWidth(100);
    // The six input rows fill grid rows 0 to 5, which leaves row 6 for the result. Adding an input
    // means raising this number.
    addFieldRow(grid, 6, DescribedFigureCaption(described, "sidbEdit1"), amount);
    layOutGrid(grid);

    // Uses the order collected while the rows were built, so tabbing goes through the inputs
    // before it reaches the buttons.
    setTabOrderBeforeButtons(inputs_.tabOrder);
    // Only the months occupied are watched for a period out of range; the name must match the one
    // in CompanyHouseRows.
    reportPeriodOutOfRange(inputs_.field(described, "MonthsOccupied"));
}

bool CompanyHouseWindow::calculate()
{
    // The sequence updates data_ itself, so RateFactor and TaxableAmount stay in the record after
    // the window closes.
    ShowFigures(this, CompanyHouseDescription(), CompanyHouseSequence(year(), data_, freshWorking()).figures);
    return true;
}

void CompanyHouseWindow::printRecord(ReportDestination destination)
{
    // Prints from the record rather than the fields, through the report engine this window owns.
    CompHousePrint(year(), data_, employeeName(), destination, reportEngine_, this, printedWorking());
}
