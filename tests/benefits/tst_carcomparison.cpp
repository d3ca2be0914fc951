// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/CarComparison.h"
#include "benefits/CompanyCar.h"
#include "benefits/CompanyHouse.h"
#include "benefits/ShownBenefitFigures.h"
#include "benefits/TravelEngine.h"
#include "taxyear/TaxYear.h"

#include <QTest>

#include <functional>

// What a row changes in its copy of the year, and the figure it reads from the calculation.
using YearChange = std::function<void(TaxYear&)>;
using YearFigure = std::function<double(const TaxYear&)>;
// QVariant can only hold a type registered with the meta-type system. Without these two
// registrations addColumn and QFETCH could not carry the std::function values of the last table.
Q_DECLARE_METATYPE(YearChange)
Q_DECLARE_METATYPE(YearFigure)

class CarComparisonTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its _data slot by name and runs the test once per row, so the two
    // names must change together. The columns must exist before the first row, and each row
    // streams its values in column order.
    void taxAfterRebate_data()
    {
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("tax");
        QTest::newRow("nothing") << 0.0 << 0.0;
        QTest::newRow("negative amount") << -5000.0 << 0.0;
        // 18 % of 50 000 is 9 000, less than the rebate of 10 260. The result stops at zero rather
        // than becoming -1 260.
        QTest::newRow("tax below the rebate") << 50000.0 << 0.0;
        // The edge of the zero range: 57 000 × 18 % is exactly 10 260.
        QTest::newRow("tax equal to the rebate") << 57000.0 << 0.0;
        QTest::newRow("first band") << 100000.0 << 7740.0;
        QTest::newRow("second band") << 200000.0 << 29940.0;
        QTest::newRow("third band") << 260000.0 << 46890.0;
    }
    void taxAfterRebate()
    {
        QFETCH(double, taxable);
        QFETCH(double, tax);
        // QCOMPARE on doubles allows a tiny relative error, but an expected 0.0 leaves no such
        // margin, so the first four rows need an exact zero.
        QCOMPARE(CalcTaxAfterRebate(CurrentTaxYear(), taxable), tax);
    }

    // TaxableIncome is left unset, and the calculation must then return false before it touches
    // its outputs or the store.
    void noIncomeComputesNothing()
    {
        ComparisonData data;
        data.CarValue = 200000;
        TravelStore store;
        store.slot(3).VehicleValue = 150000;
        // With an income, an accurate record without km gets the slot's vehicle value cleared. The
        // value still standing afterwards shows that the travel step did not run.
        store.slot(3).AccurateRecord = 1;
        ComparisonFigures figures;
        // Non-zero figures are planted so that an early reset to zero would be noticed as well as
        // a calculation.
        figures.PresentTax = 123.45;
        figures.TaxWithAllowance = 67.89;
        QVERIFY(!CalcCarComparison(CurrentTaxYear(), data, store, figures));
        QCOMPARE(figures.PresentTax, 123.45);
        // A car value of 200 000 would give 60 000 here if the benefit were worked out regardless
        // of the income.
        QCOMPARE(figures.TaxableFirstCar, 0.0);
        QCOMPARE(figures.TaxWithAllowance, 67.89);
        QCOMPARE(store.slot(3).VehicleValue, 150000.0);
        // A completed comparison leaves 3 here, so 0 confirms that no slot was selected.
        QCOMPARE(store.SelectedSlot, std::int16_t(0));
    }

    void companyCarFigures()
    {
        ComparisonData data;
        data.TaxableIncome = 200000;
        data.CarValue = 200000;
        TravelStore store;
        ComparisonFigures figures;
        QVERIFY(CalcCarComparison(CurrentTaxYear(), data, store, figures));
        QCOMPARE(figures.PresentTax, 29940.0);
        // 2.5 % a month on 200 000 for 12 months is 60 000. The second car is taxed at 4 % a
        // month: 8 000 × 12 = 96 000. Each benefit is added to the income on its own, never both
        // together.
        QCOMPARE(figures.TaxableFirstCar, 60000.0);
        QCOMPARE(figures.TaxableSecondCar, 96000.0);
        QCOMPARE(figures.TaxFirstCar, 46890.0);   // tax on 260 000 less 10 260
        QCOMPARE(figures.TaxSecondCar, 57690.0);  // tax on 296 000 less 10 260
        // An empty slot 3 claims nothing: the tax is on the income alone.
        QCOMPARE(figures.TaxWithAllowance, 29940.0);
        QCOMPARE(store.SelectedSlot, std::int16_t(3));
    }

    void actualCostClearsTheVehicleValue()
    {
        ComparisonData data;
        data.TaxableIncome = 200000;
        TravelStore store;
        // This is a reference into the store, so the checks below see what the calculation writes
        // back to the caller's slot.
        TravelSlot& slot = store.slot(3);
        slot.AccurateRecord = 1;
        slot.VehicleValue = 150000;
        slot.FuelOil = 40000;
        slot.Allowance = 30000;
        ComparisonFigures figures;
        QVERIFY(CalcCarComparison(CurrentTaxYear(), data, store, figures));
        // Keeping the value would matter: a private use of 2.5 % × 150 000 × 12 = 45 000 would
        // exceed the costs of 40 000 and leave nothing to claim.
        QCOMPARE(slot.VehicleValue, 0.0);
        QCOMPARE(store.Result.PrivateUse, 0.0);
        // The claim stops at the allowance of 30 000 although the costs are 40 000. Allowance and
        // claim then cancel out in the taxable amount, which is why the tax equals that on the
        // income alone.
        QCOMPARE(store.Result.DeductionClaim, 30000.0);
        QCOMPARE(figures.TaxWithAllowance, figures.PresentTax);
    }

    void deemedCaseOfAFullYear()
    {
        ComparisonData data;
        data.TaxableIncome = 200000;
        TravelStore store;
        TravelSlot& slot = store.slot(3);
        slot.VehicleValue = 150000;
        slot.Allowance = 50000;
        slot.CloseKm = 30000;
        slot.OpenKm = 5000;
        ComparisonFigures figures;
        QVERIFY(CalcCarComparison(CurrentTaxYear(), data, store, figures));
        QCOMPARE(slot.VehicleValue, 150000.0);
        // No business km are given, so they are derived: 30 000 - 5 000 = 25 000 km travelled,
        // less 18 000 private, leaves 7 000. The claim is 7 000 × 2.99596 = 20 971.72, below the
        // allowance and so not cut by it.
        QCOMPARE(store.Result.BusinessDistance, 7000.0);
        // 50 749 / 25 000 = 2.02996 rand per km, with 68.6 and 28.0 cents: 299.596 cents per km
        QCOMPARE(store.Result.DeductionClaim, 20971.72);
        // tax on 200 000 + 50 000 - 20 972, less 10 260
        QCOMPARE(figures.TaxWithAllowance, 37598.4);
    }

    void claimRoundedHalfToEven_data()
    {
        QTest::addColumn<double>("costs");
        QTest::addColumn<double>("tax");
        // A claim of half the costs over 2 km, all of them business.
        QTest::newRow("500.5 goes down to 500") << 1001.0 << 7650.0;  // tax on 99 500
        // The pair of rows tells the rounding modes apart. Rounding halves up would turn 500.5
        // into 501 and fail the first row, while cutting off the fraction would turn 501.5 into
        // 501 and fail this one.
        QTest::newRow("501.5 goes up to 502") << 1003.0 << 7649.64;   // tax on 99 498
    }
    void claimRoundedHalfToEven()
    {
        QFETCH(double, costs);
        QFETCH(double, tax);
        ComparisonData data;
        data.TaxableIncome = 100000;
        TravelStore store;
        TravelSlot& slot = store.slot(3);
        slot.AccurateRecord = 1;
        slot.OtherExpenses = costs;
        slot.CloseKm = 2;
        // One business km out of two travelled halves the costs, which puts the claim exactly on a
        // half rand. The allowance stays at zero, and that does not cap the claim.
        slot.BusinessKm = 1;
        ComparisonFigures figures;
        QVERIFY(CalcCarComparison(CurrentTaxYear(), data, store, figures));
        // The stored claim keeps its half rand; only the amount that enters the tax is rounded.
        QCOMPARE(store.Result.DeductionClaim, costs / 2);
        QCOMPARE(figures.TaxWithAllowance, tax);
    }

    // The window shows whole rand: rounded down, except the tax with the allowance, which goes
    // to the nearest rand (a half to the even rand) and is printed rounded down.
    void shownFigures_data()
    {
        QTest::addColumn<double>("figure");
        QTest::addColumn<double>("roundedDown");
        QTest::addColumn<double>("toEvenRand");
        QTest::newRow("12 345.67") << 12345.67 << 12345.0 << 12346.0;
        QTest::newRow("12 344.50") << 12344.5 << 12344.0 << 12344.0;
        QTest::newRow("12 345.50") << 12345.5 << 12345.0 << 12346.0;
        // In binary floating point 4.35 * 100 comes out just under 435, so a bare floor would show
        // 434. The rounding down has to tolerate such an error.
        QTest::newRow("a whole rand held a hair below") << 4.35 * 100 << 435.0 << 435.0;
    }
    void shownFigures()
    {
        QFETCH(double, figure);
        QFETCH(double, roundedDown);
        QFETCH(double, toEvenRand);
        ComparisonFigures figures;
        figures.PresentTax = figure;
        figures.TaxableFirstCar = figure;
        figures.TaxableSecondCar = figure;
        figures.TaxFirstCar = figure;
        figures.TaxSecondCar = figure;
        figures.TaxWithAllowance = figure;
        const ShownComparisonFigures shown = ShowComparisonFigures(figures, 1234.56);
        for (double down : {shown.PresentTax, shown.TaxableFirstCar, shown.TaxableSecondCar, shown.TaxFirstCar, shown.TaxSecondCar})
            QCOMPARE(down, roundedDown);
        QCOMPARE(shown.TaxWithAllowance, toEvenRand);
        // The claim is handed over separately and passes through with its cents, unlike the six
        // tax figures.
        QCOMPARE(shown.DeductionClaim, 1234.56);
    }

    // Each calculation works by the year it is handed: a year with other figures moves the
    // result by exactly what those figures imply, and the program's year still gives its own.
    void calculationsWorkByTheYearTheyAreHanded_data()
    {
        QTest::addColumn<YearChange>("change");
        QTest::addColumn<YearFigure>("figure");
        QTest::addColumn<double>("programYear");
        QTest::addColumn<double>("otherYear");

        // (2.5 % − 0.22 %) × 200 000 × 12 = 54 720; (3 % − 0.3 %) × 200 000 × 12 = 64 800
        QTest::newRow("company car: rate and fuel reduction") << YearChange([](TaxYear& y) {
            y.CarBenefitRate = 0.03;
            y.CarFuelReduction = 0.003;
        }) << YearFigure([](const TaxYear& y) {
            CompanyCarData data;
            data.CarValue = 200000;
            data.FuelPaidBy = PaidByEmployee;
            data.MonthsOfUse = 12;
            FBCCCALC(y, data);
            return data.TaxableFirstCar;
        }) << 54720.0 << 64800.0;
        // (120 000 − 20 000) × 15 % = 15 000; (120 000 − 30 000) × 20 % = 18 000
        QTest::newRow("company house: exemption and rate") << YearChange([](TaxYear& y) {
            y.HouseSalaryExemption = 30000;
            y.HouseRate = 0.2;
        }) << YearFigure([](const TaxYear& y) {
            CompanyHouseData data;
            data.Salary = 120000;
            data.Rooms = 2;
            data.MonthsOccupied = 12;
            RACCCALC(y, data);
            return data.TaxableAmount;
        }) << 15000.0 << 18000.0;
        // 200 000 + 2.5 % × 12 × 200 000 = 260 000: 45 450 + 30 % × 39 000 − 10 260 = 46 890;
        // with 3 % the car adds 12 000 more (3 600 tax) and a rebate of 11 000 takes 740 more.
        QTest::newRow("car comparison: car rate and primary rebate") << YearChange([](TaxYear& y) {
            y.CarBenefitRate = 0.03;
            y.PrimaryRebate = 11000;
        }) << YearFigure([](const TaxYear& y) {
            TravelStore store;
            ComparisonFigures figures;
            // Income and car value are deliberately the same number here, so the braces give the
            // same data whichever of the two comes first. The empty store adds no travel claim.
            CalcCarComparison(y, {200000, 200000}, store, figures);
            return figures.TaxFirstCar;
        }) << 46890.0 << 49750.0;
        // 10 000 km × (50 749 ÷ 30 000 km, down to 1.691633, + 0.686 + 0.280) = 26 576.33;
        // a fixed cost of 60 000 makes it 2.000000 a km: 10 000 × 2.966 = 29 660.
        QTest::newRow("travel, deemed: the table's fixed cost")
            << YearChange([](TaxYear& y) { y.DeemedCostTable[3].FixedCost = 60000; }) << YearFigure([](const TaxYear& y) {
                   TravelStore store;
                   TravelSlot& slot = store.slot(1);
                   slot.VehicleValue = 150000;
                   slot.CloseKm = 35000;
                   slot.OpenKm = 5000;
                   slot.BusinessKm = 10000;
                   // CalcTravelAllowance and CalcTravelDeemed are called directly in these rows,
                   // so the full year is set here; the tests through CalcCarComparison leave Days
                   // alone.
                   slot.Days = 365;
                   CalcTravelAllowance(y, store, 1);
                   return store.Result.DeductionClaim;
               })
            << 26576.33 << 29660.0;
        // No record of business km: 25 000 km less 18 000 private, or less 20 000 private.
        QTest::newRow("travel, no km record: private km a year")
            << YearChange([](TaxYear& y) { y.PrivateKmPerYear = 20000; }) << YearFigure([](const TaxYear& y) {
                   TravelStore store;
                   TravelSlot& slot = store.slot(1);
                   slot.VehicleValue = 150000;
                   slot.CloseKm = 25000;
                   slot.Days = 365;
                   CalcTravelDeemed(y, store, 1);
                   return store.Result.BusinessDistance;
               })
            << 7000.0 << 5000.0;
        // Costs of 80 000 less the private use 2.5 % × 200 000 × 12 = 60 000, or 3 %: 72 000.
        QTest::newRow("travel, actual cost without km: car rate")
            << YearChange([](TaxYear& y) { y.CarBenefitRate = 0.03; }) << YearFigure([](const TaxYear& y) {
                   TravelStore store;
                   // With both switches at 0 the private use is charged at the full monthly rate,
                   // as the expected figures assume.
                   store.IncludeFuel = 0;
                   store.IncludeMaintenance = 0;
                   TravelSlot& slot = store.slot(1);
                   slot.AccurateRecord = 1;
                   // Called directly, the actual-cost calculation still uses this value for the
                   // private use. CalcCarComparison would have cleared it first.
                   slot.VehicleValue = 200000;
                   slot.FuelOil = 80000;
                   slot.Days = 365;
                   CalcTravelAllowance(y, store, 1);
                   return store.Result.DeductionClaim;
               })
            << 20000.0 << 8000.0;
    }
    void calculationsWorkByTheYearTheyAreHanded()
    {
        QFETCH(YearChange, change);
        QFETCH(YearFigure, figure);
        // The row alters a copy, so the program's year stays as it was for the second check and
        // for later rows.
        TaxYear other = CurrentTaxYear();
        change(other);
        // QTEST compares with the named column of the current row. The altered year goes first, so
        // anything it left behind in shared state would show up in the program year's figure.
        QTEST(figure(other), "otherYear");
        QTEST(figure(CurrentTaxYear()), "programYear");
    }
};

// The tests need no application object or event loop, so this main creates none. The class is
// declared in a source file, which is why its moc output has to be included after it.
QTEST_APPLESS_MAIN(CarComparisonTest)
#include "tst_carcomparison.moc"
