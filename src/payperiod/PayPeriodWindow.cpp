// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodWindow.h"

#include "PayPeriodSequences.h"
#include "printing/RecordPrint.h"
#include "printing/ReportEngine.h"
#include "widgets/ShownFigures.h"

#include "widgets/ChildWindow.h"

#include "PayPeriodDescriptions.h"
#include "PayPeriodValues.h"
#include "ShownPayPeriodFigures.h"
#include "stores/SettingsStore.h"
#include "widgets/AccessibleName.h"
#include "widgets/DateField.h"
#include "widgets/DescribedField.h"
#include "widgets/DefaultButton.h"
#include "widgets/EntryFields.h"
#include "widgets/Messages.h"
#include "widgets/PanelPlacement.h"
#include "widgets/PrintPanel.h"
#include "widgets/SetupPanel.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The stored rates of these windows, in the order they are written.
const QList<SetupField> PayPeriodSetupFields{SetupField::EmployeeUIF, SetupField::EmployerUIF, SetupField::SkillLevy, SetupField::UIFLimit};

// The Setup panel of these windows: the rates, the limit before the skills levy.
const SetupPanelKind PayPeriodSetup{"Frame3",
                                    QColor(255, 200, 120),
                                    {SetupField::EmployeeUIF, SetupField::EmployerUIF, SetupField::UIFLimit, SetupField::SkillLevy},
                                    SetupPanelKind::Buttons::Right};

// The window's setting a stored rate fills.
double PayPeriodSettings::*SettingOf(SetupField field)
{
    // Goes from the store's field to the window's setting by way of the input's name, the one
    // thing both sides share.
    for (const PayRateInput& rate : PayRateInputs)
        if (StoredRateOf(rate.name) == field)
            return rate.member;
    return nullptr;  // not reached: every field of PayPeriodSetupFields is a rate input
}

}  // namespace

PayPeriodWindow::PayPeriodWindow(const QString& name, const QString& caption, const CalculatorDescription& description, Rates rates, QWidget* parent)
    : CalculatorWindow(name, caption, Border::WithMinimise, parent), description_(description), form_(new QGridLayout)
{
    // Without stored rates no button is made, and finishWindow then leaves out both the button and
    // its connection.
    if (rates == Rates::FromSettingsStore)
        settingsButton_ = Named<QPushButton>("cmdSettings", QStringLiteral("&Settings"));
    // Spare width goes to column 2, where addInputRow puts the fields.
    form_->setColumnStretch(2, 1);
}

void PayPeriodWindow::addInputRow(const QString& label, QWidget* field, const QString& unit)
{
    auto* caption = new QLabel(label);
    caption->setBuddy(field);
    form_->addWidget(caption, row_, 0);
    // The unit decides its own column: R in column 1 before the field, % in column 3 after it. Any
    // other text, including an empty one, adds no label.
    if (unit == QLatin1String("R"))
        form_->addWidget(new QLabel(unit), row_, 1, Qt::AlignRight);
    form_->addWidget(field, row_, 2);
    NameField(field, label);
    if (unit == QLatin1String("%"))
        form_->addWidget(new QLabel(unit), row_, 3);
    // Moves on to the next free row, so the row just filled is row_ - 1, as addBesideLastRow
    // expects.
    ++row_;
}

void PayPeriodWindow::addPayRows(PayPeriodInputs& in, QWidget* besideTravel)
{
    // Age has its own field type and no unit, so it is added before the loop over the amounts.
    const DescribedRow age = MakeDescribedRow<AgeField>(description_, "Age", in.Age);
    addInputRow(age.caption, age.field);
    for (const PayAmountInput& amount : PayAmountInputs) {
        const DescribedRow row = MakeDescribedRow(description_, amount.name, in.*amount.member);
        // An "R" before each amount, unless the caption already ends in one.
        addInputRow(row.caption, row.field, row.caption.endsWith(QLatin1String(" R")) ? QString() : QStringLiteral("R"));
        // Has to happen while the travel row is still the last one added; after the next amount
        // the widget would land a row too low. Column 3 is free, as these rows never have a %.
        if (besideTravel && amount.member == &PayPeriodInputs::TravelAllowance)
            addBesideLastRow(besideTravel);
        // Only amounts that allow decimals are read again on leaving.
        if (DescribedInput(description_, amount.name).decimals > 0)
            reenterWhenLeft(row.field);
    }
}

void PayPeriodWindow::addDescribedRow(QWidget* field)
{
    // The caption is looked up by the field's object name, so that has to be set before the field
    // is passed in.
    addInputRow(DescribedCaption(description_, field->objectName().toLatin1().constData()), field);
}

