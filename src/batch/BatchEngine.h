// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Calculators.h"
#include "RecordBlock.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The batch: a staff file's rows (CSV or a workbook, through a RowSource) run through the
// calculator on every core, each answered row handed in the input's order to the outputs
// (CSV, a workbook, JSON Lines, the totals, the printouts). tavrin-cli's --batch and the
// desktop's payroll run are its callers.

// Fills the settings rates a call left out (the indexes of ParsedInputs::missingSettings);
// returns a message when the settings cannot be read. Called by one row at a time.
using SettingsFiller = std::function<std::string(std::vector<double>& values, const std::vector<std::size_t>& missing)>;

struct BatchOptions {
    std::vector<std::string> keep;  // columns passed through unchanged: an employee number, a name
    unsigned threads = 1;           // rows calculated at once; the output keeps the input's order
    bool exact = false;             // the figures unrounded (6 decimals), not as the window shows them
    bool working = false;           // each row's working recorded, for the outputs that write it
    bool printout = false;          // each row's printout maker kept for the outputs (the pack)
    std::string nameColumn;         // a kept column holding each printout's name, checked as --name is
    std::optional<char> decimal;    // the output's decimal mark ('.' or ','), whatever the input's
    bool bom = false;               // the CSV output begins with a byte order mark
    bool crlf = false;              // the CSV output's lines end in CR LF
};

// The columns of a batch's output: the file's columns (an input's index, or NotAnInput for a
// kept column), then the calculator's outputs, then Error.
struct BatchColumns {
    static constexpr std::size_t NotAnInput = static_cast<std::size_t>(-1);
    const Calculator* calculator = nullptr;
    std::vector<std::string> names;  // of the file's columns, as in its header
    std::vector<std::size_t> input;
    CsvDialect dialect;         // the input's
    CsvDialect output;          // the CSV output's
    bool decimalAsked = false;  // the output's decimal mark was asked for: echoed amounts take it too
    bool exact = false;
};

// One answered row, as the calculating thread hands it to the outputs.
struct BatchRow {
    std::size_t number = 0;                                // the data row, from 1
    const std::vector<std::string_view>* cells = nullptr;  // the row's cells, as read (fewer on a short record)
    std::string_view plainCells;                           // the same with the separator after each, when none needs quotes
    const std::vector<double>* outputs = nullptr;          // the figures as written; null when nothing was calculated
    std::string_view error;
    const Working* working = nullptr;         // with BatchOptions::working
    const PrintoutMaker* printout = nullptr;  // with BatchOptions::printout, when calculated
};

// Where a batch's rows go. encode runs on the calculating threads (it reads nothing that write
// changes); write gets the encoded rows in the input's order, on one thread.
class BatchOutput {
public:
    virtual ~BatchOutput() = default;
    virtual void begin(const BatchColumns& columns) = 0;
    virtual void encode(const BatchRow& row, std::string& text) const = 0;
    virtual void write(std::string_view text) = 0;
    virtual bool good() const = 0;  // the batch stops when it is not
    virtual void flush() {}         // the rows written so far reach the reader (the input paused)
};

// Where the rows come from: a CSV, a workbook's sheet. The first record is the header.
class RowSource {
public:
    enum class Read { More, Paused, End, Failed };
    virtual ~RowSource() = default;
    // Adds records to the block until it holds `records`, the input pauses (a writer waits for
    // answers) or ends; Failed with message() when it cannot be read on.
    virtual Read read(RecordBlock& block, std::size_t records) = 0;
    // Goes on in `next` (an empty block), the present block's records left as they are.
    virtual void continueIn(RecordBlock& next) = 0;
    virtual CsvDialect dialect() const = 0;
    // Which columns are kept (their cells are not limited to an input's length).
    virtual void setKeptColumns(std::vector<bool> kept) = 0;
    virtual const std::string& message() const = 0;
    // A refusal of the header rather than a failure to read (exit status 2, not 1).
    virtual bool headerRefused() const { return false; }
    // How a message names the file: "the CSV", "the sheet".
    virtual std::string_view fileWord() const = 0;
};

// Runs the calculator for every record of the source (a header of input names, then one
// employee a record) and hands each answered record to every output. Output row N always
// answers data row N: a blank or wrong-length record gets its Error too. Stops when an output
// fails; the caller checks it.
enum class BatchResult {
    AllCalculated = 0,
    SomeRowsFailed = 1,  // every other row is still written
    Refused = 2,         // the header or --keep is wrong; nothing written
    Unreadable = 3,      // the input could not be read to its end
};
BatchResult RunBatch(const Calculator& calculator, RowSource& source, std::span<BatchOutput* const> outputs,
                     const SettingsFiller& fillSettings, const BatchOptions& options, std::string& message);
