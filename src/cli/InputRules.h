#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One input of a calculator with the limits of the window field it stands for.
enum class InputKind {
    Number,     // minimum to maximum with at most `decimals` decimals
    Date,       // dd/mm/yyyy inside the tax year; held as a day serial
    Directive,  // n or y; held as 0 or 1
    Text,       // a description printed as typed: at most `maxLength` characters, no control characters
};

struct InputRule {
    std::string name;
    InputKind kind = InputKind::Number;
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;
    double defaultValue = 0;
    bool fromSettings = false;  // a rate read from the settings store when not given
    std::string meaning;        // what a choice's values mean, for the help text
    int maxLength = 0;          // Text: the window field's length
};

// Reads one typed value; a refusal is one line naming the input and what it accepts.
struct Refusal {
    std::string text;
};
std::variant<double, Refusal> ParseInput(const InputRule& rule, std::string_view text);

// Checks a Text input: nothing when it is acceptable, else the refusal.
std::optional<Refusal> CheckText(const InputRule& rule, std::string_view text);

// What the input accepts, as the refusal says it.
std::string Accepted(const InputRule& rule);

// A number as typed: optional sign, digits, optional decimals; nothing else. `decimals` is
// the count of decimals that matter (trailing zeros left out).
bool ParsePlainNumber(std::string_view text, double& value, int& decimals);

const InputRule* FindInput(const std::vector<InputRule>& inputs, std::string_view name);
