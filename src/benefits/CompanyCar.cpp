#include "CompanyCar.h"

#include "taxyear/TaxYear.h"

namespace {

// The monthly benefit at the given rate, less the reductions for the costs the employee bears.
double MonthlyBenefit(const CompanyCarData& data, double rate)
{
    const double value = data.CarValue;
    double monthly = rate * value;
    if (data.FuelPaidBy == double(PaidByEmployee))
        monthly -= TaxYear::CarFuelReduction * value;
    if (data.MaintenancePaidBy == double(PaidByEmployee))
        monthly -= TaxYear::CarMaintReduction * value;
    return monthly;
}

} // namespace

void FBCCCALC(CompanyCarData& data)
{
    data.TaxableFirstCar = MonthlyBenefit(data, TaxYear::CarBenefitRate) * data.MonthsOfUse;
    data.TaxableSecondCar = MonthlyBenefit(data, TaxYear::SecondCarBenefitRate) * data.MonthsOfUse;
}
