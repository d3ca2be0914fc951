#pragma once

#include "Calculators.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// One line of comma-separated cells; a cell may be quoted ("a, b" or "say ""x"""). Returns
// false for an unterminated quote.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& cells);

// A cell as written: quoted when it holds a comma, a quote or a line break.
std::string CsvCell(std::string_view text);

// Fills the settings rates a call left out (the indexes of ParsedInputs::missingSettings);
// returns a message when the settings cannot be read.
using SettingsFiller = std::function<std::string(std::vector<double>& values, const std::vector<std::size_t>& missing)>;

// Runs the calculator for every row of `in` (a header of input names, then one employee a
// row) and writes each row's input cells, outputs at full precision and an Error cell.
enum class BatchResult {
    AllCalculated = 0,
    SomeRowsFailed = 1,  // every other row is still written
    Refused = 2,         // the header names something that is not an input; nothing written
};
BatchResult RunBatch(const Calculator& calculator, std::istream& in, std::ostream& out, const SettingsFiller& fillSettings,
                     std::string& refusal);
