// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BatchEngine.h"

#include <iosfwd>
#include <memory>

// RFC 4180 CSV as spreadsheets write it (libcsv): a byte order mark, CRLF, LF or CR line ends,
// quoted cells with the separator, quotes or line breaks. The header line alone decides the
// dialect. A header line or a cell past its limit ends the reading with a message, so that a
// file that is no staff list (/dev/zero, an endless cell) costs bounded time and memory.
std::unique_ptr<RowSource> CsvSource(std::istream& in);

// The longest header line and the longest cell (a kept cell: an input's is limited to
// MaxInputCell) a CSV may have.
constexpr std::size_t MaxHeaderLine = 1 << 20;
constexpr std::size_t MaxCell = 8 << 20;
