// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorDescription.h"

#include <stdexcept>

namespace Described {

// The other builders end up here and then change what differs. Whatever is not set keeps the
// struct's initial value: kind Number, not from the settings, no meaning and a maxLength of 0.
InputDescription Number(std::string name, std::string objectName, std::string caption, double minimum, double maximum, int decimals, double defaultValue)
{
    InputDescription input;
    input.name = std::move(name);
    input.objectName = std::move(objectName);
    input.caption = std::move(caption);
    input.minimum = minimum;
    input.maximum = maximum;
    input.decimals = decimals;
    input.defaultValue = defaultValue;
    return input;
}

InputDescription WholeRand(std::string name, std::string objectName, std::string caption, double maximum)
{
    return Number(std::move(name), std::move(objectName), std::move(caption), 0, maximum, 0);
}

InputDescription Cents(std::string name, std::string objectName, std::string caption, double maximum)
{
    return Number(std::move(name), std::move(objectName), std::move(caption), 0, maximum, 2);
}

InputDescription Count(std::string name, std::string objectName, std::string caption, double maximum, double defaultValue)
{
    return Number(std::move(name), std::move(objectName), std::move(caption), 0, maximum, 0, defaultValue);
}

// The two values are kept as minimum and maximum, so `first` must be the smaller. With no
// decimals, neighbours such as 1 and 2 leave no other value between them.
InputDescription Choice(std::string name, std::string caption, double first, double second, double defaultValue, std::string meaning)
{
    // A pair of option buttons in the window: no one field carries it.
    InputDescription input = Number(std::move(name), {}, std::move(caption), first, second, 0, defaultValue);
    input.meaning = std::move(meaning);
    return input;
}

InputDescription Age(std::string objectName, std::string caption)
{
    return Count("Age", std::move(objectName), std::move(caption), 999);
}

InputDescription Date(std::string name, std::string objectName, std::string caption, int defaultSerial)
{
    // The limits are day serials, taken from the current tax year when the description is built;
    // the default is not checked against them.
    InputDescription input = Number(std::move(name), std::move(objectName), std::move(caption), CurrentTaxYear().YearStart,
                                    CurrentTaxYear().YearEnd, 0, defaultSerial);
    input.kind = InputKind::Date;
    return input;
}

InputDescription Rate(std::string name, std::string objectName, std::string caption)
{
    // Three decimals admit a rate such as 7.125. StoredRateOf finds the stored field by this
    // input's name, so the name must match an entry of StoredRateInputs exactly.
    InputDescription input = Number(std::move(name), std::move(objectName), std::move(caption), 0, Limits::RateMaximum, 3);
    input.fromSettings = true;
    return input;
}

InputDescription UifLimit(std::string objectName)
{
    // The fixed name is the key that StoredRateInputs pairs with SetupField::UIFLimit.
    // SetupFieldMaximum uses the same upper limit, so a value that read() accepts also fits here.
    InputDescription input = Number("UifMonthlyLimit", std::move(objectName), "UIF monthly limit", 0, Limits::UifLimitMaximum, 0);
    input.fromSettings = true;
    return input;
}

InputDescription Text(std::string name, std::string objectName, std::string caption, int maxLength, std::string meaning)
{
    // The numeric limits have no use for text, so they are 0; maxLength bounds the input instead.
    InputDescription input = Number(std::move(name), std::move(objectName), std::move(caption), 0, 0, 0);
    input.kind = InputKind::Text;
    input.maxLength = maxLength;
    input.meaning = std::move(meaning);
    return input;
}

InputDescription Directive(std::string name, std::string caption, std::string meaning)
{
    // With an empty object name this input can be found by FindInput but not by
    // FindInputByObjectName.
    InputDescription input = Number(std::move(name), {}, std::move(caption), 0, 0, 0);
    input.kind = InputKind::Directive;
    input.meaning = std::move(meaning);
    return input;
}

}  // namespace Described

// The result points into the caller's vector and is valid only while that vector lives unchanged.
// The first match wins.
const InputDescription* FindInput(const std::vector<InputDescription>& inputs, std::string_view name)
{
    for (const InputDescription& input : inputs)
        if (input.name == name)
            return &input;
    return nullptr;
}

const InputDescription* FindInputByObjectName(const std::vector<InputDescription>& inputs, std::string_view objectName)
{
    // Inputs without a window field have an empty object name; the first test keeps an empty
    // search text from matching one of them.
    for (const InputDescription& input : inputs)
        if (!input.objectName.empty() && input.objectName == objectName)
            return &input;
    return nullptr;
}

const OutputDescription* FindShownFigure(const CalculatorDescription& description, std::string_view objectName)
{
    // The list holds pointers, so the vectors are not copied and the returned address stays valid
    // as long as the description. Outputs come first and win over a window figure with the same
    // field.
    for (const std::vector<OutputDescription>* figures : {&description.outputs, &description.windowFigures})
        for (const OutputDescription& figure : *figures) {
            if (!figure.objectName.empty() && figure.objectName == objectName)
                return &figure;
            // One figure may appear in several fields, and each of them leads back to the same
            // description and so to the same decimals.
            for (const std::string& other : figure.alsoShownIn)
                if (other == objectName)
                    return &figure;
        }
    return nullptr;
}

const OutputDescription* FindFigure(const CalculatorDescription& description, std::string_view name)
{
    for (const std::vector<OutputDescription>* figures : {&description.outputs, &description.windowFigures})
        for (const OutputDescription& figure : *figures)
            if (figure.name == name)
                return &figure;
    return nullptr;
}

int OutputDecimals(const CalculatorDescription& description, std::string_view outputName)
{
    if (const OutputDescription* figure = FindFigure(description, outputName))
        return figure->decimals;
    // Throwing instead of falling back to some number of decimals makes a misspelt name show at
    // once, not as a wrongly rounded figure.
    throw std::logic_error(std::string(outputName) + " is not a figure of " + description.name);
}
