#pragma once

#include "NumberField.h"

#include <QLineEdit>

// The kinds of entry field the calculator windows use. Each fixes the decimals and the
// limits of its kind; where a window's field has a smaller limit it passes it in.

// Whole rand: 0 to 99 999 999 unless the window says less.
class WholeRandField : public NumberField {
    Q_OBJECT
public:
    explicit WholeRandField(double maximum = 99999999, QWidget* parent = nullptr) : NumberField(0, 0, maximum, parent) {}
};

// Rand and cents: 0.00 to 9 999 999.99 unless the window says otherwise.
class CentsField : public NumberField {
    Q_OBJECT
public:
    explicit CentsField(double maximum = 9999999.99, QWidget* parent = nullptr) : NumberField(2, 0, maximum, parent) {}
    explicit CentsField(const InputDescription& input, QWidget* parent = nullptr) : NumberField(input, parent) {}
};

// A percentage: 0.000 to 100.000.
class RateField : public NumberField {
    Q_OBJECT
public:
    explicit RateField(QWidget* parent = nullptr) : NumberField(3, 0, 100, parent) {}
};

// A monthly limit in whole rand: 0 to 999 999.
class LimitField : public NumberField {
    Q_OBJECT
public:
    explicit LimitField(QWidget* parent = nullptr) : NumberField(0, 0, 999999, parent) {}
};

// An age in whole years: 0 to 999.
class AgeField : public NumberField {
    Q_OBJECT
public:
    explicit AgeField(QWidget* parent = nullptr) : NumberField(0, 0, 999, parent) {}
    explicit AgeField(const InputDescription& input, QWidget* parent = nullptr) : NumberField(input, parent) {}
    qint16 age() const { return static_cast<qint16>(value()); }
};

// A whole count with its window's maximum (members, rooms, months, days of a period).
class CountField : public NumberField {
    Q_OBJECT
public:
    explicit CountField(double maximum, QWidget* parent = nullptr) : NumberField(0, 0, maximum, parent) {}
};

// Days of a work week: one digit, 0 to 7.
class DayCountField : public NumberField {
    Q_OBJECT
public:
    explicit DayCountField(QWidget* parent = nullptr) : NumberField(0, 0, 7, parent) {}
};

// Free text of limited length.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(int maxLength, QWidget* parent = nullptr) : QLineEdit(parent) { setMaxLength(maxLength); }
};
