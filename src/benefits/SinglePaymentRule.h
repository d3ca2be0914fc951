// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class NumberField;
class QWidget;

// Wear and tear and lease payments exclude each other. When `changed` takes a value above 0
// while `other` holds one, the user is told, `changed` goes back to 0 (without storing it)
// and takes the focus back once the message, shown after the current event, is answered.
// Returns true when the value was refused.
bool RefuseSecondPayment(QWidget* window, NumberField* changed, const NumberField* other, double value);
