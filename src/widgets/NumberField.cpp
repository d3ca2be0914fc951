#include "NumberField.h"

#include "taxyear/MoneyRounding.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QValidator>

#include <cmath>
#include <limits>

namespace {

int IntegerDigits(double maximum)
{
    if (!std::isfinite(maximum))
        return 15;
    int digits = 1;
    for (double bound = 10; bound <= std::floor(maximum); bound *= 10)
        ++digits;
    return digits;
}

// Digits, with at most the field's decimals after the point; no sign, no spaces.
class NumberValidator : public QValidator {
public:
    explicit NumberValidator(NumberField* field) : QValidator(field), field_(field) {}

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Acceptable;
        const int decimals = field_->decimals();
        const QString pattern = decimals > 0
                                    ? QStringLiteral("^\\d{0,%1}(\\.\\d{0,%2})?$").arg(IntegerDigits(field_->maximum())).arg(decimals)
                                    : QStringLiteral("^\\d{0,%1}$").arg(IntegerDigits(field_->maximum()));
        if (!QRegularExpression(pattern).match(input).hasMatch())
            return Invalid;
        const double value = input == QLatin1String(".") ? 0.0 : input.toDouble();
        if (value > field_->maximum()) {
            return field_->reportsOutOfRange() ? Intermediate : Invalid;
        }
        return value < field_->minimum() ? Intermediate : Acceptable;
    }

private:
    NumberField* field_;
};

} // namespace

NumberField::NumberField(int decimals, double minimum, double maximum, QWidget* parent)
    : QLineEdit(parent), decimals_(decimals), minimum_(minimum), maximum_(maximum)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new NumberValidator(this));
    showValue();
    connect(this, &QLineEdit::textEdited, this, &NumberField::takeTypedText);
}

QString NumberField::format(double value, int decimals)
{
    QString text = QString::number(RoundedHalfUp(value, decimals), 'f', decimals);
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

void NumberField::setRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
}

void NumberField::showValue()
{
    setText(format(value_, decimals_));
}

void NumberField::takeTypedText(const QString& text)
{
    const double typed = text.isEmpty() || text == QLatin1String(".") ? 0.0 : text.toDouble();
    if (typed < minimum_ || typed > maximum_)
        return;  // not a value yet; settled when the field is left
    if (typed != value_) {
        value_ = typed;
        emit valueChanged(value_);
    }
}

void NumberField::commitTypedText()
{
    if (committing_ || isReadOnly())
        return;
    committing_ = true;
    const QString typedText = text();
    const double typed = typedText.isEmpty() || typedText == QLatin1String(".") ? 0.0 : typedText.toDouble();
    const bool outside = typed < minimum_ || typed > maximum_;
    if (!outside && typed != value_ && format(value_, decimals_) != typedText) {
        value_ = typed;
        emit valueChanged(value_);
    }
    showValue();  // the field's own format, or back to the last value
    if (outside)
        emit outOfRange(typed);
    committing_ = false;
}

void NumberField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focusEntered();
}

void NumberField::focusOutEvent(QFocusEvent* event)
{
    commitTypedText();
    QLineEdit::focusOutEvent(event);
    emit focusLeft();
}

void NumberField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        commitTypedText();
    QLineEdit::keyPressEvent(event);
}

ResultField::ResultField(int decimals, QWidget* parent)
    : NumberField(decimals, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), parent)
{
    setReadOnly(true);
}
