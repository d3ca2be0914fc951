// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

// Standard output written straight to its file descriptor, so that a failed write keeps the
// system's reason for the message (a full disk, a closed pipe). The stream goes bad at the
// first failed write.
std::ostream& StandardOutput();

// The errno of the first failed write to StandardOutput(), or 0.
int StandardOutputError();