void PayPeriodWindow::addResultRow(const char* objectName)
{
    addInputRow(DescribedFigureCaption(description_, objectName), DescribedResult(description_, objectName), QStringLiteral("R"));
}

void PayPeriodWindow::addBesideLastRow(QWidget* field)
{
    form_->addWidget(field, row_ - 1, 3);
}

void PayPeriodWindow::addContributionRows()
{
    // The three result fields are numMAns1 to numMAns3, and each name has to exist in the window's
    // description.
    for (int i = 0; i < 3; ++i)
        addResultRow(("numMAns" + std::to_string(i + 1)).c_str());
}

void PayPeriodWindow::finishWindow(std::string& employeeName)
{
    // Made first, because the connection below needs the panel's name box.
    makePrintPanel({QStringLiteral("fraPrint"), QStringLiteral("Employee name :"), QStringLiteral("Text1"), true});
    // Writes each change of the name straight into the caller's string. The string is captured by
    // reference and has to live as long as the window.
    connect(printPanel()->nameBox(), &QLineEdit::textChanged, this,
            [&employeeName](const QString& name) { employeeName = name.toStdString(); });
    QList<QPushButton*> beforePrint;
    if (settingsButton_) {
        // The Settings button goes into the list placed before Print. Windows without one pass an
        // empty list.
        beforePrint.append(settingsButton_);
        connect(settingsButton_, &QPushButton::clicked, this, &PayPeriodWindow::showSetupPanel);
    }
    layOutFixed(form_, buttonRow(beforePrint));
    SetDefaultButton(this, calculateButton());
}

void PayPeriodWindow::bind(NumberField* field, double& stored)
{
    // One way only: the field's changes reach the stored value, but assigning the value elsewhere
    // doesn't update the field. The reference has to stay valid as long as the connection.
    connect(field, &NumberField::valueChanged, this, [&stored](double value) { stored = value; });
}

void PayPeriodWindow::bind(DateField* field, int& stored)
{
    connect(field, &DateField::valueChanged, this, [&stored](int serial) { stored = serial; });
}

void PayPeriodWindow::reenterWhenLeft(NumberField* field)
{
    // Takes the value back from the text on show, so digits the display leaves out no longer
    // count: if a field holding 12.345 shows 12.35, it holds 12.35 once left. Calculations then
    // use what the user sees.
    connect(field, &NumberField::focusLeft, field, [field] {
        field->selectAll();
        field->setValue(field->selectedText().toDouble());  // an empty text reads as 0
        // Undoes the selection that was needed to read the text, and puts the cursor back at the
        // start.
        field->deselect();
        field->setCursorPosition(0);
    });
}

int PayPeriodWindow::describedDefaultDate(const char* inputName) const
{
    // The result of the search is used directly, so inputName has to be an input of this window's
    // description.
    return static_cast<int>(FindInput(description_.inputs, inputName)->defaultValue);
}

void PayPeriodWindow::addDateRows(DateField* startDate, DateField* endDate, int& start, int& end)
{
    addDescribedRow(startDate);
    addDescribedRow(endDate);
    // The values get their defaults directly and the fields get the same ones below, after
    // binding, so both start out equal.
    start = describedDefaultDate("StartDate");
    end = describedDefaultDate("EndDate");
    bind(startDate, start);
    bind(endDate, end);
    connect(startDate, &DateField::outOfRange, this, [this] { showFailure(StartDateOutOfRange(year())); });
    // The start date's text is read when the fault occurs, not when connecting, so the message
    // uses the start date then on show.
    connect(endDate, &DateField::outOfRange, this,
            [this, startDate] { showFailure(EndDateOutOfRange(year(), startDate->text().toStdString())); });
    startDate->setValue(start);
    endDate->setValue(end);
    // Registers the fields so that showFailure can move to the one a failed date check names.
    setFocusTarget(CheckFocus::StartDate, startDate);
    setFocusTarget(CheckFocus::EndDate, endDate);
}

