#pragma once

#include <cmath>

// The rounding words of the calculators. "Rounded down" is towards minus infinity.

// Multiplied by 100, rounded down to a whole number and divided by 100.
inline double FloorToCents(double value)
{
    return std::floor(value * 100.0) / 100.0;
}

// Rounded to the given decimals, a tie going to the even digit (bankers' rounding).
inline double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}
