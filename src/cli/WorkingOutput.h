// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taxyear/Working.h"
#include "taxyear/WorkingText.h"

#include <string>

// The working as a JSON array of {"section", "step", "rule", "amount"} objects (a result step
// also names its "output"), every amount at full precision.
std::string FormatWorkingJson(const Working& working, bool afrikaans);
