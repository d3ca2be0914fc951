// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"

class Working;
struct TaxYear;

// The taxable value of the right of use of an employer's car, as a first car and as a
// second car, at the rates of `year`: reads CarValue, FuelPaidBy, MaintenancePaidBy and
// MonthsOfUse, writes TaxableFirstCar and TaxableSecondCar. Nothing is rounded. Records its
// steps into `working` when given one.
void FBCCCALC(const TaxYear& year, CompanyCarData& data, Working* working = nullptr);
