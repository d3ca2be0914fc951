// SPDX-License-Identifier: GPL-3.0-or-later
#include "TravelEngine.h"

#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxYear.h"
#include "taxyear/TaxWorking.h"
#include "taxyear/Working.h"

namespace {

// The computation runs on a copy of the slot; slot 3 (the car comparison) is always a full year.
TravelSlot SelectSlot(const TaxYear& year, TravelStore& store, int slotNumber)
{
    // The choice stays in the store after the calculation, so a later reader of SelectedSlot sees
    // the slot that was calculated last.
    store.SelectedSlot = static_cast<std::int16_t>(slotNumber);
    // This has to be a copy and not a reference: the full year set for slot 3 below would
    // otherwise overwrite the days held in the store.
    TravelSlot working = store.slot(slotNumber);
    if (slotNumber == 3)
        working.Days = year.DaysInYear;
    return working;
}

// Without a kilometre record, 18 000 km a year count as private, pro rata.
void SplitPrivateFirst(const TaxYear& year, double total, double days, TravelResult& result)
{
    // The yearly figure is scaled by days over the days of the year and rounded down to two
    // decimals: 73 days of a 365-day year give 18 000 × 73 ÷ 365 = 3 600 km.
    result.PrivateDistance = RoundedDown(year.PrivateKmPerYear * days / year.DaysInYear, 2);
    // The private share may not exceed what was driven, which also keeps the business share from
    // going below 0. With 3 600 km as the private share, a total of 3 000 km becomes 3 000 private
    // and 0 business, and a total of 5 000 km becomes 3 600 private and 1 400 business.
    if (result.PrivateDistance > total) {
        result.BusinessDistance = 0;
        result.PrivateDistance = total;
    } else {
        result.BusinessDistance = total - result.PrivateDistance;
    }
}

// Business distance capped at 14 000 km a year, pro rata.
void SplitAtBusinessCap(const TaxYear& year, double total, double days, TravelResult& result)
{
    // The cap is taken as the business distance without comparing it with the total, so callers
    // come here only for totals above their upper bound. 73 of 365 days give 14 000 × 73 ÷ 365 = 2
    // 800 km. Only the private part is rounded, so the two parts can add up to slightly less than
    // the total; RecordSplit tests for that when it words the private step.
    result.BusinessDistance = year.BusinessKmCapPerYear * days / year.DaysInYear;
    result.PrivateDistance = RoundedDown(total - result.BusinessDistance, 2);
}

// Lowers DeductionClaim in place and leaves every other figure alone. It runs last in both
// methods, after their own claim step is recorded, so the working shows the uncapped claim first
// and the cap as a separate step.
void CapClaim(TravelResult& result, double allowance, Working* working)
{
    // An allowance of 0 means none was entered, not a limit of nothing; the claim is then held to
    // NoAllowanceClaimLimit.
    const double limit = allowance != 0 ? allowance : NoAllowanceClaimLimit;
    if (result.DeductionClaim > limit) {
        // Recorded before the assignment below, because the text needs the claim as it was before
        // the cap.
        if (working)
            working->add(WorkingSection::Deductions, {"Claim, at most the allowance", "Eis, hoogstens die toelae"},
                         {"{}, capped at {}", "{}, beperk tot {}"}, {Rand(result.DeductionClaim), Rand(limit)}, limit);
        result.DeductionClaim = limit;
    }
}

// The split itself; SplitDistance records it.
void SplitKm(const TaxYear& year, const TravelSlot& slot, TravelResult& result)
{
    // The total is stored before any branch is chosen, since RecordSplit, the business share of
    // the costs and the fixed cost per km all read TotalDistance afterwards.
    const double total = slot.CloseKm - slot.OpenKm;
    const double days = slot.Days;
    result.TotalDistance = total;

    // Recorded business kilometres take precedence over the yearly bounds, whatever the length of
    // the period. Readings of 10 000 and 30 000 with 5 000 business km give 5 000 business and 15
    // 000 private.
    if (slot.BusinessKm > 0) {
        result.BusinessDistance = slot.BusinessKm;
        result.PrivateDistance = total - slot.BusinessKm;
        return;
    }
    // A full year has three bands: above the capped total the business share is fixed at its cap,
    // from the private distance upwards the private share is taken first, and below that
    // everything is private. At exactly 18 000 km the middle band applies and still leaves 0
    // business km over a year's days.
    if (days >= year.DaysInYear) {
        if (total > year.CappedTotalKmPerYear) {
            SplitAtBusinessCap(year, total, days, result);
        } else if (total >= year.PrivateKmPerYear) {
            SplitPrivateFirst(year, total, days, result);
        } else {
            result.BusinessDistance = 0;
            result.PrivateDistance = total;
        }
        return;
    }
    // A shorter period: the 32 001 km bound is not pro-rated.
    if (total >= year.ShortPeriodCappedTotalKm) {
        // For example, 40 000 km in 73 of 365 days give 2 800 km business and 37 200 km private.
        SplitAtBusinessCap(year, total, days, result);
    } else if (total > year.CappedTotalKmPerYear * days / year.DaysInYear) {
        // In this band the business distance is the gap between the two pro rata bounds, so it
        // does not grow with the total; each further kilometre is private. Here the business part
        // is the one rounded down, and the private part is what remains, unrounded.
        result.BusinessDistance = RoundedDown(year.CappedTotalKmPerYear * days / year.DaysInYear - year.PrivateKmPerYear * days / year.DaysInYear, 2);
        result.PrivateDistance = total - result.BusinessDistance;
    } else {
        // At or below the pro rata capped total, the private share comes first and only the excess
        // is business.
        SplitPrivateFirst(year, total, days, result);
    }
}

constexpr WorkingSection Travel = WorkingSection::Deductions;

// One list of costs serves both kinds of sum: PlainSum for the figure alone, StatedSum where the
// working also needs the terms as text. Sharing the list and its order keeps the amount the same
// with and without a working. A new cost also has to be added to the sum CalcTravelDeemed records
// as set aside.
template <typename Sum>
Sum TotalCosts(const TravelSlot& slot)
{
    Sum sum(Rand(slot.FuelOil));
    sum.plus(Rand(slot.RepairsMaintenance)).plus(Rand(slot.InsuranceLicence)).plus(Rand(slot.OtherExpenses)).plus(Rand(slot.WearAndTear)).plus(Rand(slot.LeasePayments));
    return sum;
}

constexpr Words VehicleValueSetAside{
    "not taken into account: with an accurate record of the distances the claim is the business share of the actual costs",
    "nie in ag geneem nie: met 'n akkurate rekord van die afstande is die eis die besigheidsdeel van die werklike koste"};
constexpr Words BusinessWhat{"Business distance", "Besigheidsafstand"};
constexpr Words PrivateWhat{"Private distance", "Privaat afstand"};

// How the distance was split, once it has been.
void RecordSplit(const TaxYear& year, Working& working, const TravelSlot& slot, const TravelResult& result)
{
    // Reads the finished split from the result and does not work it out again, so SplitKm must
    // have run first.
    const double total = result.TotalDistance;
    working.add(Travel, {"Distance travelled", "Afstand afgelê"}, {"{} km − {} km", "{} km − {} km"},
                {Plain(slot.CloseKm), Plain(slot.OpenKm)}, total, AmountKind::Figure);
    const double days = slot.Days;
    // The order of these tests matters. A recorded distance is recognised by the slot's input, as
    // in SplitKm; only after that does a business distance of 0 mean that the private share took
    // up the whole distance, which is why the next text can give PrivateDistance as the limit.
    if (slot.BusinessKm > 0) {
        working.add(Travel, BusinessWhat, {"{} km as recorded", "{} km soos aangeteken"}, {Plain(slot.BusinessKm)}, result.BusinessDistance,
                    AmountKind::Figure);
    } else if (result.BusinessDistance == 0) {
        working.addProse(Travel, BusinessWhat,
                         FormatRule({"none: {} km or less counts as private ({} km a year over {} days)",
                                     "geen: {} km of minder tel as privaat ({} km per jaar oor {} dae)"},
                                    {Plain(result.PrivateDistance), Plain(year.PrivateKmPerYear), Plain(days)}),
                         0, AmountKind::Figure);
    } else {
        // One wording covers every remaining band of SplitKm: it states both yearly figures and
        // the period, without saying which of them decided the split.
        working.addProse(Travel, BusinessWhat,
                         FormatRule({"no record kept: {} km a year count as private and at most {} km a year as business, over {} of {} days",
                                     "geen rekord gehou nie: {} km per jaar tel as privaat en hoogstens {} km per jaar as besigheid, oor {} van {} dae"},
                                    {Plain(year.PrivateKmPerYear), Plain(year.BusinessKmCapPerYear), Plain(days), Plain(year.DaysInYear)}),
                         result.BusinessDistance, AmountKind::Figure);
    }
    // Where the business distance is capped, the rest is kept to two decimals of a km, down.
    if (result.PrivateDistance == total - result.BusinessDistance)
        working.add(Travel, PrivateWhat, {"{} km − {} km", "{} km − {} km"}, {Plain(total), Plain(result.BusinessDistance)},
                    result.PrivateDistance, AmountKind::Figure);
    else
        working.add(Travel, PrivateWhat, {"{} km − {} km, down to two decimals", "{} km − {} km, afgerond na twee desimale onder"},
                    {Plain(total), Plain(result.BusinessDistance)}, result.PrivateDistance, AmountKind::Figure);
}

}  // namespace

