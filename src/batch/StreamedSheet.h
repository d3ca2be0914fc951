// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkbookReader.h"

#include <cstdint>

// What the two workbook formats share: a sheet read a valued row at a time. The rows a sheet
// skips or leaves without a value come back empty only when a row with a value follows them,
// so rows past the last used one are never rows, and a run of empty rows costs a count, not
// memory.
class StreamedSheet : public WorkbookReader {
public:
    bool next(std::vector<WorkbookCell>& row) final;
    const std::string& message() const final { return message_; }

protected:
    // The next row with a value into `row` (its cells up to its last with a value), its number
    // (1 for the first row, each past the last one's copies) and how many times it repeats (1 but
    // in an .ods sheet); false at the sheet's end or on a failure, whose reason is then in
    // message_.
    virtual bool readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies) = 0;

    std::string message_;

private:
    std::vector<WorkbookCell> valued_;
    std::int64_t rowsGiven_ = 0;  // the number of the last row handed out
    std::int64_t emptyRowsLeft_ = 0;
    std::int64_t copiesLeft_ = 0;
    bool ended_ = false;
};
