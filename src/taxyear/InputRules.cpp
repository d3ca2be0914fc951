// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputRules.h"

#include "DaySerial.h"
#include "MoneyRounding.h"
#include "TextCharacters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Turns typed text into a number, or into a refusal that names the input and what it accepts.
// ParseInput picks the check by the rule's kind: numbers go through ReadNumber, which applies the
// decimal and comma rules, and then InRange, while texts go to CheckText. Accepted builds its
// wording from the same InputDescription fields that the checks compare against, so a changed
// limit changes both together. No state is kept between calls.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as typed: optional sign, digits, optional decimals after a '.' or ','; nothing else.
// `decimals` is the count of decimals that matter (trailing zeros left out), `commaDigits` the
// count of digits after a decimal comma (-1 without one).
bool ParsePlainNumber(std::string_view text, double& value, int& decimals, int& commaDigits)
{
    decimals = 0;
    commaDigits = -1;
    // The usual cell of a batch, a whole number of a few digits, is exact as summed here.
    if (!text.empty() && text.size() <= 15 && std::all_of(text.begin(), text.end(), IsDigit)) {
        // Fifteen digits stay below 10^15, which fits the integer and is held exactly by a double.
        // "42" goes 4, then 4 * 10 + 2. A sign or decimal mark sends the text to the slower path
        // below.
        std::int64_t whole = 0;
        for (const char c : text)
            whole = whole * 10 + (c - '0');
        value = static_cast<double>(whole);
        return true;
    }
    std::string number(text);
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '-' || number[i] == '+'))
        ++i;
    const std::size_t digitsStart = i;
    while (i < number.size() && IsDigit(number[i]))
        ++i;
    const std::size_t wholeDigits = i - digitsStart;
    if (i < number.size() && (number[i] == '.' || number[i] == ',')) {
        const bool comma = number[i] == ',';
        // std::from_chars knows only '.' as decimal mark, hence the writable copy of the text.
        number[i] = '.';
        ++i;
        int digits = 0;
        while (i < number.size() && IsDigit(number[i])) {
            // Counts every decimal, while `decimals` moves only on a nonzero one: "12.050" ends
            // with digits 3 and decimals 2, the inner zero included.
            ++digits;
            if (number[i] != '0')
                decimals = digits;  // trailing zeros add no decimals: 12.50 has 1
            ++i;
        }
        // A mark needs a digit on at least one side: "5." and ".5" go on, "." and "-," are
        // refused.
        if (wholeDigits + static_cast<std::size_t>(digits) == 0)
            return false;
        // Unlike `decimals`, this includes trailing zeros: "1,000" gives decimals 0 but
        // commaDigits 3, which is how ReadNumber can still spot a possible thousands separator.
        if (comma)
            commaDigits = digits;
    } else if (wholeDigits == 0) {
        return false;
    }
    // Anything left over, such as a space, an exponent or a second mark, refuses the whole text.
    if (i != number.size())
        return false;
    // std::from_chars takes a leading '-' but not a '+', so the plus is skipped. At least one
    // digit was found by now, so front() has a character to read.
    const char* first = number.data() + (number.front() == '+' ? 1 : 0);
    const char* last = number.data() + number.size();
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

}  // namespace

// Drops the comma count, so a caller of this overload gets 1 for "1,000" without any sign of the
// ambiguity.
bool ParsePlainNumber(std::string_view text, double& value, int& decimals)
{
    int commaDigits = -1;
    return ParsePlainNumber(text, value, decimals, commaDigits);
}

std::string Accepted(const InputDescription& rule)
{
    switch (rule.kind) {
    case InputKind::Date:
        return "a date dd/mm/yyyy from " + FormatDaySerial(static_cast<int>(rule.minimum)) + " to "
               + FormatDaySerial(static_cast<int>(rule.maximum));
    case InputKind::Directive: return "n or y";
    case InputKind::Text:
        return "a text of at most " + std::to_string(rule.maxLength) + " characters, no control or text-direction characters";
    case InputKind::Number: break;
    }
    const std::string range = "from " + FixedText(rule.minimum, rule.decimals) + " to " + FixedText(rule.maximum, rule.decimals);
    if (rule.decimals == 0) {
        // A whole-number range of just two values is listed: 0 to 1 reads "0 or 1".
        if (rule.maximum - rule.minimum == 1)
            return FixedText(rule.minimum, 0) + " or " + FixedText(rule.maximum, 0);
        return "a whole number " + range;
    }
    return "a number " + range + " with at most " + std::to_string(rule.decimals) + " decimals";
}

