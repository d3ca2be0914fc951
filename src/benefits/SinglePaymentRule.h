#pragma once

class NumberField;
class QWidget;

// Wear and tear and lease payments exclude each other. When `changed` takes a value above 0
// while `other` holds one, the user is told, `changed` goes back to 0 (without storing it)
// and keeps the focus. Returns true when the value was refused.
bool RefuseSecondPayment(QWidget* window, NumberField* changed, const NumberField* other, double value);
