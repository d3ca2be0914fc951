// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why a UTF-8 text may not be stored as a name or description: it holds a control character
// (a tab, a line break, any other C0 or C1 character) or one that changes the direction of
// the text around it (the embeddings, overrides and isolates U+202A-U+202E, U+2066-U+2069),
// which would make a printed name read differently from what was typed. Nothing when it may.
std::optional<std::string> RefusedCharacters(std::string_view text);
