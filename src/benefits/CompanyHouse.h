#pragma once

#include "SharedRecords.h"

// The taxable value of accommodation provided by the employer: reads Salary, Accommodation,
// PowerPaidBy, Rooms, RentPaid and MonthsOccupied, writes RateFactor and TaxableAmount.
// The amount keeps its sign (a salary below R 20 000 or a large rent makes it negative).
void RACCCALC(CompanyHouseData& data);
