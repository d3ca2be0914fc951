// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"
#include "CarComparison.h"
#include "TravelEngine.h"

class Working;
struct TaxYear;

// Each records the figures it shows as results into `working` when given one.

// The figures the vehicle and housing windows show after Calculate, as their printouts print
// them and tavrin-cli reports them. A figure shown in whole rand is rounded here by its rule
// (to the nearest rand unless the rule says down or to the even rand) and clipped where the
// window clips it; the others keep their cents and decimals.

struct ShownCompanyCarFigures {
    double TaxableFirstCar = 0;   // whole rand
    double TaxableSecondCar = 0;  // whole rand
};
ShownCompanyCarFigures ShowCompanyCarFigures(const CompanyCarData& data, Working* working = nullptr);

struct ShownCompanyHouseFigures {
    double RateFactor = 0;
    double TaxableAmount = 0;  // whole rand, 0 when the rent exceeds the benefit
};
ShownCompanyHouseFigures ShowCompanyHouseFigures(const CompanyHouseData& data, Working* working = nullptr);

struct ShownComparisonFigures {
    double PresentTax = 0;        // whole rand, rounded down
    double TaxableFirstCar = 0;   // whole rand, rounded down
    double TaxableSecondCar = 0;  // whole rand, rounded down
    double TaxFirstCar = 0;       // whole rand, rounded down
    double TaxSecondCar = 0;      // whole rand, rounded down
    double DeductionClaim = 0;    // of the travel allowance case, as computed
    double TaxWithAllowance = 0;  // whole rand, a half to the even rand
};
ShownComparisonFigures ShowComparisonFigures(const ComparisonFigures& figures, double deductionClaim, Working* working = nullptr);

// The travel allowance window's figures for vehicle slot 1: those of the method its answer to
// "Accurate record kept" picks, worked afresh from the slot's inputs (never what another
// calculation left in the store). Without a record and without the deemed inputs every
// figure is 0.
struct ShownTravelFigures {
    TravelFigures Method = TravelFigures::None;
    double BusinessDistance = 0;
    double PrivateDistance = 0;
    double TotalDistance = 0;
    double DeductionClaim = 0;
    // Actual cost.
    double TotalCosts = 0;
    double PrivateUse = 0;
    // Deemed cost: the fixed cost over the distance, scaled by the period's days over the year.
    double FixedCost = 0;
    double PeriodDays = 0;
    double YearDays = 0;
    double FixedCostPerKm = 0;   // cents per km
    double FuelRate = 0;         // cents per km, 0 when fuel is not included
    double MaintenanceRate = 0;  // cents per km, 0 when maintenance is not included
    double TotalRate = 0;        // cents per km, one decimal
};
// The figures of a store whose slot 1 the travel calculation has worked out by `method`, with
// their result steps.
ShownTravelFigures ShowCalculatedTravel(const TaxYear& year, const TravelStore& calculated, TravelFigures method, Working* working = nullptr);
// The same, the calculation worked afresh on a copy of `store`, its steps too, by the figures of `year`.
ShownTravelFigures ShowTravelFigures(const TaxYear& year, const TravelStore& store, Working* working = nullptr);
