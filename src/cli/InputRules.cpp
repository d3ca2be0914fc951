/*
 * Turns typed text into a double under an input's rule, or into a one-line refusal. ParseInput
 * picks the check by the rule's kind: dates become day serials, n and y become 0 and 1, numbers go
 * through ParsePlainNumber, and texts through CheckText. Both checkers build their refusals from
 * Accepted, so the wording follows the limits being enforced. No state is kept between calls.
 */
#include "InputRules.h"

#include "NumberText.h"
#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>

bool ParsePlainNumber(std::string_view text, double& value, int& decimals)
{
    // The usual cell of a batch, a whole number of a few digits, is exact as summed here.
    if (!text.empty() && text.size() <= 15
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t whole = 0;
        for (const char c : text)
            whole = whole * 10 + (c - '0');
        // At most 15 digits stay below 2^53, so the conversion to double is exact and the sum
        // cannot overflow.
        value = static_cast<double>(whole);
        decimals = 0;
        return true;
    }
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const std::size_t wholeDigits = i - digitsStart;
    decimals = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++digits;
            if (text[i] != '0')
                decimals = digits;  // trailing zeros add no decimals: 12.50 has 1
            ++i;
        }
        // One digit on either side is enough: "5." and ".5" pass, "." and "-." do not.
        if (wholeDigits + static_cast<std::size_t>(digits) == 0)
            return false;
    } else if (wholeDigits == 0) {
        return false;
    }
    if (i != text.size())
        return false;
    std::string_view number = text;
    // from_chars takes a leading minus but no plus. The text holds at least one digit here, so
    // front() is valid.
    if (number.front() == '+')
        number.remove_prefix(1);
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc() && result.ptr == number.data() + number.size() && std::isfinite(value);
}

std::string Accepted(const InputDescription& rule)
{
    switch (rule.kind) {
    case InputKind::Date:
        return "a date dd/mm/yyyy from " + FormatDaySerial(TaxYear::YearStart) + " to " + FormatDaySerial(TaxYear::YearEnd);
    case InputKind::Directive:
        return "n or y";
    case InputKind::Text:
        return "a text of at most " + std::to_string(rule.maxLength) + " characters, no control characters";
    case InputKind::Number:
        break;
    }
    const std::string range = "from " + FixedText(rule.minimum, rule.decimals) + " to " + FixedText(rule.maximum, rule.decimals);
    if (rule.decimals == 0) {
        // A range of two whole numbers reads as a choice: 0 to 1 gives "0 or 1".
        if (rule.maximum - rule.minimum == 1)
            return FixedText(rule.minimum, 0) + " or " + FixedText(rule.maximum, 0);
        return "a whole number " + range;
    }
    return "a number " + range + " with at most " + std::to_string(rule.decimals) + " decimals";
}

std::variant<double, Refusal> ParseInput(const InputDescription& rule, std::string_view text)
{
    const auto refuse = [&] { return Refusal{rule.name + ": " + Accepted(rule) + ", not \"" + std::string(text) + "\""}; };
    switch (rule.kind) {
    case InputKind::Date: {
        const std::optional<int> serial = ParseDaySerial(text);
        if (!serial || *serial < TaxYear::YearStart || *serial > TaxYear::YearEnd)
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
        // An accepted text has no numeric value, so 0.0 only signals success; the caller keeps the
        // text itself.
        if (std::optional<Refusal> refusal = CheckText(rule, text))
            return *refusal;
        return 0.0;
    case InputKind::Number:
        break;
    }
    double value = 0;
    int decimals = 0;
    // Both limits are inclusive. Decimals are checked as typed, not rounded: with one allowed,
    // 12.50 passes and 12.55 is refused.
    if (!ParsePlainNumber(text, value, decimals) || decimals > rule.decimals || value < rule.minimum || value > rule.maximum)
        return refuse();
    return value;
}

std::optional<Refusal> CheckText(const InputDescription& rule, std::string_view text)
{
    // Characters, not bytes: a UTF-8 name of 50 letters fits a field of 50.
    int characters = 0;
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return Refusal{rule.name + ": " + Accepted(rule) + "; it holds a control character"};
        // Continuation bytes (10xxxxxx) are skipped, so the two bytes of "é", C3 A9, count once.
        if ((byte & 0xc0) != 0x80)
            ++characters;
    }
    if (characters > rule.maxLength)
        return Refusal{rule.name + ": " + Accepted(rule) + ", not " + std::to_string(characters)};
    return std::nullopt;
}