void PayPeriodWindow::openWithStoredSettings(PayPeriodSettings& stored)
{
    // Set before anything is connected or read, because the handlers below write through this
    // pointer. The caller's settings have to outlive the window's use of it.
    settings_ = &stored;
    setupPanel_ = new SetupPanel(PayPeriodSetup, description_, this);
    setupPanel_->hide();
    // Typing in the panel changes the window's rates at once.
    for (const SetupField field : PayPeriodSetupFields) {
        const auto setting = SettingOf(field);
        connect(setupPanel_->field(field), &NumberField::valueChanged, this, [this, setting](double value) { settings_->*setting = value; });
    }
    // Called with what was read from the store. It fills the window's settings and the panel's
    // fields from the same record, then passes on any failure for the panel's note.
    rates_.emplace(PayPeriodSetupFields, [this](const SetupRecord& record, const QString& failure, const QList<SetupFieldFault>& faults) {
        SetupRecord rates = record;
        for (const SetupField field : PayPeriodSetupFields) {
            settings_->*SettingOf(field) = SetupValue(rates, field);
            setupPanel_->field(field)->setValue(SetupValue(rates, field));
        }
        setupPanel_->setReadFailure(failure, faults);
    });
    // Comes after the callback, the panel and settings_ are in place, since the callback uses all
    // of them.
    rates_->readOnOpening(this);
    connect(setupPanel_->okButton(), &QPushButton::clicked, this, &PayPeriodWindow::acceptSetupPanel);
    connect(setupPanel_, &SetupPanel::closeRequested, this, &PayPeriodWindow::closeSetupPanel);
}

bool PayPeriodWindow::entriesReady()
{
    // A window that never called openWithStoredSettings has no rates to wait for and is ready at
    // once.
    return !rates_ || rates_->ready(this);
}

void PayPeriodWindow::print(const Printout& printout)
{
    PrintRecord(printout, SharedReportEngine(), this, printedWorking());
}

bool PayPeriodWindow::showOutcome(const PayPeriodOutcome& outcome)
{
    // On a failed check the figures already on show are left alone, and false tells the caller
    // that there is no new result.
    if (outcome.check) {
        showFailure(*outcome.check);
        return false;
    }
    ShowFigures(this, description_, outcome.figures);
    return true;
}

void PayPeriodWindow::showFailure(const CheckFailure& failure)
{
    Messages::Show(this, QMessageBox::Critical, QString::fromStdString(failure.title), QString::fromStdString(failure.text));
    // The Calculate button is singled out; other places are found by the enum's value in
    // focusTargets_. Where no target was registered the focus stays where it is.
    QWidget* target = failure.focus == CheckFocus::CalculateButton ? calculateButton() : focusTargets_[static_cast<int>(failure.focus)];
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void PayPeriodWindow::printRecord(ReportDestination destination)
{
    // The language is read from the print panel at each print, so a change there applies to the
    // next printout.
    printInLanguage(printPanel()->language(), destination);
}

void PayPeriodWindow::showSetupPanel()
{
    enableButtons(false);
    // Has to come before keepShownRates: the remembered rates are then the ones just read, and
    // closing the panel doesn't bring back older ones.
    rates_->reread();  // a store put right since shows its rates
    setupPanel_->keepShownRates();
    PlacePanel(setupPanel_, 1.0 / 3);
    setupPanel_->focusFirstField();
}

void PayPeriodWindow::acceptSetupPanel()
{
    // An entry still being typed is committed first. If that fails, nothing is saved and the
    // buttons stay disabled.
    if (!EntryField::CommitFocused(this))
        return;
    // The limit is the one its field shows; the rates are the window's.
    QList<QPair<SetupField, double>> rates;
    for (const SetupField field : PayPeriodSetupFields)
        rates.append({field, field == SetupField::UIFLimit ? setupPanel_->field(SetupField::UIFLimit)->value() : settings_->*SettingOf(field)});
    // When saving fails the method ends here, before the buttons are enabled and without a
    // calculation.
    if (!setupPanel_->save(rates, *rates_))
        return;
    enableButtons(true);
    // Handling pending events can close and delete this window. The QPointer turns null in that
    // case, and the calculation is skipped rather than run on a deleted object.
    const QPointer<PayPeriodWindow> self(this);
    QApplication::processEvents();
    if (self)
        calculate();
}

void PayPeriodWindow::closeSetupPanel()
{
    // Restores the fields, and through their valueChanged connections the window's rates as well,
    // so edits that weren't accepted don't affect the next calculation.
    setupPanel_->putBack();
    setupPanel_->hide();
    enableButtons(true);
    // Only after enabling, because Qt gives no focus to a disabled button.
    settingsButton_->setFocus(Qt::OtherFocusReason);
}

void PayPeriodWindow::enableButtons(bool enabled)
{
    // settingsButton_ is used without a test, so this is for windows built with
    // Rates::FromSettingsStore. The Setup panel's methods above turn the buttons off while it is
    // open, so nothing is calculated or printed with half-edited rates.
    for (QPushButton* button : {okButton(), calculateButton(), settingsButton_, printButton()})
        button->setEnabled(enabled);
}
