// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EntryField.h"
#include "taxyear/CalculatorDescription.h"

// A numeric entry field: shows its value with a fixed number of decimals, and signals every
// change of value (taken from what was typed, or set).
//
// The value set by a window keeps its full precision; the text shows it rounded to the
// field's decimals. The field takes the text as typed; on leaving (or Enter) the text is read
// by the rule tavrin-cli reads the same input by (taxyear/InputRules), an empty text as 0.
// A text that rule refuses puts back the field's value, and once the event that left the
// field is over a message names the field and what it takes, and the focus comes back.
//
// A number above the maximum is refused the same way, unless the window connects outOfRange:
// then the field goes back to its value and signals outOfRange instead, so the window can
// say why in its own words.
class NumberField : public EntryField {
    Q_OBJECT
public:
    NumberField(int decimals, double minimum, double maximum, QWidget* parent = nullptr);
    // A field with the caption, limits and decimals its calculator's description gives the input.
    explicit NumberField(const InputDescription& input, QWidget* parent = nullptr);

    double value() const { return value_; }
    void setValue(double value);

    int decimals() const { return input_.decimals; }
    double minimum() const { return input_.minimum; }
    double maximum() const { return input_.maximum; }
    // The name a refusal gives the field (its label, as the description or the window has it).
    void setCaption(const std::string& caption) { input_.caption = caption; }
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

    InputDescription input_;
    double value_ = 0;
    double refused_ = 0;   // a number out of range, for outOfRange
    QString refusedText_;  // a text the rule refuses, for the message
};

// A read-only field that shows a calculated amount with the given decimals, any sign or size.
class ResultField : public NumberField {
    Q_OBJECT
public:
    explicit ResultField(int decimals = 2, QWidget* parent = nullptr);
};
