// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NumberField.h"
#include "TextField.h"

// The entry fields the calculator windows use beyond a plain NumberField. Their limits and
// decimals come from the calculator's description of the input.

// Rand and cents.
class CentsField : public NumberField {
    Q_OBJECT
public:
    explicit CentsField(const InputDescription& input, QWidget* parent = nullptr) : NumberField(input, parent) {}
};

// An age in whole years.
class AgeField : public NumberField {
    Q_OBJECT
public:
    explicit AgeField(const InputDescription& input, QWidget* parent = nullptr) : NumberField(input, parent) {}
    qint16 age() const { return static_cast<qint16>(value()); }
};
