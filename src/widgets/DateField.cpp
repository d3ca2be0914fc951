// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateField.h"

#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"

// Treats the text as a rendering of the day serial in value_: setValue and takeTypedText both
// store the serial, redraw through showValue and then signal a change. Only typed dates are
// checked against the bounds; setValue stores what it is given. A refused date waits in refused_
// until reportRefusal sends it.
DateField::DateField(QWidget* parent)
    : EntryField(parent), value_(CurrentTaxYear().YearStart), minimum_(CurrentTaxYear().YearStart), maximum_(CurrentTaxYear().YearEnd)
{
    setInputMask(QStringLiteral("00/00/0000"));
    showValue();
}

void DateField::setValue(int serial)
{
    const bool changed = serial != value_;
    value_ = serial;
    showValue();
    if (changed)
        emit valueChanged(value_);
}

void DateField::showValue()
{
    setText(QString::fromStdString(FormatDaySerial(value_)));
}

EntryField::Typed DateField::takeTypedText()
{
    // Compared before the bounds are looked at, so an untouched date is taken even when setMinimum
    // or setMaximum has since moved past it.
    if (text() == QString::fromStdString(FormatDaySerial(value_)))
        return Typed::Taken;  // nothing typed
    const auto serial = ParseDaySerial(text().toStdString());
    if (!serial || *serial < minimum_ || *serial > maximum_) {
        refused_ = serial.value_or(0);
        showValue();
        return Typed::Refused;
    }
    // Shown first, so that a window acting on the change sees the field as it now is.
    const bool changed = *serial != value_;
    value_ = *serial;
    showValue();
    if (changed)
        emit valueChanged(value_);
    return Typed::Taken;
}

void DateField::reportRefusal()
{
    emit outOfRange(refused_);
}