// Both arguments count whole days, so 100 to 130 gives 31 and two equal dates give 1. Nothing is
// clamped: an end one day before the start gives 0, and earlier ends give negative days.
double PeriodOfUseDays(int startDate, int endDate)
{
    return endDate - startDate + 1;
}

// Takes the first row whose UpperEdge is not below the value, so the table must be in ascending
// order and a value exactly on an edge belongs to the lower row. When no row reaches the value,
// the three fields keep what they held.
void LookupDeemedCost(const TaxYear& year, TravelResult& result, double vehicleValue)
{
    for (const DeemedCostRow& row : year.DeemedCostTable) {
        if (vehicleValue <= row.UpperEdge) {
            result.FixedCost = row.FixedCost;
            result.FuelRate = row.FuelRate;
            result.MaintenanceRate = row.MaintenanceRate;
            return;
        }
    }
}

// The split is made in the same way with or without a working; recording comes second because it
// describes the figures just written.
void SplitDistance(const TaxYear& year, const TravelSlot& slot, TravelResult& result, Working* working)
{
    SplitKm(year, slot, result);
    if (working)
        RecordSplit(year, *working, slot, result);
}

// Two routes lead to the claim. With any distance entered, it is the business share of the total
// costs; with none, it is the costs less a private use priced from the vehicle's value. Results go
// straight into store.Result, while the inputs come from the copy SelectSlot makes.
void CalcTravelActual(const TaxYear& year, TravelStore& store, int slotNumber, Working* working)
{
    const TravelSlot slot = SelectSlot(year, store, slotNumber);
    TravelResult& result = store.Result;
    const double days = slot.Days;

    // The text of the sum is built only when there is a working to hold it. TotalCosts is set
    // before the split, but its step is added after it, so the working lists the distances first
    // and the costs next.
    if (working) {
        const auto totalCosts = TotalCosts<StatedSum<double>>(slot);
        result.TotalCosts = totalCosts.value();
        SplitDistance(year, slot, result, working);
        working->add(Travel, {"Total costs", "Totale koste"}, totalCosts.text(), result.TotalCosts);
    } else {
        result.TotalCosts = TotalCosts<PlainSum<double>>(slot).value();
        SplitDistance(year, slot, result, working);
    }

    // One non-zero entry is enough to choose the distance method, even business kilometres without
    // readings; the vehicle value then plays no part in the claim.
    if (slot.CloseKm != 0 || slot.OpenKm != 0 || slot.BusinessKm != 0) {
        if (working)
            RecordSetAside(*working, Travel, {"Vehicle value", "Voertuigwaarde"}, Rand(slot.VehicleValue), VehicleValueSetAside);
        // The business share divides by the distance: 1 km or less (or readings back to front) is no travel to share.
        if (slot.CloseKm - slot.OpenKm > 1)
            result.DeductionClaim = result.TotalCosts * result.BusinessDistance / result.TotalDistance;
        else
            result.DeductionClaim = 0;
        // Taken from the claim before the cap. Costs of 60 000 with 5 000 of 20 000 km on business
        // give a claim of 15 000 and private use of 45 000; an allowance of 12 000 then lowers the
        // claim to 12 000 and leaves private use at 45 000.
        result.PrivateUse = result.TotalCosts - result.DeductionClaim;
        if (working) {
            if (slot.CloseKm - slot.OpenKm > 1)
                working->add(Travel, {"Business share of the costs", "Besigheidsdeel van die koste"}, {"{} × {} km ÷ {} km", "{} × {} km ÷ {} km"},
                             {Rand(result.TotalCosts), Plain(result.BusinessDistance), Plain(result.TotalDistance)}, result.DeductionClaim);
            else
                working->addProse(Travel, {"Business share of the costs", "Besigheidsdeel van die koste"},
                                  FormatRule({"none: a distance of 1 km or less (or readings back to front) is no travel to share",
                                              "geen: 'n afstand van 1 km of minder (of lesings agterstevoor) is geen reis om te deel nie"},
                                             {}),
                                  result.DeductionClaim);
            working->add(Travel, {"Private use", "Privaat gebruik"}, {"{} − {}", "{} − {}"},
                         {Rand(result.TotalCosts), Rand(result.DeductionClaim)}, result.PrivateUse);
        }
        CapClaim(result, slot.Allowance, working);
        return;
    }

    // No distances at all: the private use is priced from the vehicle's value per month.
    const double value = slot.VehicleValue;
    // With, say, a rate of 0.02, a value of 100 000, 12 months and 73 of 365 days, this gives 4
    // 800.
    double privateUse = value * year.CarBenefitRate * year.MonthsInYear * days / year.DaysInYear;
    // Only the travel allowance asks whether fuel and maintenance are included; the comparison takes both as the employer's.
    if (slotNumber == 1 && value > 0) {
        // Each reduction has the same pro rata form as the benefit itself. In the example above, a
        // reduction of 0.001 takes off 100 000 × 0.001 × 73 ÷ 365 × 12 = 240, leaving 4 560.
        if (store.IncludeFuel == 1)
            privateUse -= year.CarFuelReduction * value * days / year.DaysInYear * year.MonthsInYear;
        if (store.IncludeMaintenance == 1)
            privateUse -= year.CarMaintReduction * value * days / year.DaysInYear * year.MonthsInYear;
    }
    // Private use above the costs is stored as 0, but the local keeps the full amount because the
    // claim below subtracts it. With costs of 4 000 and private use of 4 800 both results are 0;
    // subtracting the stored 0 instead would claim all 4 000.
    result.PrivateUse = privateUse > result.TotalCosts ? 0 : privateUse;
    result.DeductionClaim = FlooredAtZero(result.TotalCosts - privateUse);
    if (working) {
        // The text repeats the calculation above term by term under the same conditions, so a
        // change to either reduction has to be made in both places.
        RuleSum rule(PercentOf(year.CarBenefitRate));
        rule.then({" of {} × {} × {} ÷ {} days", " van {} × {} × {} ÷ {} dae"},
                  {Rand(value), Plain(year.MonthsInYear), Plain(days), Plain(year.DaysInYear)});
        if (slotNumber == 1 && value > 0 && store.IncludeFuel == 1)
            rule.then({" − {} of {} × {} ÷ {} days × {} (fuel included)", " − {} van {} × {} ÷ {} dae × {} (brandstof ingesluit)"},
                      {PercentOf(year.CarFuelReduction), Rand(value), Plain(days), Plain(year.DaysInYear), Plain(year.MonthsInYear)});
        if (slotNumber == 1 && value > 0 && store.IncludeMaintenance == 1)
            rule.then({" − {} of {} × {} ÷ {} days × {} (maintenance included)", " − {} van {} × {} ÷ {} dae × {} (onderhoud ingesluit)"},
                      {PercentOf(year.CarMaintReduction), Rand(value), Plain(days), Plain(year.DaysInYear), Plain(year.MonthsInYear)});
        if (privateUse > result.TotalCosts)
            working->addProse(Travel, {"Private use, from the vehicle's value", "Privaat gebruik, uit die voertuig se waarde"},
                              FormatRule({"none: {} is above the costs {}", "geen: {} is bo die koste {}"},
                                         {Rand(privateUse), Rand(result.TotalCosts)}),
                              result.PrivateUse);
        else
            working->add(Travel, {"Private use, from the vehicle's value", "Privaat gebruik, uit die voertuig se waarde"}, rule.text(),
                         result.PrivateUse);
        working->add(Travel, {"Claim", "Eis"}, {"{} − {}, not below 0", "{} − {}, nie onder 0 nie"},
                     {Rand(result.TotalCosts), Rand(privateUse)}, result.DeductionClaim);
    }
    // Without an allowance the claim on this route stays as calculated; NoAllowanceClaimLimit is
    // not applied to it.
    if (slot.Allowance != 0 && result.DeductionClaim > slot.Allowance)
        CapClaim(result, slot.Allowance, working);
}

