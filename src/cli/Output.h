#pragma once

#include "Calculators.h"

#include <string>

// A readable table of the outputs, each figure as its window shows it.
std::string FormatTable(const Calculator& calculator, const CalculatorOutcome& outcome);

// One JSON object of the outputs, every number the shortest text that reads back as the
// same double.
std::string FormatJson(const Calculator& calculator, const CalculatorOutcome& outcome);
