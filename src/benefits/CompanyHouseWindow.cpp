// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanyHouseWindow.h"

#include "BenefitDescriptions.h"
#include "CompanyHouse.h"
#include "EitherOrPair.h"
#include "ShownBenefitFigures.h"
#include "BenefitPrint.h"
#include "widgets/ChildWindow.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Edits the company house record and shows the taxable value worked out from it. The constructor
// builds the controls, loads them from the record and calculates once; after that each change of
// an input is stored in the record by its handler. Calculating and printing therefore read the
// record and not the fields. The record is held by reference and must outlive the window.
CompanyHouseWindow::CompanyHouseWindow(CompanyHouseData& data, QWidget* parent)
    : BenefitWindow(QStringLiteral("frmCompHouse"), QStringLiteral("Company House"), Border::WithMinimise, "Text2", parent),
      data_(data)
{
    // Comes first because it creates the fields and pairs that the lines below fill.
    buildControls();
    // The record as it was left.
    salary_->setValue(data_.Salary);
    rooms_->setValue(data_.Rooms);
    rent_->setValue(data_.RentPaid);
    period_->setValue(data_.MonthsOccupied);
    accommodationPair_->setChoice(data_.Accommodation);
    powerPair_->setChoice(data_.PowerPaidBy);
    // The amount is not loaded with the other values: it is worked out from the inputs just read.
    calculate();
    OnActivated(this, [this] { salary_->setFocus(Qt::ActiveWindowFocusReason); });
}

void CompanyHouseWindow::buildControls()
{
    salary_ = DescribedField(CompanyHouseDescription(), "silgEdit1");
    rooms_ = DescribedField(CompanyHouseDescription(), "silgEdit2");
    rent_ = DescribedField(CompanyHouseDescription(), "silgEdit3");
    period_ = DescribedField(CompanyHouseDescription(), "silgEdit4");
    amount_ = DescribedResult(CompanyHouseDescription(), "sidbEdit1");
    for (NumberField* field : {salary_, rent_, amount_})
        field->setFixedWidth(100);
    for (NumberField* field : {rooms_, period_})
        field->setFixedWidth(40);

    const CalculatorDescription& described = CompanyHouseDescription();
    auto* grid = new QGridLayout;
    addFieldRow(grid, 0, DescribedCaption(described, "silgEdit1"), salary_, QStringLiteral("p.a."));
    // The pair hands its choice back as a double. The choices passed here are the enum's own
    // values, 1 and 2, so the cast back is exact.
    accommodationPair_ = addEitherOrRow(grid, 1, DescribedCaption(described, "Accommodation"), {"Check1", "&Unfurnished", Unfurnished},
                                        {"Check2", "&Furnished", Furnished},
                                        [this](double choice) { data_.Accommodation = static_cast<Furnishing>(choice); });
    powerPair_ = addEitherOrRow(grid, 2, DescribedCaption(described, "PowerPaidBy"), {"Check3", "&Self", PowerPaidBySelf},
                                {"Check4", "E&mployer", PowerPaidByEmployer}, [this](double choice) { data_.PowerPaidBy = static_cast<PowerPayer>(choice); });
    addFieldRow(grid, 3, DescribedCaption(described, "silgEdit2"), rooms_);
    addFieldRow(grid, 4, DescribedCaption(described, "silgEdit3"), rent_, QStringLiteral("p.a."));
    addFieldRow(grid, 5, DescribedCaption(described, "silgEdit4"), period_, QStringLiteral("months."));
    addFieldRow(grid, 6, DescribedFigureCaption(described, "sidbEdit1"), amount_);
    layOutGrid(grid);

    // Follows the rows of the grid from top to bottom, the check boxes between the salary and the
    // rooms. The result field is not in the list.
    setTabOrderBeforeButtons({salary_, accommodationPair_->first(), accommodationPair_->second(), powerPair_->first(),
                              powerPair_->second(), rooms_, rent_, period_});

    // Typing updates only the record; the amount shown waits for the next calculate().
    connect(salary_, &NumberField::valueChanged, this, [this](double value) { data_.Salary = value; });
    connect(rooms_, &NumberField::valueChanged, this, [this](double value) { data_.Rooms = value; });
    connect(rent_, &NumberField::valueChanged, this, [this](double value) { data_.RentPaid = value; });
    connect(period_, &NumberField::valueChanged, this, [this](double value) { data_.MonthsOccupied = value; });
    reportPeriodOutOfRange(period_);
}

// RACCCALC puts the signed amount into the record, and the field then gets the clipped whole-rand
// figure. A benefit of −500 is thus kept as −500 and shown as 0. Both calls record into the same
// Working, the calculation before the rounding. It reports success for any input.
bool CompanyHouseWindow::calculate()
{
    Working* steps = freshWorking();
    RACCCALC(year(), data_, steps);
    amount_->setValue(ShowCompanyHouseFigures(data_, steps).TaxableAmount);
    return true;
}

// Passing the record is enough, since the handlers connected in buildControls() keep the inputs in
// it.
void CompanyHouseWindow::printRecord(ReportDestination destination)
{
    CompHousePrint(year(), data_, employeeName(), destination, reportEngine_, this, printedWorking());
}
