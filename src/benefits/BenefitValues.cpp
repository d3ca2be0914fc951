// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitValues.h"

// Each function creates its static object on the first call and returns a reference, so later
// callers see earlier changes.
TravelStore& SharedTravelStore()
{
    static TravelStore store;
    return store;
}

CompanyCarData& SharedCompanyCarData()
{
    static CompanyCarData data;
    return data;
}

ComparisonData& SharedComparisonData()
{
    static ComparisonData data;
    return data;
}

CompanyHouseData& SharedCompanyHouseData()
{
    static CompanyHouseData data;
    return data;
}
