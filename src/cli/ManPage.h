// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The manual pages (roff, section 1) of tavrin-cli and the desktop program, made from the
// same descriptions as their --help, so the two cannot tell different stories.
std::string CliManPage(const std::string& version);
std::string DesktopManPage(const std::string& version);
