#include "CompanyCarWindow.h"

#include "CompanyCar.h"
#include "EitherOrPair.h"
#include "ShownBenefitFigures.h"
#include "reports/BenefitPrint.h"
#include "widgets/ChildWindow.h"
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
    buildControls();
    connectControls();
    load();

    EscapeRestore* escape = useKeyPreview("Text1");
    escape->keep(carValue_);
    escape->keep(period_);
    // The check boxes and every button but Print leave nothing for Escape to restore.
    for (QWidget* control : {static_cast<QWidget*>(fuelEmployer_), static_cast<QWidget*>(fuelEmployee_),
                             static_cast<QWidget*>(maintenanceEmployer_), static_cast<QWidget*>(maintenanceEmployee_),
                             static_cast<QWidget*>(okButton()), static_cast<QWidget*>(calculateButton())})
        escape->forgetOn(control);
    OnActivated(this, [this] { carValue_->setFocus(Qt::ActiveWindowFocusReason); });
}

void CompanyCarWindow::buildControls()
{
    carValue_ = Named<WholeRandField>("silgEdit1", 9999999);
    period_ = Named<CountField>("silgEdit3", 12);
    firstCar_ = Named<ResultField>("sidbEdit1(0)", 0);
    secondCar_ = Named<ResultField>("sidbEdit1(1)", 0);
    for (NumberField* field : {carValue_, firstCar_, secondCar_})
        field->setFixedWidth(100);
    period_->setFixedWidth(40);

    fuelEmployer_ = Named<QCheckBox>("Check1", QStringLiteral("&Employer"));
    fuelEmployee_ = Named<QCheckBox>("Check2", QStringLiteral("E&mployee"));
    maintenanceEmployer_ = Named<QCheckBox>("Check3", QStringLiteral("Emp&loyer"));
    maintenanceEmployee_ = Named<QCheckBox>("Check4", QStringLiteral("Emplo&yee"));

    auto* grid = new QGridLayout;
    addFieldRow(grid, 0, QStringLiteral("Car value                      R"), carValue_);
    grid->addWidget(new QLabel(QStringLiteral("Fuel costs (Paid by)")), 1, 0);
    grid->addWidget(fuelEmployer_, 1, 1, Qt::AlignLeft);
    grid->addWidget(fuelEmployee_, 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Maintenance (Paid by)")), 2, 0);
    grid->addWidget(maintenanceEmployer_, 2, 1, Qt::AlignLeft);
    grid->addWidget(maintenanceEmployee_, 2, 2, Qt::AlignLeft);
    addFieldRow(grid, 3, QStringLiteral("Period of use"), period_, QStringLiteral("months"));
    addFieldRow(grid, 4, QStringLiteral("The taxable amount is    R"), firstCar_);
    addFieldRow(grid, 5, QStringLiteral("and for the second car   R  "), secondCar_);
    layOutGrid(grid);

    setTabOrder(carValue_, fuelEmployer_);
    setTabOrder(fuelEmployer_, fuelEmployee_);
    setTabOrder(fuelEmployee_, maintenanceEmployer_);
    setTabOrder(maintenanceEmployer_, maintenanceEmployee_);
    setTabOrder(maintenanceEmployee_, period_);
    setTabOrder(period_, okButton());
    setTabOrder(okButton(), calculateButton());
    setTabOrder(calculateButton(), printButton());
}

void CompanyCarWindow::connectControls()
{
    connect(carValue_, &NumberField::valueChanged, this, [this](double value) { data_.CarValue = value; });
    connect(period_, &NumberField::valueChanged, this, [this](double value) { data_.MonthsOfUse = value; });
    reportPeriodOutOfRange(period_);

    fuelPair_ = new EitherOrPair(fuelEmployer_, PaidByEmployer, fuelEmployee_, PaidByEmployee,
                                 [this](double paidBy) { data_.FuelPaidBy = paidBy; }, this);
    maintenancePair_ = new EitherOrPair(maintenanceEmployer_, PaidByEmployer, maintenanceEmployee_, PaidByEmployee,
                                        [this](double paidBy) { data_.MaintenancePaidBy = paidBy; }, this);
}

void CompanyCarWindow::load()
{
    carValue_->setValue(data_.CarValue);
    period_->setValue(data_.MonthsOfUse);
    fuelPair_->setChoice(data_.FuelPaidBy);
    maintenancePair_->setChoice(data_.MaintenancePaidBy);
    calculate();
}

bool CompanyCarWindow::calculate()
{
    FBCCCALC(data_);
    const ShownCompanyCarFigures shown = ShowCompanyCarFigures(data_);
    firstCar_->setValue(shown.TaxableFirstCar);
    secondCar_->setValue(shown.TaxableSecondCar);
    return true;
}

void CompanyCarWindow::printRecord(ReportDestination destination)
{
    CompCarPrint(data_, employeeName(), destination, this);
}
