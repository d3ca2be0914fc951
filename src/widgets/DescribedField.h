// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NumberField.h"
#include "taxyear/CalculatorDescription.h"

#include <stdexcept>

// A new entry field carrying its given name, with the limits and decimals the calculator's
// description gives the input of that name: a limit is written once, in the description.
template <typename Field = NumberField>
Field* DescribedField(const CalculatorDescription& description, const char* objectName)
{
    const InputDescription* input = FindInputByObjectName(description.inputs, objectName);
    if (!input)
        throw std::logic_error(std::string(objectName) + " is not an input of " + description.name);
    auto* field = new Field(*input);
    field->setObjectName(QLatin1String(objectName));
    return field;
}

// The input of that name (as the command line names it); a name the description lacks is a
// programming error and throws.
const InputDescription& DescribedInput(const CalculatorDescription& description, const char* name);

// The caption the description gives the input shown in the field of that name, or failing
// that the input of that name (a choice of option buttons), as a label's text ("&" shown as itself).
QString DescribedCaption(const CalculatorDescription& description, const char* objectName);

// A window's row for an input the description names: its field and the caption before it.
template <typename Field>
struct DescribedRow {
    Field* field;
    QString caption;
};

// The row of the input named `inputName` (as the command line names it): a DescribedField under
// the DescribedCaption, every change of which goes straight into `stored`.
template <typename Field = NumberField, typename Stored>
DescribedRow<Field> MakeDescribedRow(const CalculatorDescription& description, const char* inputName, Stored& stored)
{
    const char* objectName = DescribedInput(description, inputName).objectName.c_str();
    Field* field = DescribedField<Field>(description, objectName);
    QObject::connect(field, &NumberField::valueChanged, field, [&stored](double value) { stored = static_cast<Stored>(value); });
    return {field, DescribedCaption(description, objectName)};
}

// The figure the description shows in the field of that name.
const OutputDescription& DescribedFigure(const CalculatorDescription& description, const char* objectName);

// The window's label for the figure shown in the field of that name.
QString DescribedFigureCaption(const CalculatorDescription& description, const char* objectName);

// A new result field carrying its given name, showing the figure the description puts there
// with the decimals it gives: a figure's shown precision is written once, in the description.
ResultField* DescribedResult(const CalculatorDescription& description, const char* objectName);

// A worked-out figure the user may type over until the next calculation: shown with the
// description's decimals, typed from 0 to the maximum.
NumberField* DescribedTypableFigure(const CalculatorDescription& description, const char* objectName, double maximum);
