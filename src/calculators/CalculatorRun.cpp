// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorRun.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr std::size_t WindowOnly = static_cast<std::size_t>(-1);  // a figure no output takes

}  // namespace

std::vector<double> OutputsByName(const CalculatorDescription& description, std::span<const NamedOutput> figures)
{
    const std::vector<OutputDescription>& outputs = description.outputs;
    // Asked for every row of a batch with the same names in the same order: where each goes is
    // remembered, and only checked (each name against the one given in its place before).
    struct Remembered {
        const CalculatorDescription* description = nullptr;
        std::vector<std::string> names;
        std::vector<std::size_t> places;  // each output's index, or WindowOnly
    };
    thread_local Remembered remembered;
    bool known = remembered.description == &description && remembered.names.size() == figures.size();
    for (std::size_t i = 0; known && i < figures.size(); ++i)
        known = remembered.names[i] == figures[i].name;
    if (!known) {
        std::vector<std::string> names;
        std::vector<std::size_t> places;
        std::vector<bool> given(outputs.size());
        for (const NamedOutput& figure : figures) {
            names.emplace_back(figure.name);
            const auto output = std::find_if(outputs.begin(), outputs.end(),
                                             [&](const OutputDescription& o) { return o.name == figure.name; });
            if (output == outputs.end()) {
                if (!FindFigure(description, figure.name))
                    throw std::logic_error(description.name + ": the calculation gives " + std::string(figure.name)
                                           + ", which is no output of its description");
                places.push_back(WindowOnly);
                continue;
            }
            const auto place = static_cast<std::size_t>(output - outputs.begin());
            if (given[place])
                throw std::logic_error(description.name + ": the calculation gives " + output->name + " twice");
            given[place] = true;
            places.push_back(place);
        }
        for (std::size_t i = 0; i < outputs.size(); ++i)
            if (!given[i])
                throw std::logic_error(description.name + ": its description names the output " + outputs[i].name
                                       + ", which the calculation does not give");
        remembered = {&description, std::move(names), std::move(places)};
    }
    std::vector<double> values(outputs.size());
    for (std::size_t i = 0; i < figures.size(); ++i)
        if (remembered.places[i] != WindowOnly)
            values[remembered.places[i]] = figures[i].value;
    return values;
}

std::vector<double> OutputsByName(const CalculatorDescription& description, std::initializer_list<NamedOutput> figures)
{
    return OutputsByName(description, std::span<const NamedOutput>(figures.begin(), figures.size()));
}

std::size_t CalculatorArgs::indexOf(std::string_view name) const
{
    // Asked for every input of every row of a batch, always by the same literal names: the
    // place of a name is remembered by where its text lies, and found by name only once.
    struct Remembered {
        const InputDescription* rules = nullptr;
        const char* name = nullptr;
        std::size_t index = 0;
    };
    thread_local Remembered remembered[128];
    Remembered& slot = remembered[(reinterpret_cast<std::uintptr_t>(name.data()) >> 2) % std::size(remembered)];
    if (slot.rules == rules_.data() && slot.name == name.data() && slot.index < rules_.size() && rules_[slot.index].name == name)
        return slot.index;
    for (std::size_t i = 0; i < rules_.size(); ++i)
        if (rules_[i].name == name) {
            slot = {rules_.data(), name.data(), i};
            return i;
        }
    return rules_.size();  // not reached: every calculator asks only for its own inputs
}

double CalculatorArgs::operator()(std::string_view name) const
{
    const std::size_t index = indexOf(name);
    return index < values_.size() ? values_[index] : 0;
}

std::string CalculatorArgs::text(std::string_view name) const
{
    if (!texts_)
        return {};
    const std::size_t index = indexOf(name);
    return index < texts_->size() ? (*texts_)[index] : std::string();
}
