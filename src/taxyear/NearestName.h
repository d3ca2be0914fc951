// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The known name a misspelt one most likely meant: the fewest letters typed wrong, left out,
// added or swapped (case aside), and no more than a third of the name's length (at least one);
// of equals the first. Empty when none comes that near.
std::string NearestName(std::string_view typed, const std::vector<std::string>& known);

// " (did you mean NAME?)" for the nearest name, else `otherwise`.
std::string DidYouMean(std::string_view typed, const std::vector<std::string>& known, const std::string& otherwise);
