#pragma once

#include "Calculators.h"

#include <string>

// A readable table of the outputs, each figure as its window shows it.
std::string FormatTable(const Calculator& calculator, const CalculatorOutcome& outcome);

// One JSON object of the outputs, every number as AmountText writes it.
std::string FormatJson(const Calculator& calculator, const CalculatorOutcome& outcome);
