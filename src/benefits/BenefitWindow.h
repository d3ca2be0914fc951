#pragma once

#include "widgets/CalculatorWindow.h"

class NumberField;
class QGridLayout;

// What the company car, company house, travel allowance and car comparison windows share on
// top of every calculator's scaffold: their print panel (the employee's name, no language).
class BenefitWindow : public CalculatorWindow {
    Q_OBJECT
protected:
    // nameBoxName: the given name of the print panel's name box on this window.
    BenefitWindow(const QString& name, const QString& caption, Border border, const char* nameBoxName, QWidget* parent);

    // The employee's name typed in the print panel.
    QString employeeName() const;

    // The company car and house windows: a grid of rows above the buttons, which stand to the right.
    void layOutGrid(QGridLayout* grid);
    // A field with its caption before it and, where given, a unit after it.
    static void addFieldRow(QGridLayout* grid, int row, const QString& caption, NumberField* field, const QString& unit = {});
    // Says why months outside 0 to 12 were refused, and goes back to the field.
    void reportPeriodOutOfRange(NumberField* period);
};
