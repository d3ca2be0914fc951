// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The bash completion of tavrin-cli, made from the same descriptions as its --help: the
// calculators, the options (CommandLineOptions, with their values: files by their endings,
// folders, words) and each calculator's NAME= inputs.
std::string BashCompletion();
