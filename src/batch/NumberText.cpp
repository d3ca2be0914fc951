// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

std::string AmountText(double value)
{
    char buffer[40];
    return std::string(buffer, WriteAmount(buffer, value));
}

namespace {

// The nearest whole number of millionths, a half going away from zero, decided on the decimal
// value: a fraction within a few units in the last place of a half counts as the half, so
// 32851.9215075, held as 32851.921507499996, rounds up. (The allowance stays a quarter of a
// millionth at most, far wider than the noise of the few operations behind a figure.)
double Millionths(double value)
{
    const double scaled = std::fabs(value) * 1e6;
    const double allowance = std::min(0.25, std::max(1e-9, 4e-15 * scaled));
    double whole = std::floor(scaled);
    if (scaled - whole >= 0.5 - allowance)
        whole += 1;
    return std::copysign(whole, value);
}

}  // namespace

double AmountValue(double value)
{
    return std::fabs(value) < 9e9 ? Millionths(value) / 1e6 : value;
}

char* WriteAmount(char* at, double value)
{
    constexpr int Decimals = 6;
    constexpr unsigned long long Scale = 1000000;
    // Below 9e9 the millionths are an exact whole number (under 2^53): their digits are
    // written straight, the usual case of a batch.
    if (std::fabs(value) < 9e9) {
        const double millionths = Millionths(value);
        const unsigned long long magnitude = static_cast<unsigned long long>(std::fabs(millionths));
        if (millionths < 0)
            *at++ = '-';
        at = std::to_chars(at, at + 24, magnitude / Scale).ptr;
        unsigned long long part = magnitude % Scale;
        if (part != 0) {
            *at++ = '.';
            int digits = Decimals;
            while (part % 10 == 0) {
                part /= 10;
                --digits;
            }
            for (int i = digits - 1; i >= 0; --i, part /= 10)
                at[i] = static_cast<char>('0' + part % 10);
            at += digits;
        }
        return at;
    }
    // Larger amounts: a double holds fewer decimals there than noise would show in.
    if (std::isfinite(value) && std::fabs(value) < 1e15) {
        char* const end = std::to_chars(at, at + 40, value, std::chars_format::fixed, Decimals).ptr;
        char* last = end;
        while (last[-1] == '0')
            --last;
        return last[-1] == '.' ? last - 1 : last;
    }
    return std::to_chars(at, at + 40, value).ptr;
}

namespace {

long long PowerOfTen(int decimals)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return scale;
}

}  // namespace

long long FigureUnits(double value, int decimals)
{
    return std::llround(value * static_cast<double>(PowerOfTen(decimals)));
}

char* WriteFixed(char* at, double value, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return std::to_chars(at, at + 40, value).ptr;
    const long long units = FigureUnits(value, decimals);
    const long long scale = PowerOfTen(decimals);
    const unsigned long long magnitude = static_cast<unsigned long long>(units < 0 ? -units : units);
    if (units < 0)
        *at++ = '-';
    at = std::to_chars(at, at + 24, magnitude / static_cast<unsigned long long>(scale)).ptr;
    if (decimals > 0) {
        *at++ = '.';
        unsigned long long part = magnitude % static_cast<unsigned long long>(scale);
        for (int i = decimals - 1; i >= 0; --i, part /= 10)
            at[i] = static_cast<char>('0' + part % 10);
        at += decimals;
    }
    return at;
}
