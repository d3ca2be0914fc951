// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"

class Working;
struct TaxYear;

// The travel allowance engine: the deduction an employee may set off against a travel
// allowance, from actual costs or from the deemed cost table of the tax year it is handed. It
// works on the slots of a TravelStore and leaves its figures in the store's TravelResult. Each
// calculation records its steps into `working` when given one.

// The claim limit when no allowance was entered.
inline constexpr double NoAllowanceClaimLimit = 9999999.97;

// Writes FixedCost, FuelRate and MaintenanceRate (rand per km) for the vehicle value.
void LookupDeemedCost(const TaxYear& year, TravelResult& result, double vehicleValue);

// The days of a period of use: its first and last day both count.
double PeriodOfUseDays(int startDate, int endDate);

// Splits CloseKm - OpenKm into business and private kilometres for a period of `slot.Days`;
// writes TotalDistance, BusinessDistance and PrivateDistance.
void SplitDistance(const TaxYear& year, const TravelSlot& slot, TravelResult& result, Working* working = nullptr);

// Actual-cost method on slot 1 to 3 (selects it): TotalCosts, the distances, PrivateUse and
// DeductionClaim. The deemed-cost figures are left as they were.
void CalcTravelActual(const TaxYear& year, TravelStore& store, int slotNumber, Working* working = nullptr);

// Deemed-cost method on slot 1 to 3 (selects it): the distances, the table figures, the
// rates in cents per km and DeductionClaim. TotalCosts and PrivateUse are left as they were.
void CalcTravelDeemed(const TaxYear& year, TravelStore& store, int slotNumber, Working* working = nullptr);

// What the travel allowance window shows after Calculate.
enum class TravelFigures {
    Deemed,  // the deemed-cost figures
    Actual,  // the actual-cost figures
    None,    // no record kept and no vehicle value, period or business km: the deemed figures are 0
};

// A deemed cost needs a vehicle value, a period and business kilometres.
bool HasDeemedInputs(const TravelSlot& slot);

// The travel allowance window's Calculate on a slot whose Days are set: the deemed cost needs
// a vehicle value, a period and business kilometres; with a record kept the actual cost runs.
TravelFigures CalcTravelAllowance(const TaxYear& year, TravelStore& store, int slotNumber, Working* working = nullptr);
