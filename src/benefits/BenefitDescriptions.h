// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taxyear/CalculatorDescription.h"

// The vehicle and housing calculators: the travel allowance, the car comparison, the company
// car and the company house.
const CalculatorDescription& TravelDescription();
const CalculatorDescription& CarComparisonDescription();
const CalculatorDescription& CompanyCarDescription();
const CalculatorDescription& CompanyHouseDescription();
