// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoneyRounding.h"

#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

// Binary noise of a few operations on amounts of this program stays far below this share of
// the scaled value (or, near 0, this many units of the last decimal); a decimal a person writes
// down is never that close to a boundary unless it lies on it. Even at a billion rand in cents
// the tolerance stays a hundredth of a cent.
constexpr double RelativeTolerance = 1e-13;
constexpr double AbsoluteTolerance = 1e-9;

// Powers of ten to 10^15 are exact doubles: a table gives the same values as pow, sooner.
constexpr double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double Scale(int decimals)
{
    if (decimals >= 0 && decimals < static_cast<int>(std::size(PowersOfTen)))
        return PowersOfTen[decimals];
    return std::pow(10.0, decimals);
}

bool Near(double scaled, double boundary)
{
    return std::fabs(scaled - boundary) <= std::fmax(AbsoluteTolerance, RelativeTolerance * std::fabs(scaled));
}

// The whole number of scaled units that the value lies on or just above, within the tolerance.
double WholeAtOrBelow(double scaled)
{
    const double nearest = std::nearbyint(scaled);
    return Near(scaled, nearest) ? nearest : std::floor(scaled);
}

}  // namespace

double RoundedDown(double value, int decimals)
{
    const double scale = Scale(decimals);
    return WholeAtOrBelow(value * scale) / scale;
}

double RoundedHalfUp(double value, int decimals)
{
    const double scale = Scale(decimals);
    const double scaled = std::fabs(value) * scale;
    const double below = WholeAtOrBelow(scaled);
    const double rounded = Near(scaled, below + 0.5) || scaled - below > 0.5 ? below + 1 : below;
    return rounded == 0 ? 0.0 : std::copysign(rounded / scale, value);
}

double RoundedHalfEven(double value, int decimals)
{
    const double scale = Scale(decimals);
    const double scaled = std::fabs(value) * scale;
    const double below = WholeAtOrBelow(scaled);
    double rounded = below;
    if (Near(scaled, below + 0.5))
        rounded = std::fmod(below, 2.0) == 0 ? below : below + 1;
    else if (scaled - below > 0.5)
        rounded = below + 1;
    return rounded == 0 ? 0.0 : std::copysign(rounded / scale, value);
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
