// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Calculators.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A cell as written: quoted when it holds the separator, a quote or a line break.
std::string CsvCell(std::string_view text, char separator = ',');

// Fills the settings rates a call left out (the indexes of ParsedInputs::missingSettings);
// returns a message when the settings cannot be read. Called by one row at a time.
using SettingsFiller = std::function<std::string(std::vector<double>& values, const std::vector<std::size_t>& missing)>;

struct BatchOptions {
    std::vector<std::string> keep;  // columns passed through unchanged: an employee number, a name
    unsigned threads = 1;           // rows calculated at once; the output keeps the input's order
};

// How the file writes its cells, decided from its header line: a header with a semicolon and
// no comma is a spreadsheet's file in a decimal-comma locale (1234,56 separated by ';').
struct CsvDialect {
    char separator = ',';
    char decimal = '.';
};

// The columns of a batch's output: the file's columns (an input's index, or NotAnInput for a
// kept column), then the calculator's outputs, then Error.
struct BatchColumns {
    static constexpr std::size_t NotAnInput = static_cast<std::size_t>(-1);
    const Calculator* calculator = nullptr;
    std::vector<std::string> names;  // of the file's columns, as in its header
    std::vector<std::size_t> input;
    CsvDialect dialect;
};

// One answered record, as the calculating thread hands it to the output.
struct BatchRow {
    const std::vector<std::string_view>* cells = nullptr;  // the record's cells, as read (fewer on a short record)
    std::string_view plainCells;                            // the same with the separator after each, when none needs quotes
    const std::vector<double>* outputs = nullptr;           // null when nothing was calculated
    std::string_view error;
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
    virtual void flush() {}  // the rows written so far reach the reader (the input paused)
};

// CSV to a stream, in the input's dialect: the file's cells as read (a kept cell that begins
// with =, +, - or @ gets a leading apostrophe, so a spreadsheet shows it as text, not a
// formula), the outputs as AmountText writes them (with the file's decimal separator), and the
// message in Error.
std::unique_ptr<BatchOutput> CsvOutput(std::ostream& out);

// Runs the calculator for every record of `in` (RFC 4180: a header of input names, then one
// employee a record) and hands each answered record to `output`. Output row N always answers
// input record N: a blank or wrong-length record gets its Error too. Stops when the output
// fails; the caller checks it.
enum class BatchResult {
    AllCalculated = 0,
    SomeRowsFailed = 1,  // every other row is still written
    Refused = 2,         // the header or --keep is wrong; nothing written
    Unreadable = 3,      // the input could not be read to its end
};
BatchResult RunBatch(const Calculator& calculator, std::istream& in, BatchOutput& output, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message);

// The same as CSV to `out`.
BatchResult RunBatch(const Calculator& calculator, std::istream& in, std::ostream& out, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message);
