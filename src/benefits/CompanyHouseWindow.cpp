#include "CompanyHouseWindow.h"

#include "CompanyHouse.h"
#include "EitherOrPair.h"
#include "ShownBenefitFigures.h"
#include "reports/BenefitPrint.h"
#include "widgets/ChildWindow.h"
#include "widgets/EntryFields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

CompanyHouseWindow::CompanyHouseWindow(CompanyHouseData& data, QWidget* parent)
    : BenefitWindow(QStringLiteral("frmCompHouse"), QStringLiteral("Company House"), Border::WithMinimise, "Text2", parent),
      data_(data)
{
    buildControls();
    connectControls();
    load();
    OnActivated(this, [this] { salary_->setFocus(Qt::ActiveWindowFocusReason); });
}

void CompanyHouseWindow::buildControls()
{
    salary_ = Named<WholeRandField>("silgEdit1", 999999);
    rooms_ = Named<CountField>("silgEdit2", 99);
    rent_ = Named<WholeRandField>("silgEdit3", 999999);
    period_ = Named<CountField>("silgEdit4", 12);
    amount_ = Named<ResultField>("sidbEdit1", 0);
    for (NumberField* field : {salary_, rent_, amount_})
        field->setFixedWidth(100);
    for (NumberField* field : {rooms_, period_})
        field->setFixedWidth(40);

    unfurnished_ = Named<QCheckBox>("Check1", QStringLiteral("&Unfurnished"));
    furnished_ = Named<QCheckBox>("Check2", QStringLiteral("&Furnished"));
    powerBySelf_ = Named<QCheckBox>("Check3", QStringLiteral("&Self"));
    powerByEmployer_ = Named<QCheckBox>("Check4", QStringLiteral("E&mployer"));

    auto* grid = new QGridLayout;
    addFieldRow(grid, 0, QStringLiteral("Salary                           R"), salary_, QStringLiteral("p.a."));
    grid->addWidget(new QLabel(QStringLiteral("Accommodation")), 1, 0);
    grid->addWidget(unfurnished_, 1, 1, Qt::AlignLeft);
    grid->addWidget(furnished_, 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Fuel/Power paid for by ...")), 2, 0);
    grid->addWidget(powerBySelf_, 2, 1, Qt::AlignLeft);
    grid->addWidget(powerByEmployer_, 2, 2, Qt::AlignLeft);
    addFieldRow(grid, 3, QStringLiteral("Number of rooms"), rooms_);
    addFieldRow(grid, 4, QStringLiteral("Rent paid (if any)           R"), rent_, QStringLiteral("p.a."));
    addFieldRow(grid, 5, QStringLiteral("Period occupied            "), period_, QStringLiteral("months."));
    addFieldRow(grid, 6, QStringLiteral("The taxable amount is    R"), amount_);
    layOutGrid(grid);

    setTabOrder(salary_, unfurnished_);
    setTabOrder(unfurnished_, furnished_);
    setTabOrder(furnished_, powerBySelf_);
    setTabOrder(powerBySelf_, powerByEmployer_);
    setTabOrder(powerByEmployer_, rooms_);
    setTabOrder(rooms_, rent_);
    setTabOrder(rent_, period_);
    setTabOrder(period_, okButton());
    setTabOrder(okButton(), calculateButton());
    setTabOrder(calculateButton(), printButton());
}

void CompanyHouseWindow::connectControls()
{
    connect(salary_, &NumberField::valueChanged, this, [this](double value) { data_.Salary = value; });
    connect(rooms_, &NumberField::valueChanged, this, [this](double value) { data_.Rooms = value; });
    connect(rent_, &NumberField::valueChanged, this, [this](double value) { data_.RentPaid = value; });
    connect(period_, &NumberField::valueChanged, this, [this](double value) { data_.MonthsOccupied = value; });
    reportPeriodOutOfRange(period_);

    accommodationPair_ = new EitherOrPair(unfurnished_, Unfurnished, furnished_, Furnished,
                                          [this](double choice) { data_.Accommodation = choice; }, this);
    powerPair_ = new EitherOrPair(powerBySelf_, PowerPaidBySelf, powerByEmployer_, PowerPaidByEmployer,
                                  [this](double choice) { data_.PowerPaidBy = choice; }, this);
}

void CompanyHouseWindow::load()
{
    salary_->setValue(data_.Salary);
    rooms_->setValue(data_.Rooms);
    rent_->setValue(data_.RentPaid);
    period_->setValue(data_.MonthsOccupied);
    accommodationPair_->setChoice(data_.Accommodation);
    powerPair_->setChoice(data_.PowerPaidBy);
    calculate();
}

bool CompanyHouseWindow::calculate()
{
    RACCCALC(data_);
    amount_->setValue(ShowCompanyHouseFigures(data_).TaxableAmount);
    return true;
}

void CompanyHouseWindow::printRecord(ReportDestination destination)
{
    CompHousePrint(data_, employeeName(), destination, reportEngine_, this);
}
