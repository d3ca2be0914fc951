// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResetAll.h"

#include "BenefitValues.h"

void ResetAll()
{
    SharedCompanyCarData() = CompanyCarData{};
    SharedCompanyHouseData() = CompanyHouseData{};
    SharedComparisonData() = ComparisonData{};
    SharedTravelStore() = TravelStore{};
}
