#include "CompanyCarWindow.h"

#include "BenefitPrint.h"
#include "BenefitDescriptions.h"
#include "widgets/ChildWindow.h"
#include "CompanyCar.h"
#include "EitherOrPair.h"
#include "PeriodOfUseMessage.h"
#include "ShownBenefitFigures.h"
#include "widgets/AccessibleName.h"
#include "widgets/DefaultButton.h"
#include "widgets/DescribedField.h"
#include "widgets/EntryFields.h"
#include "widgets/KeyboardPanel.h"
#include "widgets/Messages.h"
#include "widgets/PrintPanel.h"
#include "widgets/WaitCursor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLabel* AddLabel(QGridLayout* grid, const QString& text, int row, int column)
{
    auto* label = new QLabel(text);
    grid->addWidget(label, row, column);
    return label;
}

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

} // namespace

CompanyCarWindow::CompanyCarWindow(CompanyCarData& data, QWidget* parent) : QWidget(parent), data_(data)
{
    setObjectName(QStringLiteral("frmCompCar"));
    setWindowTitle(QStringLiteral("Company Motor Vehicle"));
    buildControls();
    connectControls();
    load();

    // Key preview: the window sees Enter and Escape before any of its controls.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    SetFixedBorder(this);
    OnActivated(this, [this] { carValue_->setFocus(Qt::ActiveWindowFocusReason); });
}

