// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/TravelEngine.h"
#include "taxyear/TaxYear.h"

#include <QTest>

#include <cmath>

namespace {
// Every field but these four keeps its starting value, so a split made from the slot depends on
// days and kilometres alone. The readings are passed on unchecked: one split row relies on a
// closing reading below the opening one.
TravelSlot Distances(double days, double closeKm, double openKm, double businessKm)
{
    TravelSlot slot;
    slot.Days = days;
    slot.CloseKm = closeKm;
    slot.OpenKm = openKm;
    slot.BusinessKm = businessKm;
    return slot;
}

// Costs of R 30 000 in all: fuel 10 000, repairs 5 000, insurance 5 000, other 10 000.
void SetCosts30000(TravelSlot& slot)
{
    // A total of 30 000 is expected from these four amounts alone; wear and tear and lease
    // payments stay at their starting values.
    slot.FuelOil = 10000;
    slot.RepairsMaintenance = 5000;
    slot.InsuranceLicence = 5000;
    slot.OtherExpenses = 10000;
}

// Marks the result so a test can see which figures a method left alone.
TravelResult MarkedResult()
{
    // Each field gets its own negative number, so a figure written to the wrong field or cleared
    // to zero shows up as well as one that was changed. Keep the numbers distinct, and mark any
    // new field before a test relies on it being left alone.
    TravelResult result;
    result.BusinessDistance = -1;
    result.PrivateDistance = -2;
    result.TotalDistance = -3;
    result.TotalCosts = -4;
    result.PrivateUse = -5;
    result.DeductionClaim = -6;
    result.FixedCost = -7;
    result.FuelRate = -8;
    result.MaintenanceRate = -9;
    result.FixedCostPerKm = -10;
    result.TotalRate = -11;
    return result;
}
}  // namespace

