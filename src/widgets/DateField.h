#pragma once

#include "EntryField.h"

// A dd/mm/yyyy date field holding a day serial, with a minimum and a maximum
// (the tax year unless the window says otherwise).
//
// What is typed becomes the date when the field is left or Enter is pressed; valueChanged
// then says so. A whole date outside the bounds is not taken: the field goes back to its
// date and signals outOfRange with the date typed once that event is over, so the window can
// say why. An incomplete date just goes back to the field's date.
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
