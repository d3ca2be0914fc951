#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string ShortestText(double value)
{
    char buffer[32];
    return std::string(buffer, WriteShortest(buffer, value));
}

char* WriteShortest(char* at, double value)
{
    // A value that is exactly what its whole cents read back as: those digits, trailing zeros
    // left out, are the shortest text. (Below 1e12 doubles lie far closer together than a cent,
    // so no shorter decimal reads back as the same value.) Like std::to_chars, the exponent
    // form is taken where it is shorter (1e+05).
    if (std::fabs(value) < 1e12 && !(value == 0 && std::signbit(value))) {
        const long long cents = std::llround(value * 100);
        if (static_cast<double>(cents) / 100 == value) {
            char* const start = at;
            const long long whole = cents / 100;
            const long long part = cents < 0 ? -(cents % 100) : cents % 100;
            if (cents < 0 && whole == 0)
                *at++ = '-';
            at = std::to_chars(at, at + 24, whole).ptr;
            if (part != 0) {
                *at++ = '.';
                *at++ = static_cast<char>('0' + part / 10);
                if (part % 10 != 0)
                    *at++ = static_cast<char>('0' + part % 10);
            }
            long long digits = cents < 0 ? -cents : cents;
            while (digits != 0 && digits % 10 == 0)
                digits /= 10;
            int significant = 0;
            for (; digits != 0; digits /= 10)
                ++significant;
            const long exponentForm = (cents < 0 ? 1 : 0) + significant + (significant > 1 ? 1 : 0) + 4;
            if (cents == 0 || at - start <= exponentForm)
                return at;
            at = start;
        }
    }
    return std::to_chars(at, at + 32, value).ptr;
}
