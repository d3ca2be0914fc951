#pragma once

#include "SalaryPackageValues.h"
#include "taxyear/CalculatorDescription.h"

// The four salary package calculators: the gross-up (a net amount into the salary that pays
// it) and the forward calculation (a package into its deductions), monthly or annual.
const CalculatorDescription& SalaryPackageDescription(bool grossUp, PackagePeriod period);
