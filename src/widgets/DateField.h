// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EntryField.h"

// A dd/mm/yyyy date field holding a day serial, with a minimum and a maximum
// (the tax year unless the window says otherwise).
//
// What is typed becomes the date when the field is left or Enter is pressed; valueChanged
// then says so. A date outside the bounds, and a text that is no calendar date (31/06/2010,
// an incomplete or emptied date), is not taken: the field goes back to its date and signals
// outOfRange once that event is over (with the date typed, or 0 for no date), so the window
// says why as it does for any date it cannot take, and keeps the focus there.
class DateField : public EntryField {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    int value() const { return value_; }
    void setValue(int serial);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setMinimum(int serial) { minimum_ = serial; }
    void setMaximum(int serial) { maximum_ = serial; }

signals:
    void valueChanged(int serial);
    void outOfRange(int serial);

protected:
    Typed takeTypedText() override;
    void reportRefusal() override;

private:
    void showValue();

    int value_;
    int minimum_;
    int maximum_;
    int refused_ = 0;
};
