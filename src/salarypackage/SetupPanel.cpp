// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupPanel.h"

#include "widgets/AccessibleName.h"
#include "widgets/DescribedField.h"
#include "widgets/KeyboardPanel.h"
#include "widgets/StoredRates.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

// Builds a framed panel with one row for each entry of StoredRateInputs and keeps the fields in a
// map by setting, through which the other methods reach them. keepShownRates copies the values
// shown and putBack writes them back, so the first has to run as the panel opens for the second to
// have anything to restore. The panel neither hides itself nor saves: the Close button and Escape
// only emit closeRequested.
SetupPanel::SetupPanel(const CalculatorDescription& description, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("setupPanel"));
    setFrameShape(QFrame::Box);
    // A child widget does not fill its own background by default, so without this the orange would
    // not show.
    setAutoFillBackground(true);
    QPalette orange = palette();
    orange.setColor(QPalette::Window, QColor(255, 165, 0));
    setPalette(orange);

    auto* layout = new QGridLayout(this);
    auto* title = new QLabel(QStringLiteral("Setup"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, 0, 1, 4);
    setAccessibleName(title->text());
    int row = 1;
    // Captions and limits are the description's.
    for (const StoredRateInput& rate : StoredRateInputs) {
        const char* objectName = DescribedInput(description, rate.input).objectName.c_str();
        NumberField* field = DescribedField(description, objectName);
        auto* caption = new QLabel(DescribedCaption(description, objectName));
        caption->setBuddy(field);
        NameField(field, caption->text());
        layout->addWidget(caption, row, 0);
        // The UIF limit is in rand, before its field; the rates are percentages, after theirs.
        const bool rand = rate.field == SetupField::UIFLimit;
        if (rand)
            layout->addWidget(new QLabel(QStringLiteral("R")), row, 1, Qt::AlignRight);
        layout->addWidget(field, row, 2);
        if (!rand)
            layout->addWidget(new QLabel(QStringLiteral("%")), row, 3);
        fields_.insert(rate.field, field);
        ++row;
    }
    readFailure_ = new QLabel;
    readFailure_->setWordWrap(true);
    readFailure_->hide();
    // The note has a row of its own even while it is hidden, so the buttons go into the row after
    // it.
    layout->addWidget(readFailure_, row++, 0, 1, 4);
    ok_ = new QPushButton(QStringLiteral("O&K"));
    ok_->setObjectName(QStringLiteral("cmdSetupOK"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdSetupClose"));
    connect(close, &QPushButton::clicked, this, &SetupPanel::closeRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(close);
    buttons->addStretch();
    layout->addLayout(buttons, row, 0, 1, 4);
    MakeKeyboardPanel(this);
}

void SetupPanel::setReadFailure(const QString& failure, const QList<SetupFieldFault>& faults)
{
    // The lambda finds the field of each setting through the map. The text that comes back decides
    // the note's visibility, so an empty one also hides a note left by an earlier call.
    readFailure_->setText(ShowReadFailure(failure, faults, [this](SetupField setting) { return field(setting); }));
    readFailure_->setVisible(!readFailure_->text().isEmpty());
}

void SetupPanel::keepShownRates()
{
    // Emptied first, so that each opening replaces the values of the one before.
    kept_.clear();
    for (auto field = fields_.cbegin(); field != fields_.cend(); ++field)
        kept_.emplace_back(field.key(), field.value()->value());
}

void SetupPanel::putBack()
{
    // The kept values stay, so a second call restores the same rates.
    for (const auto& [setting, value] : kept_)
        fields_.value(setting)->setValue(value);
}

void SetupPanel::keyPressEvent(QKeyEvent* event)
{
    // With a modifier held, Escape goes on to QFrame like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit closeRequested();
        return;
    }
    QFrame::keyPressEvent(event);
}