std::string RefusalText(std::string_view label, const InputDescription& rule, std::string_view typed)
{
    return std::string(label) + ": " + Accepted(rule) + ", not \"" + std::string(typed) + "\"";
}

std::string FieldName(std::string_view caption)
{
    // What follows a colon is a note ("Taxpayer's name :(max50Chrs.").
    caption = caption.substr(0, caption.find(':'));
    std::string name;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&&" shows one ampersand; a single one before a letter marks the access key.
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != ' ') {
            if (caption[i + 1] == '&')
                name += caption[++i];
            continue;
        }
        name += caption[i];
    }
    const auto trim = [&name] {
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        name.erase(0, std::min(name.find_first_not_of(' '), name.size()));
    };
    trim();
    // The first trim lets a padded "Salary  R " end in " R"; the second removes the space left
    // once the unit is cut. The size test keeps a name that is nothing but " R" from being emptied
    // here.
    if (name.size() > 2 && name.compare(name.size() - 2, 2, " R") == 0)
        name.erase(name.size() - 2);
    trim();
    return name;
}

std::optional<double> ReadNumber(const InputDescription& rule, std::string_view text)
{
    double value = 0;
    int decimals = 0;
    int commaDigits = -1;
    if (!ParsePlainNumber(text, value, decimals, commaDigits) || decimals > rule.decimals)
        return std::nullopt;
    // Catches what the decimals test lets through: with two decimals allowed, "1,500" counts one
    // decimal yet could mean 1500. "1,50" passes as 1.5.
    if (commaDigits == 3 && rule.decimals < 3)
        return std::nullopt;
    return value;
}

bool InRange(const InputDescription& rule, double value)
{
    return value >= rule.minimum && value <= rule.maximum;
}

// Success is the double alternative: a date gives its day serial, a directive 0 for n and 1 for y.
// An accepted text gives 0.0, which says nothing of its content, so the caller must keep the text
// itself.
std::variant<double, Refusal> ParseInput(const InputDescription& rule, std::string_view text)
{
    const auto refuse = [&] { return Refusal{RefusalText(rule.name, rule, text)}; };
    switch (rule.kind) {
    case InputKind::Date: {
        const std::optional<int> serial = ParseDaySerial(text);
        if (!serial || *serial < rule.minimum || *serial > rule.maximum)
            return refuse();
        return static_cast<double>(*serial);
    }
    case InputKind::Directive:
        if (text == "n" || text == "N")
            return 0.0;
        if (text == "y" || text == "Y")
            return 1.0;
        return refuse();
    case InputKind::Text:
        if (std::optional<Refusal> refusal = CheckText(rule, text))
            return *refusal;
        return 0.0;
    case InputKind::Number: break;
    }
    const std::optional<double> value = ReadNumber(rule, text);
    if (!value || !InRange(rule, *value))
        return refuse();
    return *value;
}

std::optional<Refusal> CheckText(std::string_view label, const InputDescription& rule, std::string_view text)
{
    if (std::optional<std::string> why = RefusedCharacters(text))
        return Refusal{std::string(label) + ": " + Accepted(rule) + "; " + *why};
    // Characters, not bytes: a UTF-8 name of 50 letters fits a field of 50.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
    // A text of exactly maxLength characters passes. The refusal gives the count instead of
    // repeating the long text.
    if (characters > rule.maxLength)
        return Refusal{std::string(label) + ": " + Accepted(rule) + ", not " + std::to_string(characters)};
    return std::nullopt;
}

std::optional<Refusal> CheckText(const InputDescription& rule, std::string_view text)
{
    return CheckText(rule.name, rule, text);
}
