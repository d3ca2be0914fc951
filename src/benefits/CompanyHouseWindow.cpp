#include "CompanyHouseWindow.h"

#include "BenefitPrint.h"
#include "BenefitDescriptions.h"
#include "widgets/ChildWindow.h"
#include "CompanyHouse.h"
#include "EitherOrPair.h"
#include "PeriodOfUseMessage.h"
#include "ShownBenefitFigures.h"
#include "widgets/AccessibleName.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"
#include "widgets/Messages.h"
#include "widgets/PrintPanel.h"
#include "widgets/WaitCursor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QCheckBox* MakeCheckBox(const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton* MakeButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// A field with its label before it and, where given, a unit after it.
void AddFieldRow(QGridLayout* grid, int row, const QString& label, NumberField* field, const QString& unit = {})
{
    grid->addWidget(new QLabel(label), row, 0);
    NameField(field, label);
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    if (!unit.isEmpty())
        line->addWidget(new QLabel(unit));
    line->addStretch();
    grid->addLayout(line, row, 1, 1, 2);
}

} // namespace

CompanyHouseWindow::CompanyHouseWindow(CompanyHouseData& data, QWidget* parent) : QWidget(parent), data_(data)
{
    setObjectName(QStringLiteral("frmCompHouse"));
    setWindowTitle(QStringLiteral("Company House"));
    buildControls();
    connectControls();
    load();
    SetFixedBorder(this);
    OnActivated(this, [this] { salary_->setFocus(Qt::ActiveWindowFocusReason); });
}

void CompanyHouseWindow::buildControls()
{
    salary_ = DescribedField(CompanyHouseDescription(), "silgEdit1");
    rooms_ = DescribedField(CompanyHouseDescription(), "silgEdit2");
    rent_ = DescribedField(CompanyHouseDescription(), "silgEdit3");
    period_ = DescribedField(CompanyHouseDescription(), "silgEdit4");
    amount_ = new ResultField(0);
    amount_->setObjectName(QStringLiteral("sidbEdit1"));
    for (NumberField* field : {salary_, rent_, amount_})
        field->setFixedWidth(100);
    for (NumberField* field : {rooms_, period_})
        field->setFixedWidth(40);

    unfurnished_ = MakeCheckBox("Check1", QStringLiteral("&Unfurnished"));
    furnished_ = MakeCheckBox("Check2", QStringLiteral("&Furnished"));
    powerBySelf_ = MakeCheckBox("Check3", QStringLiteral("&Self"));
    powerByEmployer_ = MakeCheckBox("Check4", QStringLiteral("E&mployer"));

    okButton_ = MakeButton("cmdOk", QStringLiteral("&OK"));
    calculateButton_ = MakeButton("cmdCalculate", QStringLiteral("&Calculate"));
    printButton_ = MakeButton("cmdPrint", QStringLiteral("&Print"));

    auto* grid = new QGridLayout;
    AddFieldRow(grid, 0, QStringLiteral("Salary                           R"), salary_, QStringLiteral("p.a."));
    grid->addWidget(new QLabel(QStringLiteral("Accommodation")), 1, 0);
    grid->addWidget(unfurnished_, 1, 1, Qt::AlignLeft);
    grid->addWidget(furnished_, 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Fuel/Power paid for by ...")), 2, 0);
    grid->addWidget(powerBySelf_, 2, 1, Qt::AlignLeft);
    grid->addWidget(powerByEmployer_, 2, 2, Qt::AlignLeft);
    AddFieldRow(grid, 3, QStringLiteral("Number of rooms"), rooms_);
    AddFieldRow(grid, 4, QStringLiteral("Rent paid (if any)           R"), rent_, QStringLiteral("p.a."));
    AddFieldRow(grid, 5, QStringLiteral("Period occupied            "), period_, QStringLiteral("months."));
    AddFieldRow(grid, 6, QStringLiteral("The taxable amount is    R"), amount_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(calculateButton_);
    buttons->addWidget(printButton_);

    printPanel_ = new PrintPanel({QStringLiteral("Frame1"), QStringLiteral("Employee name :"), QStringLiteral("Text2"), false}, this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // Wide enough for the print panel to show whole.
    layout->addItem(new QSpacerItem(printPanel_->sizeHint().width(), 0));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(salary_, unfurnished_);
    setTabOrder(unfurnished_, furnished_);
    setTabOrder(furnished_, powerBySelf_);
    setTabOrder(powerBySelf_, powerByEmployer_);
    setTabOrder(powerByEmployer_, rooms_);
    setTabOrder(rooms_, rent_);
    setTabOrder(rent_, period_);
    setTabOrder(period_, okButton_);
    setTabOrder(okButton_, calculateButton_);
    setTabOrder(calculateButton_, printButton_);
}

void CompanyHouseWindow::connectControls()
{
    connect(salary_, &NumberField::valueChanged, this, [this](double value) { data_.Salary = value; });
    connect(rooms_, &NumberField::valueChanged, this, [this](double value) { data_.Rooms = value; });
    connect(rent_, &NumberField::valueChanged, this, [this](double value) { data_.RentPaid = value; });
    connect(period_, &NumberField::valueChanged, this, [this](double value) { data_.MonthsOccupied = value; });
    connect(period_, &NumberField::outOfRange, this, &CompanyHouseWindow::periodOutOfRange);

    accommodationPair_ = new EitherOrPair(unfurnished_, Unfurnished, furnished_, Furnished,
                                          [this](double choice) { data_.Accommodation = choice; }, this);
    powerPair_ = new EitherOrPair(powerBySelf_, PowerPaidBySelf, powerByEmployer_, PowerPaidByEmployer,
                                  [this](double choice) { data_.PowerPaidBy = choice; }, this);

    connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
    // What is being typed counts, as if the field had been left; a refused entry stops here.
    connect(calculateButton_, &QPushButton::clicked, this, [this] {
        if (EntryField::CommitFocused(this))
            calculate();
    });
    // The printout carries the calculation of the inputs on screen.
    connect(printButton_, &QPushButton::clicked, this, [this] {
        if (!EntryField::CommitFocused(this))
            return;
        calculate();
        printPanel_->open();
    });
    connect(printPanel_, &PrintPanel::printRequested, this, &CompanyHouseWindow::print);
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

void CompanyHouseWindow::calculate()
{
    RACCCALC(data_);
    amount_->setValue(ShowCompanyHouseFigures(data_).TaxableAmount);
}

void CompanyHouseWindow::print(ReportDestination destination)
{
    calculate();  // the fields stay open while the panel shows
    const WaitCursor hourglass;
    CompHousePrint(data_, printPanel_->name(), destination, rptCompHousePrint_, this);
}

void CompanyHouseWindow::periodOutOfRange()
{
    Messages::Show(this, QMessageBox::Critical, QString::fromLatin1(PeriodOfUseTitle), QString::fromLatin1(PeriodOfUseText));
    period_->setFocus(Qt::OtherFocusReason);  // the field reports a refusal once it has been left
}
