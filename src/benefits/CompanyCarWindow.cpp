// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanyCarWindow.h"

#include "BenefitDescriptions.h"
#include "CompanyCar.h"
#include "EitherOrPair.h"
#include "ShownBenefitFigures.h"
#include "BenefitPrint.h"
#include "widgets/ChildWindow.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"
#include "widgets/EscapeRestore.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

CompanyCarWindow::CompanyCarWindow(CompanyCarData& data, QWidget* parent)
    : BenefitWindow(QStringLiteral("frmCompCar"), QStringLiteral("Company Motor Vehicle"), Border::WithMinimise, "Text2", parent),
      data_(data)
{
    // Must come first: it creates the fields and pairs that the rest of the constructor fills and
    // registers.
    buildControls();
    // The record as it was left.
    carValue_->setValue(data_.CarValue);
    // The handlers are already connected, so loading a field may write to the record. Each handler
    // touches only its own member, so the values still to be loaded are not disturbed.
    period_->setValue(data_.MonthsOfUse);
    fuelPair_->setChoice(data_.FuelPaidBy);
    maintenancePair_->setChoice(data_.MaintenancePaidBy);
    // Fills the two result fields from the record just loaded, so they agree with the inputs from
    // the start.
    calculate();

    EscapeRestore* escape = useKeyPreview("Text1");
    escape->keep(carValue_);
    escape->keep(period_);
    // The check boxes and every button but Print leave nothing for Escape to restore.
    for (QWidget* control : QList<QWidget*>{fuelPair_->first(), fuelPair_->second(), maintenancePair_->first(),
                                            maintenancePair_->second(), okButton(), calculateButton()})
        escape->forgetOn(control);
    // Becoming active only moves the focus. The record is loaded once, in this constructor, and
    // not read again as the car comparison window does.
    OnActivated(this, [this] { carValue_->setFocus(Qt::ActiveWindowFocusReason); });
}

// Works in a fixed order: the fields, the rows that hold them, the tab order and then the
// handlers. The tab order needs the check boxes that addEitherOrRow creates.
void CompanyCarWindow::buildControls()
{
    carValue_ = DescribedField(CompanyCarDescription(), "silgEdit1");
    period_ = DescribedField(CompanyCarDescription(), "silgEdit3");
    firstCar_ = DescribedResult(CompanyCarDescription(), "sidbEdit1(0)");
    secondCar_ = DescribedResult(CompanyCarDescription(), "sidbEdit1(1)");
    for (NumberField* field : {carValue_, firstCar_, secondCar_})
        field->setFixedWidth(100);
    period_->setFixedWidth(40);

    const CalculatorDescription& described = CompanyCarDescription();
    auto* grid = new QGridLayout;
    addFieldRow(grid, 0, DescribedCaption(described, "silgEdit1"), carValue_);
    // PaidBy goes into the pair as a double and is cast back when stored. The four shortcut
    // letters of the two pairs, E, M, L and Y, must stay different, or a key would no longer point
    // to a single box.
    fuelPair_ = addEitherOrRow(grid, 1, DescribedCaption(described, "FuelPaidBy"), {"Check1", "&Employer", PaidByEmployer},
                               {"Check2", "E&mployee", PaidByEmployee}, [this](double paidBy) { data_.FuelPaidBy = static_cast<PaidBy>(paidBy); });
    maintenancePair_ = addEitherOrRow(grid, 2, DescribedCaption(described, "MaintenancePaidBy"),
                                      {"Check3", "Emp&loyer", PaidByEmployer}, {"Check4", "Emplo&yee", PaidByEmployee},
                                      [this](double paidBy) { data_.MaintenancePaidBy = static_cast<PaidBy>(paidBy); });
    addFieldRow(grid, 3, DescribedCaption(described, "silgEdit3"), period_, QStringLiteral("months"));
    addFieldRow(grid, 4, DescribedFigureCaption(described, "sidbEdit1(0)"), firstCar_);
    addFieldRow(grid, 5, DescribedFigureCaption(described, "sidbEdit1(1)"), secondCar_);
    layOutGrid(grid);

    // Follows the rows from top to bottom and leaves out the two result fields, which take no
    // input.
    setTabOrderBeforeButtons({carValue_, fuelPair_->first(), fuelPair_->second(), maintenancePair_->first(),
                              maintenancePair_->second(), period_});

    // Typing changes the record only; the results shown stay as they were until calculate() runs.
    connect(carValue_, &NumberField::valueChanged, this, [this](double value) { data_.CarValue = value; });
    connect(period_, &NumberField::valueChanged, this, [this](double value) { data_.MonthsOfUse = value; });
    reportPeriodOutOfRange(period_);
}

// Succeeds for every input, since a car value or period of 0 simply gives 0. FBCCCALC leaves its
// unrounded results in data_, and the fields are filled from the separate shown figures, so
// displaying them does not alter the record.
bool CompanyCarWindow::calculate()
{
    Working* steps = freshWorking();
    FBCCCALC(year(), data_, steps);
    const ShownCompanyCarFigures shown = ShowCompanyCarFigures(data_, steps);
    firstCar_->setValue(shown.TaxableFirstCar);
    secondCar_->setValue(shown.TaxableSecondCar);
    return true;
}

void CompanyCarWindow::printRecord(ReportDestination destination)
{
    // Passes the record itself and not the text of the fields, so the printing code receives the
    // unrounded results.
    CompCarPrint(year(), data_, employeeName(), destination, this, printedWorking());
}
