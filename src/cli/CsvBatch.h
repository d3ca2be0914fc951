#pragma once

#include "Calculators.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// A cell as written: quoted when it holds a comma, a quote or a line break.
std::string CsvCell(std::string_view text);

// Fills the settings rates a call left out (the indexes of ParsedInputs::missingSettings);
// returns a message when the settings cannot be read. Called by one row at a time.
using SettingsFiller = std::function<std::string(std::vector<double>& values, const std::vector<std::size_t>& missing)>;

struct BatchOptions {
    std::vector<std::string> keep;  // columns passed through unchanged: an employee number, a name
    unsigned threads = 1;           // rows calculated at once; the output keeps the input's order
};

// Runs the calculator for every record of `in` (RFC 4180: a header of input names, then one
// employee a record) and writes each record's cells, the outputs at full precision and an
// Error cell. Output row N always answers input record N: a blank or wrong-length record
// gets its Error too. Stops when `out` fails; the caller checks the stream.
enum class BatchResult {
    AllCalculated = 0,
    SomeRowsFailed = 1,  // every other row is still written
    Refused = 2,         // the header or --keep is wrong; nothing written
    Unreadable = 3,      // the input could not be read to its end
};
BatchResult RunBatch(const Calculator& calculator, std::istream& in, std::ostream& out, const SettingsFiller& fillSettings,
                     const BatchOptions& options, std::string& message);
