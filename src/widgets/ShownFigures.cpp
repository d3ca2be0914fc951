// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownFigures.h"

#include "NumberField.h"

#include <stdexcept>
#include <string>

// Matches figures to fields by name: figure to description, description to object names, object
// name to the window's widget. A break in that chain throws, though fields set before it keep
// their new values.
void ShowFigures(QWidget* window, const CalculatorDescription& description, std::span<const NamedOutput> figures,
                 const std::function<bool(std::string_view objectName)>& shows, const std::function<void(NumberField*, double)>& show)
{
    for (const NamedOutput& figure : figures) {
        const OutputDescription* described = FindFigure(description, figure.name);
        if (!described)
            throw std::logic_error(description.name + ": the calculation gives " + std::string(figure.name)
                                   + ", which is no figure of its description");
        // The result field comes first, then the others; with neither named, the figure is passed
        // over.
        std::vector<std::string_view> fields;
        if (!described->objectName.empty())
            fields.push_back(described->objectName);
        fields.insert(fields.end(), described->alsoShownIn.begin(), described->alsoShownIn.end());
        for (std::string_view objectName : fields) {
            // Asked before the field is looked up, so a field that `shows` turns down may be
            // absent from the window without an exception.
            if (shows && !shows(objectName))
                continue;
            auto* field = window->findChild<NumberField*>(QString::fromUtf8(objectName.data(), static_cast<qsizetype>(objectName.size())));
            if (!field)
                throw std::logic_error(description.name + ": its window has no field " + std::string(objectName) + " for " + described->name);
            if (show)
                show(field, figure.value);
            else
                field->setValue(figure.value);
        }
    }
}
