// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupPanel.h"

#include "AccessibleName.h"
#include "DescribedField.h"
#include "KeyboardPanel.h"
#include "Messages.h"
#include "StoredRates.h"
#include "stores/ProgramPaths.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Finds the calculator input a stored rate fills, by a search of StoredRateInputs; the constructor
// uses it to get from a rate to its field.
const char* InputOf(SetupField setting)
{
    for (const StoredRateInput& rate : StoredRateInputs)
        if (rate.field == setting)
            return rate.input;
    return nullptr;  // not reached: every stored rate fills an input
}

}  // namespace

// ok_ and readFailure_ start without a parent; adding them to the panel's layout makes the panel
// their owner. Only Close is connected here: whoever uses the panel gets the O&K button from
// okButton() and calls save().
SetupPanel::SetupPanel(const SetupPanelKind& kind, const CalculatorDescription& description, QWidget* parent)
    : QFrame(parent), ok_(new QPushButton(QStringLiteral("O&K"))), readFailure_(new QLabel)
{
    setObjectName(QLatin1String(kind.objectName));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, kind.background);
    setPalette(background);

    auto* layout = new QGridLayout(this);
    auto* title = new QLabel(QStringLiteral("Setup"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title, 0, 0, 1, 4);
    setAccessibleName(title->text());
    int row = 1;
    for (const SetupField setting : kind.fields) {
        // The rate leads to its input, and the input's object name is then the key for both the
        // field and its caption.
        const char* objectName = DescribedInput(description, InputOf(setting)).objectName.c_str();
        NumberField* field = DescribedField(description, objectName);
        auto* caption = new QLabel(DescribedCaption(description, objectName));
        caption->setBuddy(field);
        NameField(field, caption->text());
        layout->addWidget(caption, row, 0);
        // The UIF limit is in rand, before its field; the rates are percentages, after theirs.
        const bool rand = setting == SetupField::UIFLimit;
        if (rand)
            layout->addWidget(new QLabel(QStringLiteral("R")), row, 1, Qt::AlignRight);
        layout->addWidget(field, row, 2);
        if (!rand)
            layout->addWidget(new QLabel(QStringLiteral("%")), row, 3);
        // Kept in the order of kind.fields, which kept_ follows too, so the two are matched by
        // index.
        fields_.emplace_back(setting, field);
        ++row;
    }
    readFailure_->setWordWrap(true);
    readFailure_->hide();
    // The note has a row of its own between fields and buttons: with three fields, they take rows
    // 1 to 3, the note 4 and the buttons 5.
    layout->addWidget(readFailure_, row++, 0, 1, 4);
    ok_->setObjectName(QStringLiteral("cmdSetupOK"));
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdSetupClose"));
    connect(close, &QPushButton::clicked, this, &SetupPanel::closeRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(close);
    // The stretch before the buttons pushes them right; a second one after them balances it and
    // centres them.
    if (kind.buttons == SetupPanelKind::Buttons::Centred)
        buttons->addStretch();
    layout->addLayout(buttons, row, 0, 1, 4);
    MakeKeyboardPanel(this);
}

NumberField* SetupPanel::field(SetupField setting) const
{
    for (const auto& [shown, field] : fields_)
        if (shown == setting)
            return field;
    return nullptr;
}

void SetupPanel::focusFirstField()
{
    // Needs a panel with at least one field, as front() of an empty vector is undefined.
    fields_.front().second->setFocus(Qt::OtherFocusReason);
}

void SetupPanel::setReadFailure(const QString& failure, const QList<SetupFieldFault>& faults)
{
    // Also marks or unmarks the fields themselves. An empty text means there is nothing to say,
    // and the note is hidden.
    readFailure_->setText(ShowReadFailure(failure, faults, [this](SetupField setting) { return field(setting); }));
    readFailure_->setVisible(!readFailure_->text().isEmpty());
}

void SetupPanel::keepShownRates()
{
    kept_.clear();
    for (const auto& shown : fields_)
        kept_.push_back(shown.second->value());
}

void SetupPanel::putBack()
{
    // The bound on kept_ makes this do nothing when no rates have been kept yet. Values are
    // restored, not texts, so no decimals are lost to rounding.
    for (std::size_t i = 0; i < fields_.size() && i < kept_.size(); ++i)
        fields_[i].second->setValue(kept_[i]);
}

void SetupPanel::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Escape closes. It is not passed on, so the window behind does not get it as
    // well.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit closeRequested();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool SetupPanel::save(const QList<QPair<SetupField, double>>& rates, StoredRates& stored)
{
    // An empty string from write() means success. On failure the return comes before `stored`, the
    // note or the panel is touched.
    const QString failure = SettingsStore(SettingsDbPath()).write(rates);
    if (!failure.isEmpty()) {
        Messages::Show(parentWidget(), QMessageBox::Critical, Messages::ProgramTitle, failure);
        return false;
    }
    stored.saved();
    // Without a failure or faults this clears the marks on the fields as well as the note.
    setReadFailure({});
    hide();
    return true;
}
