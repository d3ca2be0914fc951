#pragma once

#include "taxyear/CalculatorDescription.h"

// The annual, monthly, weekly and daily calculators: their inputs with the fields' given
// names and limits, and the figures their windows show.
const CalculatorDescription& AnnualDescription();
const CalculatorDescription& MonthlyDescription();
const CalculatorDescription& WeeklyDescription();
const CalculatorDescription& DailyDescription();
