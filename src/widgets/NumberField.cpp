#include "NumberField.h"

#include "taxyear/MoneyRounding.h"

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
    : EntryField(parent), decimals_(decimals), minimum_(minimum), maximum_(maximum)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new NumberValidator(this));
    showValue();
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

EntryField::Typed NumberField::takeTypedText()
{
    const QString typedText = text();
    if (typedText == format(value_, decimals_))
        return Typed::Taken;  // nothing typed: the value keeps its full precision
    const double typed = typedText.isEmpty() || typedText == QLatin1String(".") ? 0.0 : typedText.toDouble();
    if (typed < minimum_ || typed > maximum_) {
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
    emit outOfRange(refused_);
}

ResultField::ResultField(int decimals, QWidget* parent)
    : NumberField(decimals, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), parent)
{
    setReadOnly(true);
}
