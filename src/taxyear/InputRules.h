// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CalculatorDescription.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What a typed value reads as, one rule for the windows' entry fields and tavrin-cli: both
// take the same texts and refuse the rest with the same words.

// A refusal is one line naming the input and what it accepts.
struct Refusal {
    std::string text;
};
std::variant<double, Refusal> ParseInput(const InputDescription& rule, std::string_view text);

// What the input accepts, as a refusal says it.
std::string Accepted(const InputDescription& rule);

// The refusal of `typed` for an input called `label` (its name on the command line, its
// caption in a window).
std::string RefusalText(std::string_view label, const InputDescription& rule, std::string_view typed);

// A caption as a message names its field: no padding, no note after a colon, no trailing "R"
// unit, no access-key "&".
std::string FieldName(std::string_view caption);

// The number a Number input reads from the text, its range not yet checked: an optional sign,
// digits and one decimal mark, with no more decimals than the input takes (trailing zeros
// add none: 10000.00 is a whole number). The decimal mark is '.' or the comma of South African
// writing, but a comma followed by exactly three digits may be a thousands separator ("1,000")
// and is read only where the input takes three decimals. Nothing else: no spaces, no exponent.
std::optional<double> ReadNumber(const InputDescription& rule, std::string_view text);

// A number as typed (optional sign, digits, decimals after a '.' or ','), whatever a field
// takes; `decimals` is the count of decimals that matter (trailing zeros left out).
bool ParsePlainNumber(std::string_view text, double& value, int& decimals);

// True when the value lies within the input's minimum and maximum.
bool InRange(const InputDescription& rule, double value);

// Checks a Text input: nothing when it is acceptable, else the refusal. Its characters are
// those RefusedCharacters (TextCharacters.h) lets through.
std::optional<Refusal> CheckText(const InputDescription& rule, std::string_view text);
std::optional<Refusal> CheckText(std::string_view label, const InputDescription& rule, std::string_view text);
