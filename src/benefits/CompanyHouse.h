// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"

class Working;
struct TaxYear;

// The taxable value of accommodation provided by the employer, at the rates of `year`: reads
// Salary, Accommodation, PowerPaidBy, Rooms, RentPaid and MonthsOccupied, writes RateFactor and
// TaxableAmount.
// The amount keeps its sign (a salary below R 20 000 or a large rent makes it negative).
// Records its steps into `working` when given one.
void RACCCALC(const TaxYear& year, CompanyHouseData& data, Working* working = nullptr);
