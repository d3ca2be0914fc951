// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescribedField.h"

namespace {

// A caption as a label's text: "&" is shown as itself, not taken as an access key.
QString LabelText(const std::string& caption)
{
    // "Bed & board" becomes "Bed && board", which a label draws with a single "&".
    return QString::fromStdString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

const InputDescription& DescribedInput(const CalculatorDescription& description, const char* name)
{
    // The result is a reference to what FindInput points at, not a copy, so the description has to
    // outlive its use.
    const InputDescription* input = FindInput(description.inputs, name);
    if (!input)
        throw std::logic_error(std::string(name) + " is not an input of " + description.name);
    return *input;
}

QString DescribedCaption(const CalculatorDescription& description, const char* objectName)
{
    // A match by object name wins; the input's own name is tried only when there is none.
    const InputDescription* input = FindInputByObjectName(description.inputs, objectName);
    if (!input)
        input = FindInput(description.inputs, objectName);
    if (!input)
        throw std::logic_error(std::string(objectName) + " is not an input of " + description.name);
    return LabelText(input->caption);
}

const OutputDescription& DescribedFigure(const CalculatorDescription& description, const char* objectName)
{
    // The caption, result and typable figure functions below all look up through here, so a wrong
    // object name throws in each of them.
    const OutputDescription* figure = FindShownFigure(description, objectName);
    if (!figure)
        throw std::logic_error(std::string(objectName) + " shows no figure of " + description.name);
    return *figure;
}

QString DescribedFigureCaption(const CalculatorDescription& description, const char* objectName)
{
    const OutputDescription& figure = DescribedFigure(description, objectName);
    // A label needs a caption, so an empty one throws here, while DescribedTypableFigure falls
    // back to the figure's name.
    if (figure.caption.empty())
        throw std::logic_error(std::string(objectName) + " has no caption in " + description.name);
    return LabelText(figure.caption);
}

ResultField* DescribedResult(const CalculatorDescription& description, const char* objectName)
{
    // The field is made without a parent; the caller has to place it in a window or layout that
    // takes it over.
    auto* field = new ResultField(DescribedFigure(description, objectName).decimals);
    field->setObjectName(QLatin1String(objectName));
    return field;
}

NumberField* DescribedTypableFigure(const CalculatorDescription& description, const char* objectName, double maximum)
{
    const OutputDescription& figure = DescribedFigure(description, objectName);
    auto* field = new NumberField(figure.decimals, 0, maximum);
    // The caption goes in as the description has it, without LabelText's doubled "&".
    field->setCaption(figure.caption.empty() ? figure.name : figure.caption);
    field->setObjectName(QLatin1String(objectName));
    return field;
}
