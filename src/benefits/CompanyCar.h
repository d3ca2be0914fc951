// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SharedRecords.h"

class Working;

// The taxable value of the right of use of an employer's car, as a first car and as a
// second car: reads CarValue, FuelPaidBy, MaintenancePaidBy and MonthsOfUse, writes
// TaxableFirstCar and TaxableSecondCar. Nothing is rounded. Records its steps into `working`
// when given one.
void FBCCCALC(CompanyCarData& data, Working* working = nullptr);
