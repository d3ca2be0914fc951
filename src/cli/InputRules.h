#pragma once

#include "taxyear/CalculatorDescription.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reads one typed value; a refusal is one line naming the input and what it accepts.
struct Refusal {
    std::string text;
};
std::variant<double, Refusal> ParseInput(const InputDescription& rule, std::string_view text);

// Checks a Text input: nothing when it is acceptable, else the refusal.
std::optional<Refusal> CheckText(const InputDescription& rule, std::string_view text);

// What the input accepts, as the refusal says it.
std::string Accepted(const InputDescription& rule);

// A number as typed: optional sign, digits, optional decimals; nothing else. `decimals` is
// the count of decimals that matter (trailing zeros left out).
bool ParsePlainNumber(std::string_view text, double& value, int& decimals);
