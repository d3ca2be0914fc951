// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BatchEngine.h"
#include "WorkbookReader.h"

#include <memory>

// A workbook's sheet as a batch's rows, read as a CSV's cells are: a number cell as the decimal
// it holds, a date cell as yyyy-mm-dd (read as a date), a text cell as its text, an empty cell
// as an empty cell; a row shorter than the header gets empty cells to its width. A formula's
// error value, or a cell whose value the reader cannot give, refuses its row, naming the column.
std::unique_ptr<RowSource> WorkbookSource(std::unique_ptr<WorkbookReader> reader);
