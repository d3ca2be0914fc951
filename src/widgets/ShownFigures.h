// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taxyear/CalculatorDescription.h"
#include "taxyear/NamedOutput.h"

#include <functional>
#include <span>
#include <string_view>

class NumberField;
class QWidget;

// Shows each figure of a calculation in the fields of `window` its description names for it
// (its result field and the others that show it too); a figure the window has no field for
// is left out. `show`, where given, sets each field (a window that must tell its own setting
// of a field from the user's typing); `shows`, where given, picks the fields to fill by their
// given names. A field the description names that the window lacks is a programming error
// (std::logic_error), met by the window's first calculation.
void ShowFigures(QWidget* window, const CalculatorDescription& description, std::span<const NamedOutput> figures,
                 const std::function<bool(std::string_view objectName)>& shows = {}, const std::function<void(NumberField*, double)>& show = {});
