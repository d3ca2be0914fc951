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