void CompanyCarWindow::buildControls()
{
    carValue_ = DescribedField(CompanyCarDescription(), "silgEdit1");
    period_ = DescribedField(CompanyCarDescription(), "silgEdit3");
    firstCar_ = new ResultField(0);
    firstCar_->setObjectName(QStringLiteral("sidbEdit1(0)"));
    secondCar_ = new ResultField(0);
    secondCar_->setObjectName(QStringLiteral("sidbEdit1(1)"));
    for (NumberField* field : {carValue_, firstCar_, secondCar_})
        field->setFixedWidth(100);
    period_->setFixedWidth(40);
    NameField(carValue_, QStringLiteral("Car value"));
    NameField(period_, QStringLiteral("Period of use"));
    NameField(firstCar_, QStringLiteral("The taxable amount is"));
    NameField(secondCar_, QStringLiteral("and for the second car"));

    fuelEmployer_ = MakeCheckBox("Check1", QStringLiteral("&Employer"));
    fuelEmployee_ = MakeCheckBox("Check2", QStringLiteral("E&mployee"));
    maintenanceEmployer_ = MakeCheckBox("Check3", QStringLiteral("Emp&loyer"));
    maintenanceEmployee_ = MakeCheckBox("Check4", QStringLiteral("Emplo&yee"));

    // Only takes the focus while a field is put back; nothing can be typed into it.
    focusSink_ = new QLineEdit;
    focusSink_->setObjectName(QStringLiteral("Text1"));
    focusSink_->setReadOnly(true);
    focusSink_->setFrame(false);
    focusSink_->setFocusPolicy(Qt::ClickFocus);
    focusSink_->setFixedSize(4, 4);
    QPalette unseen = focusSink_->palette();
    unseen.setColor(QPalette::Base, unseen.color(QPalette::Window));
    focusSink_->setPalette(unseen);

    okButton_ = MakeButton("cmdOk", QStringLiteral("&OK"));
    calculateButton_ = MakeButton("cmdCalculate", QStringLiteral("&Calculate"));
    printButton_ = MakeButton("cmdPrint", QStringLiteral("&Print"));

    auto* grid = new QGridLayout;
    AddLabel(grid, QStringLiteral("Car value                      R"), 0, 0);
    grid->addWidget(carValue_, 0, 1, 1, 2, Qt::AlignLeft);
    AddLabel(grid, QStringLiteral("Fuel costs (Paid by)"), 1, 0);
    grid->addWidget(fuelEmployer_, 1, 1, Qt::AlignLeft);
    grid->addWidget(fuelEmployee_, 1, 2, Qt::AlignLeft);
    AddLabel(grid, QStringLiteral("Maintenance (Paid by)"), 2, 0);
    grid->addWidget(maintenanceEmployer_, 2, 1, Qt::AlignLeft);
    grid->addWidget(maintenanceEmployee_, 2, 2, Qt::AlignLeft);
    AddLabel(grid, QStringLiteral("Period of use"), 3, 0);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(period_);
    periodRow->addWidget(new QLabel(QStringLiteral("months")));
    periodRow->addStretch();
    grid->addLayout(periodRow, 3, 1, 1, 2);
    AddLabel(grid, QStringLiteral("The taxable amount is    R"), 4, 0);
    grid->addWidget(firstCar_, 4, 1, 1, 2, Qt::AlignLeft);
    AddLabel(grid, QStringLiteral("and for the second car   R  "), 5, 0);
    grid->addWidget(secondCar_, 5, 1, 1, 2, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(focusSink_);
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

    setTabOrder(carValue_, fuelEmployer_);
    setTabOrder(fuelEmployer_, fuelEmployee_);
    setTabOrder(fuelEmployee_, maintenanceEmployer_);
    setTabOrder(maintenanceEmployer_, maintenanceEmployee_);
    setTabOrder(maintenanceEmployee_, period_);
    setTabOrder(period_, okButton_);
    setTabOrder(okButton_, calculateButton_);
    setTabOrder(calculateButton_, printButton_);
}

void CompanyCarWindow::connectControls()
{
    connect(carValue_, &NumberField::valueChanged, this, [this](double value) { data_.CarValue = value; });
    connect(period_, &NumberField::valueChanged, this, [this](double value) { data_.MonthsOfUse = value; });
    connect(period_, &NumberField::outOfRange, this, &CompanyCarWindow::periodOutOfRange);
    connect(carValue_, &NumberField::focusEntered, this, [this] { remember(CarValueField); });
    connect(period_, &NumberField::focusEntered, this, [this] { remember(PeriodField); });

    fuelPair_ = new EitherOrPair(fuelEmployer_, PaidByEmployer, fuelEmployee_, PaidByEmployee,
                                 [this](double paidBy) { data_.FuelPaidBy = paidBy; }, this);
    maintenancePair_ = new EitherOrPair(maintenanceEmployer_, PaidByEmployer, maintenanceEmployee_, PaidByEmployee,
                                        [this](double paidBy) { data_.MaintenancePaidBy = paidBy; }, this);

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
    connect(printPanel_, &PrintPanel::printRequested, this, &CompanyCarWindow::print);
}

void CompanyCarWindow::load()
{
    carValue_->setValue(data_.CarValue);
    period_->setValue(data_.MonthsOfUse);
    fuelPair_->setChoice(data_.FuelPaidBy);
    maintenancePair_->setChoice(data_.MaintenancePaidBy);
    calculate();
}

void CompanyCarWindow::calculate()
{
    FBCCCALC(data_);
    const ShownCompanyCarFigures shown = ShowCompanyCarFigures(data_);
    firstCar_->setValue(shown.TaxableFirstCar);
    secondCar_->setValue(shown.TaxableSecondCar);
}

void CompanyCarWindow::print(ReportDestination destination)
{
    calculate();  // the fields stay open while the panel shows
    const WaitCursor hourglass;
    CompCarPrint(data_, printPanel_->name(), destination, this);
}

void CompanyCarWindow::remember(RememberedField field)
{
    remembered_ = field;
    if (field == CarValueField)
        heldValue_ = carValue_->value();
    else if (field == PeriodField)
        heldValue_ = period_->value();
}

void CompanyCarWindow::periodOutOfRange()
{
    Messages::Show(this, QMessageBox::Critical, QString::fromLatin1(PeriodOfUseTitle), QString::fromLatin1(PeriodOfUseText));
    period_->setFocus(Qt::OtherFocusReason);  // the field reports a refusal once it has been left
}

void CompanyCarWindow::enterPressed()
{
    if (!EntryField::CommitFocused(this))
        return;
    remember(NoField);
    calculate();
    okButton_->setFocus(Qt::OtherFocusReason);
}

bool CompanyCarWindow::escapePressed()
{
    if (remembered_ == NoField)
        return false;
    NumberField* field = remembered_ == CarValueField ? carValue_ : period_;
    const double held = heldValue_;
    field->setValue(held);  // before the focus moves, so that what was typed is never taken
    focusSink_->setFocus(Qt::OtherFocusReason);
    field->setFocus(Qt::OtherFocusReason);
    return true;
}

bool CompanyCarWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !OpenPanelOf(watched)) {  // an open panel has the keys
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!PressFocusedButton(watched))
                enterPressed();
            return true;
        }
        if (key->key() == Qt::Key_Escape && escapePressed())
            return true;
    } else if (event->type() == QEvent::FocusIn) {
        // The check boxes and every button but Print leave nothing for Escape to restore.
        if (watched == fuelEmployer_ || watched == fuelEmployee_ || watched == maintenanceEmployer_
            || watched == maintenanceEmployee_ || watched == okButton_ || watched == calculateButton_)
            remember(NoField);
    }
    return QWidget::eventFilter(watched, event);
}
