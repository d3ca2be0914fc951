// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Working.h"

#include <string>

// The working as plain text: one step a line under its section, the rules and amounts in
// aligned columns, the same under any locale.
std::string FormatWorkingText(const Working& working, bool afrikaans);
