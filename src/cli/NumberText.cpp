#include "NumberText.h"

#include "taxyear/MoneyRounding.h"

#include <charconv>
#include <cstdio>

std::string ShortestText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FixedText(double value, int decimals)
{
    if (value == 0)
        value = 0;  // no "-0.00"
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, RoundedHalfUp(value, decimals));
    std::string text(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1);  // a tiny negative rounds to "0.00", not "-0.00"
    return text;
}
