// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberField.h"

#include "Messages.h"
#include "taxyear/InputRules.h"
#include "taxyear/MoneyRounding.h"

#include <QMetaMethod>

#include <limits>

// Shows a number as rounded text while value_ keeps the exact figure, with the range and decimals
// held in input_. takeTypedText reads the text only when it differs from what format gives for
// value_. It leaves a refusal in refusedText_ or refused_, and reportRefusal later picks the
// signal or the message from them.
NumberField::NumberField(int decimals, double minimum, double maximum, QWidget* parent)
    : NumberField(Described::Number({}, {}, {}, minimum, maximum, decimals), parent)
{
}

NumberField::NumberField(const InputDescription& input, QWidget* parent) : EntryField(parent), input_(input)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showValue();
}

QString NumberField::format(double value, int decimals)
{
    QString text = QString::number(RoundedHalfUp(value, decimals), 'f', decimals);
    // "-0.00" has the tail "0.00" and loses its sign, while "-0.05" keeps it.
    if (text.startsWith(u'-') && text.mid(1) == QString::number(0.0, 'f', decimals))
        text.remove(0, 1);  // no "-0.00"
    return text;
}

void NumberField::setValue(double value)
{
    const bool changed = value != value_;
    value_ = value;
    showValue();
    if (changed)
        emit valueChanged(value_);
}

bool NumberField::reportsOutOfRange() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&NumberField::outOfRange));
}

void NumberField::showValue()
{
    setText(format(value_, input_.decimals));
}

EntryField::Typed NumberField::takeTypedText()
{
    const QString typedText = text();
    // With 1.234 stored and "1.23" shown, reading the untouched text would store 1.23 and signal a
    // change.
    if (typedText == format(value_, input_.decimals))
        return Typed::Taken;  // nothing typed: the value keeps its full precision
    // A text left from an earlier refusal would make reportRefusal show a message where outOfRange
    // is due.
    refusedText_.clear();
    double typed = 0;  // an emptied field is 0
    if (!typedText.isEmpty()) {
        const std::optional<double> read = ReadNumber(input_, typedText.toStdString());
        if (!read) {
            refusedText_ = typedText;
            showValue();
            return Typed::Refused;
        }
        typed = *read;
    }
    // The 0 of an emptied field has to pass this check too.
    if (!InRange(input_, typed)) {
        // With a listener the text stays empty, which is how reportRefusal knows to signal.
        if (!reportsOutOfRange())
            refusedText_ = typedText;
        refused_ = typed;
        showValue();
        return Typed::Refused;
    }
    // Shown first, so that a window acting on the change sees the field as it now is.
    const bool changed = typed != value_;
    value_ = typed;
    showValue();
    if (changed)
        emit valueChanged(value_);
    return Typed::Taken;
}

void NumberField::reportRefusal()
{
    if (refusedText_.isEmpty() && reportsOutOfRange()) {
        emit outOfRange(refused_);
        return;
    }
    if (!isVisible())
        return;  // its window was closed meanwhile: what was typed goes with it
    const std::string name = FieldName(input_.caption);
    Messages::Show(window(), QMessageBox::Warning, Messages::ProgramTitle,
                   QString::fromStdString(RefusalText(name.empty() ? "This field" : name, input_, refusedText_.toStdString())));
    // The restored text is selected whole, so the next typing replaces it.
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

ResultField::ResultField(int decimals, QWidget* parent)
    : NumberField(decimals, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), parent)
{
    // commit returns early for a read-only field, so its text is never read back as a value;
    // setValue still works.
    setReadOnly(true);
}
