// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// One figure of a calculation under the name its calculator's description gives it: one of
// its outputs (which tavrin-cli and the batch write) or one of the figures only its window
// shows. A calculator's run gives its figures as a list of these, which its window shows by
// the fields the description names and tavrin-cli puts in the order of the outputs.
struct NamedOutput {
    std::string_view name;
    double value;
};
