// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taxyear/Working.h"
#include "taxyear/WorkingText.h"

#include <string>
#include <string_view>

// A text as a JSON string: quotes, backslashes and control characters escaped, a byte that is
// not part of a UTF-8 character read as Latin-1.
std::string JsonString(std::string_view text);

// The working as a JSON array of {"section", "step", "rule", "amount"} objects (a result step
// also names its "output"), every amount at full precision.
std::string FormatWorkingJson(const Working& working, bool afrikaans);
