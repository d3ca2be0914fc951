// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResetAll.h"

#include "BenefitValues.h"

// Overwrites each of the four shared records with a newly constructed one.
void ResetAll()
{
    SharedValues<CompanyCarData>() = CompanyCarData{};
    SharedValues<CompanyHouseData>() = CompanyHouseData{};
    SharedValues<ComparisonData>() = ComparisonData{};
    SharedValues<TravelStore>() = TravelStore{};
}
