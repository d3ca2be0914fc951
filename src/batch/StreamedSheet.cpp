// SPDX-License-Identifier: GPL-3.0-or-later
#include "StreamedSheet.h"

#include "WorkbookLimits.h"

// Turns valued rows with numbers and repeats into single rows: the empty ones owed first, then the
// copies, and only then another read.
bool StreamedSheet::next(std::vector<WorkbookCell>& row)
{
    if (emptyRowsLeft_ == 0 && copiesLeft_ == 0 && !ended_) {
        std::int64_t number = 0;
        std::int64_t copies = 1;
        if (!readValuedRow(valued_, number, copies)) {
            ended_ = true;
        } else if (number + copies - 1 > WorkbookLimits::Rows) {
            message_ = "the sheet has more than " + std::to_string(WorkbookLimits::Rows) + " rows, more than a spreadsheet holds";
            ended_ = true;
        } else {
            // With 2 rows given, a row 5 repeated 3 times owes 2 empty rows and 3 copies, and
            // rowsGiven_ becomes 7.
            emptyRowsLeft_ = number - 1 - rowsGiven_;
            copiesLeft_ = copies;
            rowsGiven_ = number + copies - 1;
        }
    }
    if (emptyRowsLeft_ > 0) {
        --emptyRowsLeft_;
        row.clear();
        return true;
    }
    if (copiesLeft_ > 0) {
        // The last copy is swapped out, not copied.
        if (--copiesLeft_ > 0)
            row = valued_;
        else
            row.swap(valued_);
        return true;
    }
    return false;
}
