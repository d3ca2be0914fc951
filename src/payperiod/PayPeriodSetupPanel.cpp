// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodSetupPanel.h"

#include "PayPeriodDescriptions.h"
#include "PayPeriodValues.h"
#include "widgets/AccessibleName.h"
#include "widgets/DescribedField.h"
#include "widgets/KeyboardPanel.h"
#include "widgets/StoredRates.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

// Builds one row of caption, unit and number field for each entry of PayRateInputs and ties each
// field to its member of the caller's settings, so an edit reaches them at once. The fields are
// kept in the table's order, and the other methods use that shared position to get from a rate to
// its field. Because edits take effect immediately, cancelling means restoring: keepShownRates has
// to run when the panel opens for putBack to have anything to return to. The panel neither saves
// nor closes itself; it emits closeRequested and leaves O&K to whoever connects to okButton. The
// settings are held by reference and have to outlive the panel.
PayPeriodSetupPanel::PayPeriodSetupPanel(const CalculatorDescription& description, PayPeriodSettings& settings,
                                         QWidget* parent)
    : QFrame(parent), settings_(settings), okButton_(new QPushButton(QStringLiteral("O&K"))), readFailure_(new QLabel)
{
    setObjectName(QStringLiteral("Frame3"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette orange = palette();
    orange.setColor(QPalette::Window, QColor(255, 200, 120));
    setPalette(orange);

    okButton_->setObjectName(QStringLiteral("cmdSetupOK"));

    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Setup"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    setAccessibleName(caption->text());
    auto* grid = new QGridLayout;
    int row = 0;
    for (const PayRateInput& rate : PayRateInputs) {
        const char* objectName = DescribedInput(description, rate.name).objectName.c_str();
        NumberField* field = DescribedField(description, objectName);
        const QString label = DescribedCaption(description, objectName);
        auto* labelWidget = new QLabel(label);
        labelWidget->setBuddy(field);
        grid->addWidget(labelWidget, row, 0);
        // The limit is in rand, before its field; the rates are percentages, after theirs.
        const bool rand = rate.member == &PayPeriodSettings::UifMonthlyLimit;
        // Captions are in column 0 and fields in column 2, with the R in column 1 and the % in
        // column 3, so the fields line up whichever unit a row has.
        grid->addWidget(new QLabel(rand ? QStringLiteral("R") : QStringLiteral("%")), row, rand ? 1 : 3);
        grid->addWidget(field, row, 2);
        NameField(field, label);
        const auto member = rate.member;
        connect(field, &NumberField::valueChanged, this, [this, member](double value) { settings_.*member = value; });
        // Appended once per table row without gaps, so fields_[i] belongs to PayRateInputs[i].
        // Skipping a row would shift every later rate onto the wrong field.
        fields_.append(field);
        ++row;
    }
    layout->addLayout(grid);
    readFailure_->setWordWrap(true);
    readFailure_->hide();
    layout->addWidget(readFailure_);
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdSetupClose"));
    connect(close, &QPushButton::clicked, this, &PayPeriodSetupPanel::closeRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    MakeKeyboardPanel(this);
}

void PayPeriodSetupPanel::setReadFailure(const QString& failure, const QList<SetupFieldFault>& faults)
{
    // Finds the field for a stored setting through the rate's name and its place in the table; a
    // setting that is no rate of this panel gives null.
    const auto fieldOf = [this](SetupField setting) -> QWidget* {
        for (std::size_t i = 0; i < std::size(PayRateInputs); ++i)
            if (StoredRateOf(PayRateInputs[i].name) == setting)
                return fields_.value(static_cast<qsizetype>(i));
        return nullptr;
    };
    readFailure_->setText(ShowReadFailure(failure, faults, fieldOf));
    // Visibility follows the text that ShowReadFailure returned, so an empty text takes up no
    // space in the panel.
    readFailure_->setVisible(!readFailure_->text().isEmpty());
}

void PayPeriodSetupPanel::keepShownRates()
{
    // Emptied first, so a second opening replaces the remembered rates and doesn't add to them.
    kept_.clear();
    for (const NumberField* field : fields_)
        kept_.push_back(field->value());
}

void PayPeriodSetupPanel::putBack()
{
    // Setting a field also writes the settings, so the fields and the window's rates go back
    // together. The second bound makes the call do nothing when no rates have been remembered yet.
    for (qsizetype i = 0; i < fields_.size() && i < static_cast<qsizetype>(kept_.size()); ++i)
        fields_[i]->setValue(kept_[static_cast<std::size_t>(i)]);
}

void PayPeriodSetupPanel::keyPressEvent(QKeyEvent* event)
{
    // Only Escape without modifiers closes. It isn't passed on to QFrame, while every other key
    // is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit closeRequested();
        return;
    }
    QFrame::keyPressEvent(event);
}

void PayPeriodSetupPanel::showSettings()
{
    // Copies first: each setValue writes its field's value back into the stored rates.
    const PayPeriodSettings stored = settings_;
    for (std::size_t i = 0; i < std::size(PayRateInputs); ++i)
        fields_[static_cast<qsizetype>(i)]->setValue(stored.*PayRateInputs[i].member);
}

double PayPeriodSetupPanel::uifLimitShown() const
{
    // Looks the limit up by its member, not by a fixed index, so the table can be reordered
    // without changing this.
    for (std::size_t i = 0; i < std::size(PayRateInputs); ++i)
        if (PayRateInputs[i].member == &PayPeriodSettings::UifMonthlyLimit)
            return fields_[static_cast<qsizetype>(i)]->value();
    return 0;
}

void PayPeriodSetupPanel::focusFirstField()
{
    fields_.front()->setFocus(Qt::OtherFocusReason);
}
