// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextCharacters.h"

namespace {

// One UTF-8 sequence at `at`: its code point and length. A byte that starts no whole
// sequence reads as itself, so a stray continuation byte (0x80 to 0x9f) counts as a control.
char32_t NextCodePoint(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
    length = 1;
    if (extra == 0 || at + extra >= text.size())
        return lead;
    char32_t code = lead & (0x3f >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        if ((byte(at + k) & 0xc0) != 0x80)
            return lead;
        code = (code << 6) | (byte(at + k) & 0x3f);
    }
    length = extra + 1;
    return code;
}

}  // namespace

std::optional<std::string> RefusedCharacters(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const char32_t c = NextCodePoint(text, i, length);
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
            return "it holds a control character";
        if ((c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069))
            return "it holds a character that changes the direction of the text";
        i += length;
    }
    return std::nullopt;
}
