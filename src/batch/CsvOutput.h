// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BatchEngine.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// A cell as written: quoted when it holds the separator, a quote or a line break.
std::string CsvCell(std::string_view text, char separator = ',');

// Whether a spreadsheet would read the cell as a formula: it begins with =, +, - or @.
bool LooksLikeFormula(std::string_view cell);

// CSV to a stream in the output's dialect (its separator, decimal mark, byte order mark and
// line ends): the file's cells as read, the outputs as written (the window's decimals, or
// --exact's six), and the message in Error. An echoed cell that begins with =, +, - or @ gets
// a leading apostrophe, so a spreadsheet shows it as text, not a formula (a number of a number
// input, -5, stays a number); with a decimal mark asked for, an input's number takes it too.
std::unique_ptr<BatchOutput> CsvOutput(std::ostream& out);
