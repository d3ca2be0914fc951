#pragma once

#include "EntryField.h"
#include "taxyear/CalculatorDescription.h"

// A numeric entry field: refuses what its kind refuses, shows its value with a fixed number
// of decimals, and signals every change of value (taken from what was typed, or set).
//
// The value set by a window keeps its full precision; the text shows it rounded to the
// field's decimals. A typed text is read as the number it shows; an empty text reads as 0.
//
// A value above the maximum cannot be typed, unless the window connects outOfRange: then
// the field lets it be typed and, when it is left or Enter is pressed, goes back to its
// value and signals outOfRange once that event is over, so the window can say why.
class NumberField : public EntryField {
    Q_OBJECT
public:
    NumberField(int decimals, double minimum, double maximum, QWidget* parent = nullptr);
    // A field with the limits and decimals its calculator's description gives the input.
    explicit NumberField(const InputDescription& input, QWidget* parent = nullptr)
        : NumberField(input.decimals, input.minimum, input.maximum, parent)
    {
    }

    double value() const { return value_; }
    void setValue(double value);

    int decimals() const { return decimals_; }
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    void setRange(double minimum, double maximum);
    // True when the window listens to outOfRange.
    bool reportsOutOfRange() const;

    // The text a field of this many decimals shows for a value.
    static QString format(double value, int decimals);

signals:
    void valueChanged(double value);
    void outOfRange(double typed);

protected:
    Typed takeTypedText() override;
    void reportRefusal() override;

private:
    void showValue();

    int decimals_;
    double minimum_;
    double maximum_;
    double value_ = 0;
    double refused_ = 0;
};

// A read-only field that shows a calculated amount with the given decimals, any sign or size.
class ResultField : public NumberField {
    Q_OBJECT
public:
    explicit ResultField(int decimals = 2, QWidget* parent = nullptr);
};
