/*
 * Replaces the four shared records with default-constructed ones while a wait cursor is held.
 */
#include "ResetAll.h"

#include "benefits/SharedRecords.h"
#include "widgets/WaitCursor.h"

void ResetAll()
{
    WaitCursor hourglass;
    SharedCompanyCarData() = CompanyCarData{};
    SharedCompanyHouseData() = CompanyHouseData{};
    SharedComparisonData() = ComparisonData{};
    SharedTravelStore() = TravelStore{};
}
