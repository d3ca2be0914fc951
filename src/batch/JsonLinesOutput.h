// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BatchEngine.h"

#include <iosfwd>
#include <memory>

// JSON Lines: one object a data row, in order, with its kept columns (as texts), its outputs
// (numbers as written; null when nothing was calculated), "Error" (empty when none) and
// "working", the steps as --json gives them for one calculation (empty when nothing was
// calculated). The batch records the working for it (BatchOptions::working).
std::unique_ptr<BatchOutput> JsonLinesOutput(std::ostream& out, bool afrikaans);
