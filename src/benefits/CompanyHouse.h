// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SharedRecords.h"

class Working;

// The taxable value of accommodation provided by the employer: reads Salary, Accommodation,
// PowerPaidBy, Rooms, RentPaid and MonthsOccupied, writes RateFactor and TaxableAmount.
// The amount keeps its sign (a salary below R 20 000 or a large rent makes it negative).
// Records its steps into `working` when given one.
void RACCCALC(CompanyHouseData& data, Working* working = nullptr);
