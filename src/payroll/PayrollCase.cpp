// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayrollCase.h"

#include "widgets/CalculatorWindow.h"
#include "widgets/EntryField.h"

#include <QRegularExpression>

namespace {

// A date as the window's field takes it (dd/mm/yyyy); the file may hold yyyy-mm-dd.
QString AsTyped(const InputDescription& input, const QString& cell)
{
    // Static, so the pattern is compiled once. 2024-03-01 becomes 01/03/2024; text of any other
    // shape goes on unchanged for the field to judge.
    static const QRegularExpression isoDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    if (input.kind == InputKind::Date)
        if (const QRegularExpressionMatch match = isoDate.match(cell); match.hasMatch())
            return match.captured(3) + u'/' + match.captured(2) + u'/' + match.captured(1);
    return cell;
}

}  // namespace

QStringList FillCase(QWidget& window, const Calculator& calculator, const QStringList& names, const QStringList& cells)
{
    QStringList unfilled;
    // Stops at the shorter list, so a row with too few cells leaves the remaining fields as they
    // were.
    for (qsizetype column = 0; column < names.size() && column < cells.size(); ++column) {
        const InputDescription* input = FindInput(calculator.inputs, names[column].toStdString());
        // A column that is no input, or a blank cell, is passed over without being reported, and
        // the field keeps what it held.
        if (!input || cells[column].trimmed().isEmpty())
            continue;
        // Both an input without an object name and a name the window has no EntryField for end up
        // in unfilled.
        auto* field = input->objectName.empty() ? nullptr : window.findChild<EntryField*>(QString::fromStdString(input->objectName));
        if (!field) {
            unfilled << names[column];
            continue;
        }
        field->setText(AsTyped(*input, cells[column].trimmed()));
        field->commit();
    }
    // Calculates once, after the last column, even when some inputs found no field.
    if (auto* calculatorWindow = qobject_cast<CalculatorWindow*>(&window))
        calculatorWindow->calculate();
    return unfilled;
}
