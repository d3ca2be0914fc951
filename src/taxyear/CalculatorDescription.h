// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaxYear.h"

#include <string>
#include <string_view>
#include <vector>

// What a calculator takes and shows, written once beside its calculation: the windows take
// their fields' limits from it, tavrin-cli its input rules, --help and output columns.

enum class InputKind {
    Number,     // minimum to maximum with at most `decimals` decimals
    Date,       // dd/mm/yyyy inside the tax year; held as a day serial
    Directive,  // n or y; held as 0 or 1
    Text,       // a description printed as typed: at most `maxLength` characters, no control characters
};

struct InputDescription {
    std::string name;        // as the command line names it
    std::string objectName;  // the window field's given name; empty where the window has none
    std::string caption;     // the window's label
    InputKind kind = InputKind::Number;
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;
    double defaultValue = 0;
    bool fromSettings = false;  // a rate read from the settings store when not given
    std::string meaning;        // what a choice's values mean, for the help text
    int maxLength = 0;          // Text: the window field's length
};

struct OutputDescription {
    std::string name;
    int decimals = 2;                           // as the window shows it: 0 whole rand, 1 one decimal, 2 cents
    std::string objectName;                     // the window's result field; empty where the window has none
    std::vector<std::string> alsoShownIn = {};  // further fields showing the same figure
    std::string caption = {};                   // the window's label for it, where it has one of its own
};

struct CalculatorDescription {
    std::string name;
    std::string summary;
    std::vector<InputDescription> inputs;
    std::vector<OutputDescription> outputs;
    // Figures the window shows that the command line leaves out: the cost column's copies of
    // inputs, the days of the fixed-cost fraction.
    std::vector<OutputDescription> windowFigures = {};
};

// The limits of the field kinds, where a window's field has none smaller.
namespace Limits {
inline constexpr double WholeRandMaximum = 99999999;
inline constexpr double CentsMaximum = 9999999.99;
inline constexpr double RateMaximum = 100;  // a percentage
inline constexpr double UifLimitMaximum = 999999;
inline constexpr int EmployeeNameLength = 50;  // the name on a printout
}  // namespace Limits

// The field kinds of the windows, with their limits; a window's smaller limit is passed in.
namespace Described {
InputDescription Number(std::string name, std::string objectName, std::string caption, double minimum, double maximum, int decimals,
                        double defaultValue = 0);
InputDescription WholeRand(std::string name, std::string objectName, std::string caption, double maximum = Limits::WholeRandMaximum);
InputDescription Cents(std::string name, std::string objectName, std::string caption, double maximum = Limits::CentsMaximum);
InputDescription Count(std::string name, std::string objectName, std::string caption, double maximum, double defaultValue = 0);
InputDescription Choice(std::string name, std::string caption, double first, double second, double defaultValue, std::string meaning);
InputDescription Age(std::string objectName, std::string caption = "Age");
InputDescription Date(std::string name, std::string objectName, std::string caption, int defaultSerial);
InputDescription Rate(std::string name, std::string objectName, std::string caption);
InputDescription UifLimit(std::string objectName);
InputDescription Text(std::string name, std::string objectName, std::string caption, int maxLength, std::string meaning);
InputDescription Directive(std::string name, std::string caption, std::string meaning);
}  // namespace Described

// An input that fills one amount of a calculator's values struct as typed: the windows and
// tavrin-cli fill the struct from one table of these.
template <typename Values>
struct MemberInput {
    const char* name;
    double Values::*member;
};

const InputDescription* FindInput(const std::vector<InputDescription>& inputs, std::string_view name);
const InputDescription* FindInputByObjectName(const std::vector<InputDescription>& inputs, std::string_view objectName);
// The output or window figure shown in the field of that name.
const OutputDescription* FindShownFigure(const CalculatorDescription& description, std::string_view objectName);
// The decimals the window shows the output of that name with, as its printout prints it.
// The output or window figure of that name; nullptr for a name the description does not have.
const OutputDescription* FindFigure(const CalculatorDescription& description, std::string_view name);
// A name the description does not have is a programming error (std::logic_error).
int OutputDecimals(const CalculatorDescription& description, std::string_view outputName);
