#include "CompanyHouse.h"

namespace {
constexpr double SalaryExempt = 20000;  // the part of the salary the formula leaves out
}

void RACCCALC(CompanyHouseData& data)
{
    const bool furnished = data.Accommodation == double(Furnished);
    const bool powerByEmployer = data.PowerPaidBy == double(PowerPaidByEmployer);

    data.RateFactor = 0.15;
    if (data.Rooms > 3 && (furnished || powerByEmployer))
        data.RateFactor = 0.17;
    if (furnished && powerByEmployer)
        data.RateFactor = 0.18;

    // The rent comes off in full, whatever the months occupied.
    data.TaxableAmount = (data.Salary - SalaryExempt) * data.RateFactor * (data.MonthsOccupied / 12) - data.RentPaid;
}
