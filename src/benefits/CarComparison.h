// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"

class Working;
struct TaxYear;

// Yearly tax payable on an annual taxable amount: income tax less the primary rebate, never
// below 0. No age rebate and no medical credit. A negative amount gives 0.
double CalcTaxAfterRebate(const TaxYear& year, double taxable);

// The car comparison window's own figures, kept unrounded.
struct ComparisonFigures {
    double PresentTax = 0;
    double TaxableFirstCar = 0;
    double TaxableSecondCar = 0;
    double TaxFirstCar = 0;
    double TaxSecondCar = 0;
    double TaxWithAllowance = 0;
};

// The tax with a company car beside the tax with a travel allowance (slot 3 of the store).
// With no taxable income nothing is computed and false is returned. The actual-cost case
// clears slot 3's vehicle value in the store before it runs. Records its steps into `working`
// when given one.
bool CalcCarComparison(const TaxYear& year, const ComparisonData& data, TravelStore& store, ComparisonFigures& figures, Working* working = nullptr);
