#pragma once

#include "SharedRecords.h"

// The taxable value of the right of use of an employer's car, as a first car and as a
// second car: reads CarValue, FuelPaidBy, MaintenancePaidBy and MonthsOfUse, writes
// TaxableFirstCar and TaxableSecondCar. Nothing is rounded.
void FBCCCALC(CompanyCarData& data);
