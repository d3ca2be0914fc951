// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitWindows.h"

#include "BenefitValues.h"
#include "CarComparisonWindow.h"
#include "CompanyCarWindow.h"
#include "CompanyHouseWindow.h"
#include "TravelAllowanceWindow.h"

// Pairs each window's name with a function that creates it, so no window exists until its maker is
// called. A window opened again gets the same shared values as before. The travel allowance and
// comparison windows share one TravelStore, including its single Result.
std::vector<WindowMaker> BenefitWindows()
{
    return {
        {QStringLiteral("frmCompCar"), [] { return new CompanyCarWindow(SharedValues<CompanyCarData>()); }},
        {QStringLiteral("frmCompHouse"), [] { return new CompanyHouseWindow(SharedValues<CompanyHouseData>()); }},
        {QStringLiteral("frmCarAll1"), [] { return new TravelAllowanceWindow(SharedValues<TravelStore>()); }},
        {QStringLiteral("frmCarComparison"),
         [] { return new CarComparisonWindow(SharedValues<ComparisonData>(), SharedValues<TravelStore>()); }},
    };
}
