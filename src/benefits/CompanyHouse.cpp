#include "CompanyHouse.h"

#include "taxyear/TaxYear.h"

void RACCCALC(CompanyHouseData& data)
{
    const bool furnished = data.Accommodation == double(Furnished);
    const bool powerByEmployer = data.PowerPaidBy == double(PowerPaidByEmployer);

    data.RateFactor = TaxYear::HouseRate;
    if (data.Rooms > TaxYear::HouseLargerAboveRooms && (furnished || powerByEmployer))
        data.RateFactor = TaxYear::HouseRateLarger;
    if (furnished && powerByEmployer)
        data.RateFactor = TaxYear::HouseRateFurnishedAndPower;

    // The rent comes off in full, whatever the months occupied.
    data.TaxableAmount = (data.Salary - TaxYear::HouseSalaryExemption) * data.RateFactor * (data.MonthsOccupied / 12) - data.RentPaid;
}