// Builds a rate in cents per km from the table's fixed cost, fuel and maintenance, and multiplies
// it by the business distance. The split has to come first, because the fixed cost is spread over
// the total distance.
void CalcTravelDeemed(const TaxYear& year, TravelStore& store, int slotNumber, Working* working)
{
    const TravelSlot slot = SelectSlot(year, store, slotNumber);
    TravelResult& result = store.Result;
    const double days = slot.Days;

    SplitDistance(year, slot, result, working);
    if (working)
        RecordSetAside(*working, Travel, {"Actual costs typed", "Werklike koste ingetik"},
                       Rand(slot.FuelOil + slot.RepairsMaintenance + slot.InsuranceLicence + slot.OtherExpenses + slot.WearAndTear + slot.LeasePayments),
                       {"not taken into account without an accurate record: the deemed cost table gives the claim",
                        "nie in ag geneem sonder 'n akkurate rekord nie: die geagte koste-tabel gee die eis"});
    // Fetches the table's figures anew on each run; the steps below zero the rates or turn them
    // into cents in the same fields.
    LookupDeemedCost(year, result, slot.VehicleValue);
    if (working) {
        // Finds the lower edge of the row with the same comparison as LookupDeemedCost, so the
        // text names the row that was used. A value in the first row leaves it at 0.
        double rowFrom = 0;
        for (const DeemedCostRow& row : year.DeemedCostTable) {
            if (slot.VehicleValue <= row.UpperEdge)
                break;
            rowFrom = row.UpperEdge;
        }
        working->addProse(Travel, {"Fixed cost (deemed cost table)", "Vaste koste (geagte koste-tabel)"},
                          FormatRule({"vehicle value {}: the row above {}: fixed cost a year, fuel {} a km and maintenance {} a km",
                                      "voertuigwaarde {}: die ry bo {}: vaste koste per jaar, brandstof {} per km en onderhoud {} per km"},
                                     {Rand(slot.VehicleValue), Rand(rowFrom), RandRate(result.FuelRate), RandRate(result.MaintenanceRate)}),
                          result.FixedCost);
    }
    // The table's rates are kept for the working, since the result's own fields are about to be
    // changed.
    const double tableFuel = result.FuelRate;
    const double tableMaintenance = result.MaintenanceRate;
    if (store.IncludeFuel == 0)
        result.FuelRate = 0;
    if (store.IncludeMaintenance == 0)
        result.MaintenanceRate = 0;

    // Below 1 km there is no distance to spread the cost over, and this also avoids dividing by 0.
    // A fixed cost of 50 000 over 30 000 km is 1.6666… rand, which for a full year becomes
    // 1.666666 after rounding down and then 166.6666 cents.
    result.FixedCostPerKm = result.TotalDistance >= 1 ? result.FixedCost / result.TotalDistance : 0;
    // Only a part of a year scales the fixed cost; fuel and maintenance are already per kilometre
    // and need no pro rata.
    if (days > 0 && days < year.DaysInYear)
        result.FixedCostPerKm = result.FixedCostPerKm * days / year.DaysInYear;

    // Rand per km rounded down to six decimals, then cents per km.
    result.FixedCostPerKm = RoundedDown(result.FixedCostPerKm, 6) * 100;
    // From here on FuelRate and MaintenanceRate are in cents, the unit of FixedCostPerKm, so that
    // the three can be added.
    result.FuelRate *= 100;
    result.MaintenanceRate *= 100;
    result.TotalRate = result.FixedCostPerKm + result.FuelRate + result.MaintenanceRate;

    // The claim uses the unrounded rate; the rate is rounded only for showing and printing.
    result.DeductionClaim = result.BusinessDistance * result.TotalRate / 100;
    // Kept so that the working shows the rate the claim was made with. For 1 000 km at 150.27
    // cents the claim is 1 502.70, where the rate rounded to 150.3 would give 1 503.00.
    const double unroundedRate = result.TotalRate;
    result.TotalRate = RoundedHalfEven(result.TotalRate, 1);
    if (working) {
        // Uses the same condition as the pro rata above, so the days appear in the text exactly
        // when they entered the figure.
        const WorkingText perKm = days > 0 && days < year.DaysInYear
                                      ? FormatRule({"{} ÷ {} km × {} ÷ {} days, down to six decimals of a rand, in cents",
                                                    "{} ÷ {} km × {} ÷ {} dae, afgerond na ses desimale van 'n rand onder, in sent"},
                                                   {Rand(result.FixedCost), Plain(result.TotalDistance), Plain(days), Plain(year.DaysInYear)})
                                      : FormatRule({"{} ÷ {} km, down to six decimals of a rand, in cents",
                                                    "{} ÷ {} km, afgerond na ses desimale van 'n rand onder, in sent"},
                                                   {Rand(result.FixedCost), Plain(result.TotalDistance)});
        if (result.TotalDistance >= 1)
            working->add(Travel, {"Fixed cost, cents a km", "Vaste koste, sent per km"}, perKm, result.FixedCostPerKm, AmountKind::Figure);
        else
            working->addProse(Travel, {"Fixed cost, cents a km", "Vaste koste, sent per km"},
                              FormatRule({"none: less than 1 km travelled", "geen: minder as 1 km afgelê"}, {}), result.FixedCostPerKm,
                              AmountKind::Figure);
        if (store.IncludeFuel == 0)
            working->addProse(Travel, {"Fuel, cents a km", "Brandstof, sent per km"},
                              FormatRule({"none: fuel not included", "geen: brandstof nie ingesluit nie"}, {}), result.FuelRate,
                              AmountKind::Figure);
        else
            working->add(Travel, {"Fuel, cents a km", "Brandstof, sent per km"},
                         {"{} a km (the table's rate) × 100", "{} per km (die tabel se koers) × 100"}, {RandRate(tableFuel)},
                         result.FuelRate, AmountKind::Figure);
        if (store.IncludeMaintenance == 0)
            working->addProse(Travel, {"Maintenance, cents a km", "Onderhoud, sent per km"},
                              FormatRule({"none: maintenance not included", "geen: onderhoud nie ingesluit nie"}, {}),
                              result.MaintenanceRate, AmountKind::Figure);
        else
            working->add(Travel, {"Maintenance, cents a km", "Onderhoud, sent per km"},
                         {"{} a km (the table's rate) × 100", "{} per km (die tabel se koers) × 100"}, {RandRate(tableMaintenance)},
                         result.MaintenanceRate, AmountKind::Figure);
        working->add(Travel, {"Rate, cents a km", "Koers, sent per km"}, {"{} + {} + {}", "{} + {} + {}"},
                     {Plain(result.FixedCostPerKm), Plain(result.FuelRate), Plain(result.MaintenanceRate)}, unroundedRate, AmountKind::Figure);
        working->add(Travel, {"Claim", "Eis"}, {"{} km × {} cents ÷ 100", "{} km × {} sent ÷ 100"},
                     {Plain(result.BusinessDistance), Plain(unroundedRate)}, result.DeductionClaim);
    }
    CapClaim(result, slot.Allowance, working);
}

// Tests the inputs for being non-zero and nothing more. The business kilometres are required here,
// although SplitDistance can also split a distance without them.
bool HasDeemedInputs(const TravelSlot& slot)
{
    return slot.VehicleValue != 0 && slot.Days != 0 && slot.BusinessKm != 0;
}

// An accurate record decides first: the actual method then runs even if costs or distances are 0.
// When neither method applies, nothing is calculated, and neither store.Result nor SelectedSlot is
// written.
TravelFigures CalcTravelAllowance(const TaxYear& year, TravelStore& store, int slotNumber, Working* working)
{
    // A reference is enough here because the slot is only read to choose the method; the method
    // chosen takes its own copy. The days tested are those in the store, before SelectSlot puts in
    // the full year for slot 3.
    const TravelSlot& slot = store.slot(slotNumber);
    if (slot.AccurateRecord == 1) {
        CalcTravelActual(year, store, slotNumber, working);
        return TravelFigures::Actual;
    }
    if (HasDeemedInputs(slot)) {
        CalcTravelDeemed(year, store, slotNumber, working);
        return TravelFigures::Deemed;
    }
    return TravelFigures::None;
}
