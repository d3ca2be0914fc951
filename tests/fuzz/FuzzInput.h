// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/Calculators.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The harnesses' first byte picks the calculator, so that every calculator's inputs are
// reached without the fuzzer having to guess its name.
inline const Calculator& PickCalculator(const std::uint8_t*& data, std::size_t& size)
{
    const std::vector<Calculator>& calculators = Calculators();
    const std::size_t index = size == 0 ? 0 : data[0] % calculators.size();
    if (size > 0) {
        ++data;
        --size;
    }
    return calculators[index];
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}
