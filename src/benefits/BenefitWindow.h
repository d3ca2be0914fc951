// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/CalculatorWindow.h"

#include <functional>

class EitherOrPair;
class NumberField;
class QGridLayout;

// One check box of an either-or pair: its given name, its caption and the choice it stands for.
struct CheckBoxChoice {
    const char* name;
    const char* caption;
    double choice;
};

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
    // A caption and two check boxes that act as one either-or choice; store takes the choice
    // left ticked.
    EitherOrPair* addEitherOrRow(QGridLayout* grid, int row, const QString& caption, CheckBoxChoice first,
                                 CheckBoxChoice second, std::function<void(double)> store);
    // Says why months outside 0 to 12 were refused, and goes back to the field.
    void reportPeriodOutOfRange(NumberField* period);
};
