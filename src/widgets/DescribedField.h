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

// The caption the description gives the input shown in the field of that name, or failing
// that the input of that name (a choice of option buttons), as a label's text ("&" shown as itself).
inline QString DescribedCaption(const CalculatorDescription& description, const char* objectName)
{
    const InputDescription* input = FindInputByObjectName(description.inputs, objectName);
    if (!input)
        input = FindInput(description.inputs, objectName);
    if (!input)
        throw std::logic_error(std::string(objectName) + " is not an input of " + description.name);
    return QString::fromStdString(input->caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The figure the description shows in the field of that name.
inline const OutputDescription& DescribedFigure(const CalculatorDescription& description, const char* objectName)
{
    const OutputDescription* figure = FindShownFigure(description, objectName);
    if (!figure)
        throw std::logic_error(std::string(objectName) + " shows no figure of " + description.name);
    return *figure;
}

// The window's label for the figure shown in the field of that name.
inline QString DescribedFigureCaption(const CalculatorDescription& description, const char* objectName)
{
    const OutputDescription& figure = DescribedFigure(description, objectName);
    if (figure.caption.empty())
        throw std::logic_error(std::string(objectName) + " has no caption in " + description.name);
    return QString::fromStdString(figure.caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A new result field carrying its given name, showing the figure the description puts there
// with the decimals it gives: a figure's shown precision is written once, in the description.
inline ResultField* DescribedResult(const CalculatorDescription& description, const char* objectName)
{
    auto* field = new ResultField(DescribedFigure(description, objectName).decimals);
    field->setObjectName(QLatin1String(objectName));
    return field;
}

// A worked-out figure the user may type over until the next calculation: shown with the
// description's decimals, typed from 0 to the maximum.
inline NumberField* DescribedTypableFigure(const CalculatorDescription& description, const char* objectName, double maximum)
{
    auto* field = new NumberField(DescribedFigure(description, objectName).decimals, 0, maximum);
    field->setObjectName(QLatin1String(objectName));
    return field;
}