// Checks the travel figures from the bottom up: first the table lookup and the distance split by
// themselves, then the actual-cost and deemed-cost calculations built on a store, and last the
// choice between the two. QTest runs each slot once for every row that the slot of the same name
// ending in _data has filled in. QCOMPARE on doubles allows a relative difference of about one
// part in 10^12, so a last-bit difference passes while one cent does not, and an expected 0.0 must
// be met exactly.
class TravelEngineTest : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of the table's steps. A step's upper bound belongs to the lower
    // step: 40 000 still gives 14 672, while one cent more gives 29 106, so the value must not be
    // rounded to whole rand before the lookup.
    void deemedCostTable_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("fixedCost");
        QTest::addColumn<double>("fuelRate");
        QTest::addColumn<double>("maintenanceRate");
        // The table has no lower end: a value below zero gets the same figures as 0 and raises no
        // error.
        QTest::newRow("negative falls in the first row") << -5.0 << 14672.0 << 0.586 << 0.217;
        QTest::newRow("0") << 0.0 << 14672.0 << 0.586 << 0.217;
        QTest::newRow("40 000 is the first row") << 40000.0 << 14672.0 << 0.586 << 0.217;
        QTest::newRow("40 000.01 is the second") << 40000.01 << 29106.0 << 0.586 << 0.217;
        QTest::newRow("40 001") << 40001.0 << 29106.0 << 0.586 << 0.217;
        QTest::newRow("120 000") << 120000.0 << 39928.0 << 0.625 << 0.242;
        QTest::newRow("150 000") << 150000.0 << 50749.0 << 0.686 << 0.280;
        QTest::newRow("200 000") << 200000.0 << 63424.0 << 0.688 << 0.411;
        QTest::newRow("240 001") << 240001.0 << 86211.0 << 0.815 << 0.464;
        QTest::newRow("320 000") << 320000.0 << 96260.0 << 0.857 << 0.494;
        QTest::newRow("360 000") << 360000.0 << 106367.0 << 0.946 << 0.562;
        QTest::newRow("400 000") << 400000.0 << 116012.0 << 1.103 << 0.752;
        // The last step has no upper bound, so values above 400 000 keep the figures of 400 000.
        QTest::newRow("above 400 000") << 400000.01 << 116012.0 << 1.103 << 0.752;
        QTest::newRow("far above") << 9999999.0 << 116012.0 << 1.103 << 0.752;
    }
    void deemedCostTable()
    {
        QFETCH(double, value);
        QFETCH(double, fixedCost);
        QFETCH(double, fuelRate);
        QFETCH(double, maintenanceRate);
        // The lookup leaves its rates in rand per km, 0.686 for example, where the deemed
        // calculation later reports 68.6 cents. The marked claim must still be -6 afterwards,
        // which shows that a lookup alone does not touch the claim.
        TravelResult result = MarkedResult();
        LookupDeemedCost(CurrentTaxYear(), result, value);
        QCOMPARE(result.FixedCost, fixedCost);
        QCOMPARE(result.FuelRate, fuelRate);
        QCOMPARE(result.MaintenanceRate, maintenanceRate);
        QCOMPARE(result.DeductionClaim, -6.0);
    }

    // With no business kilometres given, a full year counts the first 18 000 km as private and at
    // most 14 000 km as business. So 25 000 km gives 7 000 business, and 40 000 km gives 14 000
    // business with the other 26 000 private. Both limits shrink with the days, but the 32 000 km
    // test that picks the rule for long distances does not.
    void splitDistance_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("closeKm");
        QTest::addColumn<double>("openKm");
        QTest::addColumn<double>("businessKm");
        QTest::addColumn<double>("business");
        QTest::addColumn<double>("priv");
        QTest::newRow("year, 32 000 km") << 365.0 << 42000.0 << 10000.0 << 0.0 << 14000.0 << 18000.0;
        QTest::newRow("year, 40 000 km") << 365.0 << 40000.0 << 0.0 << 0.0 << 14000.0 << 26000.0;
        QTest::newRow("year, 32 001 km") << 365.0 << 32001.0 << 0.0 << 0.0 << 14000.0 << 18001.0;
        QTest::newRow("year, 25 000 km") << 365.0 << 30000.0 << 5000.0 << 0.0 << 7000.0 << 18000.0;
        QTest::newRow("year, 18 000 km") << 365.0 << 18000.0 << 0.0 << 0.0 << 0.0 << 18000.0;
        QTest::newRow("year, 15 000 km") << 365.0 << 15000.0 << 0.0 << 0.0 << 0.0 << 15000.0;
        QTest::newRow("year, no distance") << 365.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // A negative total of 1 000 - 5 000 = -4 000 is carried through: business stays 0 and the
        // private distance takes the negative figure.
        QTest::newRow("year, close below open") << 365.0 << 1000.0 << 5000.0 << 0.0 << 0.0 << -4000.0;
        // 18 000 x 182 / 365 is 8 975.342..., cut to 8 975.34 before it is taken from the 10 000
        // km, which leaves 1 024.66 for business.
        QTest::newRow("182 days, 10 000 km: private floored to cents") << 182.0 << 10000.0 << 0.0 << 0.0 << 10000.0 - 8975.34 << 8975.34;
        QTest::newRow("182 days, 5 000 km: below the private share") << 182.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 5000.0;
        // 32 000 x 182 / 365 is 15 956.164..., cut to 15 956.16; less the private share of 8
        // 975.34 that gives 6 980.82. The 32 000 km row gives the same business figure, since 32
        // 000 is not yet above the full-year bound.
        QTest::newRow("182 days, 20 000 km: capped distance floored") << 182.0 << 20000.0 << 0.0 << 0.0 << 6980.82 << 20000.0 - 6980.82;
        QTest::newRow("182 days, 32 000 km: below the unprorated bound") << 182.0 << 32000.0 << 0.0 << 0.0 << 6980.82 << 32000.0 - 6980.82;
        // Above 32 000 km business is 14 000 x 182 / 365 = 6 980.8219... unrounded, and only the
        // private rest of 25 020.178... is cut to cents. The two parts therefore add up to
        // slightly less than 32 001.
        QTest::newRow("182 days, 32 001 km: capped distance not rounded") << 182.0 << 32001.0 << 0.0 << 0.0 << 14000.0 * 182 / 365 << 25020.17;
        // A given business distance is taken as it stands, with no cap and no share for the days,
        // so 100 days give the same split as a full year. If it exceeds the total, the private
        // distance goes negative.
        QTest::newRow("business record, full year") << 365.0 << 25000.0 << 0.0 << 20000.0 << 20000.0 << 5000.0;
        QTest::newRow("business record, 100 days") << 100.0 << 25000.0 << 0.0 << 20000.0 << 20000.0 << 5000.0;
        QTest::newRow("business record above the total") << 365.0 << 1000.0 << 0.0 << 3000.0 << 3000.0 << -2000.0;
    }
    void splitDistance()
    {
        QFETCH(double, days);
        QFETCH(double, closeKm);
        QFETCH(double, openKm);
        QFETCH(double, businessKm);
        QFETCH(double, business);
        QFETCH(double, priv);
        TravelResult result = MarkedResult();
        SplitDistance(CurrentTaxYear(), Distances(days, closeKm, openKm, businessKm), result);
        QCOMPARE(result.TotalDistance, closeKm - openKm);
        QCOMPARE(result.BusinessDistance, business);
        QCOMPARE(result.PrivateDistance, priv);
        QCOMPARE(result.DeductionClaim, -6.0);
    }

    // The costs are 30 000 and 5 000 of the kilometres are business. Of 20 000 km in all, 15 000
    // are private, so private use is 30 000 x 15 000 / 20 000 = 22 500 and 7 500 can be claimed.
    // An allowance of 0 means no cap, not a cap of nothing.
    void actualCostWithDistances_data()
    {
        QTest::addColumn<double>("allowance");
        QTest::addColumn<double>("closeKm");
        QTest::addColumn<double>("claim");
        QTest::addColumn<double>("privateUse");
        QTest::newRow("capped at the allowance") << 6000.0 << 25000.0 << 6000.0 << 22500.0;
        QTest::newRow("below the allowance") << 8000.0 << 25000.0 << 7500.0 << 22500.0;
        QTest::newRow("no allowance entered") << 0.0 << 25000.0 << 7500.0 << 22500.0;
        // With a total of 1 km the share by distance would be 5 000 times the costs. The whole 30
        // 000 becomes private use instead and the claim is 0.
        QTest::newRow("a total of 1 km claims nothing") << 6000.0 << 5001.0 << 0.0 << 30000.0;
    }
    void actualCostWithDistances()
    {
        QFETCH(double, allowance);
        QFETCH(double, closeKm);
        QFETCH(double, claim);
        QFETCH(double, privateUse);
        TravelStore store;
        store.Result = MarkedResult();
        TravelSlot& slot = store.slot(1);
        SetCosts30000(slot);
        slot.Allowance = allowance;
        slot.CloseKm = closeKm;
        slot.OpenKm = 5000;
        slot.BusinessKm = 5000;
        slot.Days = 365;
        CalcTravelActual(CurrentTaxYear(), store, 1);

        QCOMPARE(store.SelectedSlot, std::int16_t(1));
        QCOMPARE(store.Result.TotalCosts, 30000.0);
        QCOMPARE(store.Result.TotalDistance, closeKm - 5000);
        QCOMPARE(store.Result.DeductionClaim, claim);
        QCOMPARE(store.Result.PrivateUse, privateUse);
        // The claim is capped in the result only; the allowance in the slot must come through
        // unchanged.
        QCOMPARE(slot.Allowance, allowance);
        // The deemed-cost figures stay as they were.
        QCOMPARE(store.Result.FixedCost, -7.0);
        QCOMPARE(store.Result.FuelRate, -8.0);
        QCOMPARE(store.Result.MaintenanceRate, -9.0);
        QCOMPARE(store.Result.FixedCostPerKm, -10.0);
        QCOMPARE(store.Result.TotalRate, -11.0);
    }

    // With every kilometre business, the costs of 19 999 998 would all be claimable. Even with no
    // allowance to cap it, the claim stops at 9 999 999.97.
    void actualCostClaimLimitedWithoutAllowance()
    {
        TravelStore store;
        TravelSlot& slot = store.slot(1);
        slot.FuelOil = 9999999;
        slot.OtherExpenses = 9999999;
        slot.CloseKm = 20000;
        slot.BusinessKm = 20000;
        slot.Days = 365;
        CalcTravelActual(CurrentTaxYear(), store, 1);
        QCOMPARE(store.Result.DeductionClaim, 9999999.97);
        QCOMPARE(store.Result.PrivateUse, 0.0);
    }

    // With no distances entered, private use comes from the vehicle value: 2.5 % a month, less
    // 0.22 % for fuel and 0.18 % for maintenance where those flags are set. The claim is what the
    // costs exceed it by. Costs below it give 0 for both figures; costs equal to it keep the
    // private use and claim 0.
    void actualCostFromValue_data()
    {
        QTest::addColumn<int>("slotNumber");
        QTest::addColumn<int>("includeFuel");
        QTest::addColumn<int>("includeMaintenance");
        QTest::addColumn<double>("costs");
        QTest::addColumn<double>("allowance");
        QTest::addColumn<double>("privateUse");
        QTest::addColumn<double>("claim");
        // 200 000 x (0.025 - 0.0022 - 0.0018) x 12 = 50 400
        QTest::newRow("slot 1, both flags, costs below") << 1 << 1 << 1 << 40000.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("slot 1, both flags, costs above") << 1 << 1 << 1 << 60000.0 << 0.0 << 50400.0 << 9600.0;
        QTest::newRow("slot 1, capped at the allowance") << 1 << 1 << 1 << 60000.0 << 5000.0 << 50400.0 << 5000.0;
        QTest::newRow("slot 1, fuel unticked") << 1 << 0 << 1 << 60000.0 << 0.0 << 55680.0 << 4320.0;
        QTest::newRow("slot 1, both unticked") << 1 << 0 << 0 << 70000.0 << 0.0 << 60000.0 << 10000.0;
        QTest::newRow("slot 3 gets no reductions") << 3 << 1 << 1 << 70000.0 << 0.0 << 60000.0 << 10000.0;
        QTest::newRow("slot 3, costs equal private use") << 3 << 1 << 1 << 60000.0 << 0.0 << 60000.0 << 0.0;
    }
    void actualCostFromValue()
    {
        QFETCH(int, slotNumber);
        QFETCH(int, includeFuel);
        QFETCH(int, includeMaintenance);
        QFETCH(double, costs);
        QFETCH(double, allowance);
        QFETCH(double, privateUse);
        QFETCH(double, claim);
        TravelStore store;
        store.IncludeFuel = static_cast<std::int16_t>(includeFuel);
        store.IncludeMaintenance = static_cast<std::int16_t>(includeMaintenance);
        TravelSlot& slot = store.slot(slotNumber);
        slot.VehicleValue = 200000;
        slot.WearAndTear = costs;
        slot.Allowance = allowance;
        // A period of 0 days would wipe out a pro-rated amount, so the expected 60 000 for slot 3
        // proves that the stored days are ignored. The last check makes sure that 0 is still
        // stored.
        slot.Days = slotNumber == 3 ? 0 : 365;  // slot 3 is always a full year
        CalcTravelActual(CurrentTaxYear(), store, slotNumber);
        QCOMPARE(store.Result.TotalCosts, costs);
        QCOMPARE(store.Result.PrivateUse, privateUse);
        QCOMPARE(store.Result.DeductionClaim, claim);
        QCOMPARE(store.Result.TotalDistance, 0.0);
        QCOMPARE(slot.Days, slotNumber == 3 ? 0.0 : 365.0);
    }

    void actualCostFromValueProRata()
    {
        TravelStore store;
        TravelSlot& slot = store.slot(1);
        slot.VehicleValue = 100000;
        slot.LeasePayments = 90000;
        slot.Days = 73;  // a fifth of the year
        CalcTravelActual(CurrentTaxYear(), store, 1);
        // A fifth of 30 000 is 6 000, less 528 for fuel and 432 for maintenance: 5 040. No flag is
        // set in this test, so both reductions rest on the store's starting flags.
        const double expected = 100000 * 0.025 * 12 * 73.0 / 365 - 0.0022 * 100000 * 73.0 / 365 * 12 - 0.0018 * 100000 * 73.0 / 365 * 12;
        QCOMPARE(store.Result.PrivateUse, expected);
        QCOMPARE(store.Result.PrivateUse, 5040.0);
        QCOMPARE(store.Result.DeductionClaim, 90000 - expected);
    }

    // 50 749 / 30 000 is 1.691633... rand, kept to six decimals and given as 169.1633 cents.
    // Adding 68.6 and 28.0 makes 265.7633 cents, and 10 000 km of that is 26 576.33. Total costs
    // and private use belong to the other method and keep their marks.
    void deemedWorkedCase()
    {
        TravelStore store;
        store.Result = MarkedResult();
        TravelSlot& slot = store.slot(1);
        slot.VehicleValue = 150000;
        slot.BusinessKm = 10000;
        slot.CloseKm = 35000;
        slot.OpenKm = 5000;
        slot.Days = 365;
        CalcTravelDeemed(CurrentTaxYear(), store, 1);
        const TravelResult& r = store.Result;
        QCOMPARE(store.SelectedSlot, std::int16_t(1));
        QCOMPARE(r.BusinessDistance, 10000.0);
        QCOMPARE(r.PrivateDistance, 20000.0);
        QCOMPARE(r.TotalDistance, 30000.0);
        QCOMPARE(r.FixedCost, 50749.0);
        QCOMPARE(r.FixedCostPerKm, 169.1633);
        QCOMPARE(r.FuelRate, 68.6);
        QCOMPARE(r.MaintenanceRate, 28.0);
        // The claim comes from 265.7633 cents, not from the rate as shown.
        QCOMPARE(r.DeductionClaim, 26576.33);
        QCOMPARE(r.TotalRate, 265.8);
        QCOMPARE(r.TotalCosts, -4.0);
        QCOMPARE(r.PrivateUse, -5.0);
    }

    // Floors and ties decided on the decimal value, not on the last bit of a double.
    void deemedDecimalBoundaries_data()
    {
        // A plain floor of the first quotient in binary would give 202.9567. The other two rows
        // need the sum to be an exact tie: rounding halves up would turn 392.45 into 392.5, and
        // always rounding down would turn 206.75 into 206.7.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("totalKm");
        QTest::addColumn<double>("businessKm");
        QTest::addColumn<double>("fixedCostPerKm");
        QTest::addColumn<double>("totalRate");
        QTest::addColumn<double>("claim");
        // 63 424 / 31 250 is exactly 2.029568 rand per km (held a hair below it).
        QTest::newRow("fixed cost per km on a six-decimal boundary") << 200000.0 << 31250.0 << 31250.0 << 202.9568 << 312.9 << 97767.75;
        // 14 672 / 11 603 = 1.2645005… rand: 126.45 + 58.6 + 21.7 = 206.75 cents, a tie.
        QTest::newRow("tie goes up to the even tenth") << 40000.0 << 11603.0 << 10000.0 << 126.45 << 206.8 << 20675.0;
        // 63 424 / 22 447 = 2.825500… rand: 282.55 + 68.8 + 41.1 = 392.45 cents, a tie.
        QTest::newRow("tie goes down to the even tenth") << 200000.0 << 22447.0 << 10000.0 << 282.55 << 392.4 << 39245.0;
    }

    void deemedDecimalBoundaries()
    {
        QFETCH(double, value);
        QFETCH(double, totalKm);
        QFETCH(double, businessKm);
        TravelStore store;
        TravelSlot& slot = store.slot(1);
        slot.VehicleValue = value;
        slot.CloseKm = totalKm;
        slot.BusinessKm = businessKm;
        slot.Days = 365;
        CalcTravelDeemed(CurrentTaxYear(), store, 1);
        // QTEST compares with the named column of the current row, so the three expected columns
        // need no QFETCH.
        QTEST(store.Result.FixedCostPerKm, "fixedCostPerKm");
        QTEST(store.Result.TotalRate, "totalRate");
        QTEST(store.Result.DeductionClaim, "claim");
    }

    // A kept record selects the actual costs whatever else is filled in. Without one, vehicle
    // value, days and business kilometres must all be present for the deemed figures, and each
    // None row leaves out just one of them.
    void windowCalculateChoosesTheMethod_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<double>("vehicleValue");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("businessKm");
        QTest::addColumn<int>("figures");
        QTest::newRow("deemed") << 0 << 150000.0 << 365.0 << 10000.0 << int(TravelFigures::Deemed);
        QTest::newRow("no vehicle value") << 0 << 0.0 << 365.0 << 10000.0 << int(TravelFigures::None);
        QTest::newRow("no period") << 0 << 150000.0 << 0.0 << 10000.0 << int(TravelFigures::None);
        QTest::newRow("no business km") << 0 << 150000.0 << 365.0 << 0.0 << int(TravelFigures::None);
        QTest::newRow("record kept") << 1 << 150000.0 << 365.0 << 10000.0 << int(TravelFigures::Actual);
        QTest::newRow("record kept, nothing else") << 1 << 0.0 << 0.0 << 0.0 << int(TravelFigures::Actual);
    }
    void windowCalculateChoosesTheMethod()
    {
        QFETCH(int, record);
        QFETCH(double, vehicleValue);
        QFETCH(double, days);
        QFETCH(double, businessKm);
        QFETCH(int, figures);
        TravelStore store;
        store.Result = MarkedResult();
        TravelSlot& slot = store.slot(1);
        slot.AccurateRecord = static_cast<std::int16_t>(record);
        slot.VehicleValue = vehicleValue;
        slot.Days = days;
        slot.BusinessKm = businessKm;
        slot.CloseKm = 35000;
        slot.OpenKm = 5000;
        // The returned value tells the caller whether the result holds new figures; after None it
        // still holds those of an earlier run.
        QCOMPARE(int(CalcTravelAllowance(CurrentTaxYear(), store, 1)), figures);
        // Nothing runs when the deemed figures cannot be had: the results stay as they were.
        if (figures == int(TravelFigures::None))
            QCOMPARE(store.Result.DeductionClaim, MarkedResult().DeductionClaim);
        else
            QVERIFY(store.Result.DeductionClaim != MarkedResult().DeductionClaim);
    }

    void deemedCases_data()
    {
        QTest::addColumn<int>("slotNumber");
        QTest::addColumn<double>("days");
        QTest::addColumn<int>("includeFuel");
        QTest::addColumn<int>("includeMaintenance");
        QTest::addColumn<double>("closeKm");
        QTest::addColumn<double>("allowance");
        QTest::addColumn<double>("fixedCostPerKm");
        QTest::addColumn<double>("fuelRate");
        QTest::addColumn<double>("maintenanceRate");
        QTest::addColumn<double>("claim");
        QTest::addColumn<double>("totalRate");
        // Value 100 000: R 39 928 a year, 62.5 and 24.2 cents per km; business 5 000 km.
        QTest::newRow("no distance: no fixed cost per km")
            << 1 << 365.0 << 1 << 1 << 0.0 << 0.0 << 0.0 << 62.5 << 24.2 << 5000 * (62.5 + 24.2) / 100 << 86.7;
        // Dividing by half a kilometre would give 79 856 rand per km. Below 1 km the fixed cost is
        // left out, and the claim rests on the two running rates: 5 000 x 86.7 / 100 = 4 335.
        QTest::newRow("less than 1 km: no fixed cost per km")
            << 1 << 365.0 << 1 << 1 << 0.5 << 0.0 << 0.0 << 62.5 << 24.2 << 5000 * (62.5 + 24.2) / 100 << 86.7;
        // 39 928 / 20 000 = 1.9964 rand per km
        QTest::newRow("full year") << 1 << 365.0 << 1 << 1 << 20000.0 << 0.0 << 199.64 << 62.5 << 24.2
                                   << 5000 * (199.64 + 62.5 + 24.2) / 100 << 286.3;
        QTest::newRow("capped at the allowance") << 1 << 365.0 << 1 << 1 << 20000.0 << 10000.0 << 199.64 << 62.5 << 24.2 << 10000.0 << 286.3;
        // 1.9964 x 100 / 365 = 0.546958..., rounded down to 0.546958
        QTest::newRow("100 days pro-rates the fixed cost")
            << 1 << 100.0 << 1 << 1 << 20000.0 << 0.0 << 54.6958 << 62.5 << 24.2 << 5000 * (54.6958 + 62.5 + 24.2) / 100 << 141.4;
        QTest::newRow("fuel unticked") << 1 << 365.0 << 0 << 1 << 20000.0 << 0.0 << 199.64 << 0.0 << 24.2 << 5000 * (199.64 + 24.2) / 100 << 223.8;
        QTest::newRow("maintenance unticked") << 1 << 365.0 << 1 << 0 << 20000.0 << 0.0 << 199.64 << 62.5 << 0.0
                                              << 5000 * (199.64 + 62.5) / 100 << 262.1;
        QTest::newRow("slot 3 is a full year whatever is stored")
            << 3 << 100.0 << 1 << 1 << 20000.0 << 0.0 << 199.64 << 62.5 << 24.2 << 5000 * (199.64 + 62.5 + 24.2) / 100 << 286.3;
        // Slot 3 obeys the fuel flag here, whereas the actual-cost method gives that slot no
        // reductions at all.
        QTest::newRow("slot 3 with fuel unticked")
            << 3 << 365.0 << 0 << 1 << 20000.0 << 0.0 << 199.64 << 0.0 << 24.2 << 5000 * (199.64 + 24.2) / 100 << 223.8;
    }
    void deemedCases()
    {
        QFETCH(int, slotNumber);
        QFETCH(double, days);
        QFETCH(int, includeFuel);
        QFETCH(int, includeMaintenance);
        QFETCH(double, closeKm);
        QFETCH(double, allowance);
        QFETCH(double, fixedCostPerKm);
        QFETCH(double, fuelRate);
        QFETCH(double, maintenanceRate);
        QFETCH(double, claim);
        QFETCH(double, totalRate);
        TravelStore store;
        store.IncludeFuel = static_cast<std::int16_t>(includeFuel);
        store.IncludeMaintenance = static_cast<std::int16_t>(includeMaintenance);
        TravelSlot& slot = store.slot(slotNumber);
        slot.VehicleValue = 100000;
        slot.BusinessKm = 5000;
        slot.CloseKm = closeKm;
        slot.Allowance = allowance;
        slot.Days = days;
        CalcTravelDeemed(CurrentTaxYear(), store, slotNumber);
        const TravelResult& r = store.Result;
        QCOMPARE(store.SelectedSlot, std::int16_t(slotNumber));
        // The yearly fixed cost is reported in full even for 100 days; the days reduce only the
        // cost per km.
        QCOMPARE(r.FixedCost, 39928.0);
        QCOMPARE(r.FixedCostPerKm, fixedCostPerKm);
        QCOMPARE(r.FuelRate, fuelRate);
        QCOMPARE(r.MaintenanceRate, maintenanceRate);
        QCOMPARE(r.DeductionClaim, claim);
        QCOMPARE(r.TotalRate, totalRate);
        QCOMPARE(slot.Days, days);  // the working copy is not written back
    }
};

// No application object is created, so these tests must not come to need an event loop.
QTEST_APPLESS_MAIN(TravelEngineTest)
#include "tst_travelengine.moc"
