// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalculatorRun.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The calculators without their windows, for tavrin-cli and the batch, each from its own folder (its runs beside its
// records), in the calculator list's order.
const std::vector<Calculator>& Calculators();
const Calculator* FindCalculator(std::string_view name);

// The inputs of a call from NAME=VALUE texts: defaults filled in, settings rates left for
// the caller (`missingSettings` lists their indexes). A date is read as dd/mm/yyyy or as
// yyyy-mm-dd. An unknown or repeated name, a value outside its field's limits, or an end date
// before the start date gives a refusal line.
struct ParsedInputs {
    std::vector<double> values;
    std::vector<std::string> texts;  // of the Text inputs, by input index
    std::vector<std::size_t> missingSettings;
    std::string refusal;
};
ParsedInputs ParseInputs(const Calculator& calculator, const std::vector<std::pair<std::string, std::string>>& given);

// The same from texts by input index (nullopt: not given), into `parsed`, whose room is reused
// from row to row of a batch.
void ParseIndexedInputs(const Calculator& calculator, const std::vector<std::optional<std::string_view>>& given, ParsedInputs& parsed);
