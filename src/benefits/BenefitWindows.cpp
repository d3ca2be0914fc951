// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenefitWindows.h"

#include "BenefitValues.h"
#include "CarComparisonWindow.h"
#include "CompanyCarWindow.h"
#include "CompanyHouseWindow.h"
#include "TravelAllowanceWindow.h"

std::vector<WindowMaker> BenefitWindows()
{
    return {
        {QStringLiteral("frmCompCar"), [] { return new CompanyCarWindow(SharedCompanyCarData()); }},
        {QStringLiteral("frmCompHouse"), [] { return new CompanyHouseWindow(SharedCompanyHouseData()); }},
        {QStringLiteral("frmCarAll1"), [] { return new TravelAllowanceWindow(SharedTravelStore()); }},
        {QStringLiteral("frmCarComparison"), [] { return new CarComparisonWindow(SharedComparisonData(), SharedTravelStore()); }},
    };
}
