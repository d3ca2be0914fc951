#include "TravelEngine.h"

#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxYear.h"

namespace {

constexpr double YearDays = TaxYear::DaysInYear;

// The computation runs on a copy of the slot; slot 3 (the car comparison) is always a full year.
TravelSlot SelectSlot(TravelStore& store, int slotNumber)
{
    store.SelectedSlot = static_cast<std::int16_t>(slotNumber);
    TravelSlot working = store.slot(slotNumber);
    if (slotNumber == 3)
        working.Days = YearDays;
    return working;
}

// Without a kilometre record, 18 000 km a year count as private, pro rata.
void SplitPrivateFirst(double total, double days, TravelResult& result)
{
    result.PrivateDistance = RoundedDown(TaxYear::PrivateKmPerYear * days / YearDays, 2);
    if (result.PrivateDistance > total) {
        result.BusinessDistance = 0;
        result.PrivateDistance = total;
    } else {
        result.BusinessDistance = total - result.PrivateDistance;
    }
}

// Business distance capped at 14 000 km a year, pro rata.
void SplitAtBusinessCap(double total, double days, TravelResult& result)
{
    result.BusinessDistance = TaxYear::BusinessKmCapPerYear * days / YearDays;
    result.PrivateDistance = RoundedDown(total - result.BusinessDistance, 2);
}

void CapClaim(TravelResult& result, double allowance)
{
    const double limit = allowance != 0 ? allowance : NoAllowanceClaimLimit;
    if (result.DeductionClaim > limit)
        result.DeductionClaim = limit;
}

} // namespace

void LookupDeemedCost(TravelResult& result, double vehicleValue)
{
    for (const DeemedCostRow& row : TaxYear::DeemedCostTable) {
        if (vehicleValue <= row.UpperEdge) {
            result.FixedCost = row.FixedCost;
            result.FuelRate = row.FuelRate;
            result.MaintenanceRate = row.MaintenanceRate;
            return;
        }
    }
}

void SplitDistance(const TravelSlot& slot, TravelResult& result)
{
    const double total = slot.CloseKm - slot.OpenKm;
    const double days = slot.Days;
    result.TotalDistance = total;

    if (slot.BusinessKm > 0) {
        result.BusinessDistance = slot.BusinessKm;
        result.PrivateDistance = total - slot.BusinessKm;
        return;
    }
    if (days >= YearDays) {
        if (total > TaxYear::CappedTotalKmPerYear) {
            SplitAtBusinessCap(total, days, result);
        } else if (total >= TaxYear::PrivateKmPerYear) {
            SplitPrivateFirst(total, days, result);
        } else {
            result.BusinessDistance = 0;
            result.PrivateDistance = total;
        }
        return;
    }
    // A shorter period: the 32 001 km bound is not pro-rated.
    if (total >= TaxYear::ShortPeriodCappedTotalKm) {
        SplitAtBusinessCap(total, days, result);
    } else if (total > TaxYear::CappedTotalKmPerYear * days / YearDays) {
        result.BusinessDistance =
            RoundedDown(TaxYear::CappedTotalKmPerYear * days / YearDays - TaxYear::PrivateKmPerYear * days / YearDays, 2);
        result.PrivateDistance = total - result.BusinessDistance;
    } else {
        SplitPrivateFirst(total, days, result);
    }
}

void CalcTravelActual(TravelStore& store, int slotNumber)
{
    const TravelSlot slot = SelectSlot(store, slotNumber);
    TravelResult& result = store.Result;
    const double days = slot.Days;

    result.TotalCosts = slot.FuelOil + slot.RepairsMaintenance + slot.InsuranceLicence + slot.OtherExpenses
                        + slot.WearAndTear + slot.LeasePayments;
    SplitDistance(slot, result);

    if (slot.CloseKm != 0 || slot.OpenKm != 0 || slot.BusinessKm != 0) {
        if (slot.CloseKm - slot.OpenKm > 1)
            result.DeductionClaim = result.TotalCosts * result.BusinessDistance / result.TotalDistance;
        else
            result.DeductionClaim = 0;
        result.PrivateUse = result.TotalCosts - result.DeductionClaim;
        CapClaim(result, slot.Allowance);
        return;
    }

    // No distances at all: the private use is priced from the vehicle's value per month.
    const double value = slot.VehicleValue;
    double privateUse = value * TaxYear::CarBenefitRate * TaxYear::MonthsInYear * days / YearDays;
    if (slotNumber == 1 && value > 0) {
        if (store.IncludeFuel == 1)
            privateUse -= TaxYear::CarFuelReduction * value * days / YearDays * TaxYear::MonthsInYear;
        if (store.IncludeMaintenance == 1)
            privateUse -= TaxYear::CarMaintReduction * value * days / YearDays * TaxYear::MonthsInYear;
    }
    result.PrivateUse = privateUse > result.TotalCosts ? 0 : privateUse;
    result.DeductionClaim = FlooredAtZero(result.TotalCosts - privateUse);
    if (slot.Allowance != 0 && result.DeductionClaim > slot.Allowance)
        result.DeductionClaim = slot.Allowance;
}

void CalcTravelDeemed(TravelStore& store, int slotNumber)
{
    const TravelSlot slot = SelectSlot(store, slotNumber);
    TravelResult& result = store.Result;
    const double days = slot.Days;

    SplitDistance(slot, result);
    LookupDeemedCost(result, slot.VehicleValue);
    if (store.IncludeFuel == 0)
        result.FuelRate = 0;
    if (store.IncludeMaintenance == 0)
        result.MaintenanceRate = 0;

    result.FixedCostPerKm = result.TotalDistance >= 1 ? result.FixedCost / result.TotalDistance : 0;
    if (days > 0 && days < YearDays)
        result.FixedCostPerKm = result.FixedCostPerKm * days / YearDays;

    // Rand per km rounded down to six decimals, then cents per km.
    result.FixedCostPerKm = RoundedDown(result.FixedCostPerKm, 6) * 100;
    result.FuelRate *= 100;
    result.MaintenanceRate *= 100;
    result.TotalRate = result.FixedCostPerKm + result.FuelRate + result.MaintenanceRate;

    // The claim uses the unrounded rate; the rate is rounded only for showing and printing.
    result.DeductionClaim = result.BusinessDistance * result.TotalRate / 100;
    result.TotalRate = RoundedHalfEven(result.TotalRate, 1);
    CapClaim(result, slot.Allowance);
}

bool HasDeemedInputs(const TravelSlot& slot)
{
    return slot.VehicleValue != 0 && slot.Days != 0 && slot.BusinessKm != 0;
}

TravelFigures CalcTravelAllowance(TravelStore& store, int slotNumber)
{
    const TravelSlot& slot = store.slot(slotNumber);
    if (slot.AccurateRecord == 1) {
        CalcTravelActual(store, slotNumber);
        return TravelFigures::Actual;
    }
    if (HasDeemedInputs(slot)) {
        CalcTravelDeemed(store, slotNumber);
        return TravelFigures::Deemed;
    }
    return TravelFigures::None;
}
