#include "DateField.h"

#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"

#include <QKeyEvent>

DateField::DateField(QWidget* parent)
    : QLineEdit(parent), value_(TaxYear::YearStart), minimum_(TaxYear::YearStart), maximum_(TaxYear::YearEnd)
{
    setInputMask(QStringLiteral("00/00/0000"));
    setText(QString::fromStdString(FormatDaySerial(value_)));
    connect(this, &QLineEdit::textEdited, this, &DateField::takeTypedText);
}

void DateField::setValue(int serial)
{
    const bool changed = serial != value_;
    value_ = serial;
    setText(QString::fromStdString(FormatDaySerial(value_)));
    if (changed)
        emit valueChanged(value_);
}

void DateField::takeTypedText(const QString& text)
{
    const auto serial = ParseDaySerial(text.toStdString());
    if (serial && *serial >= minimum_ && *serial <= maximum_ && *serial != value_) {
        value_ = *serial;
        emit valueChanged(value_);
    }
}

void DateField::commitTypedText()
{
    if (committing_ || isReadOnly())
        return;
    committing_ = true;
    const auto serial = ParseDaySerial(text().toStdString());
    setText(QString::fromStdString(FormatDaySerial(value_)));
    if (serial && (*serial < minimum_ || *serial > maximum_))
        emit outOfRange(*serial);
    committing_ = false;
}

void DateField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focusEntered();
}

void DateField::focusOutEvent(QFocusEvent* event)
{
    commitTypedText();
    QLineEdit::focusOutEvent(event);
    emit focusLeft();
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        commitTypedText();
    QLineEdit::keyPressEvent(event);
}
