// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/CompanyCar.h"
#include "benefits/ShownBenefitFigures.h"
#include "taxyear/TaxYear.h"

#include <QTest>

// Checks the company car calculation on plain records, without a window. FBCCCALC reads the car
// value, who pays for fuel and maintenance, and the months of use, then writes the taxable amounts
// for a first and a second car into the same record. ShowCompanyCarFigures turns those into whole
// rand, so it has to be called after FBCCCALC. The table-driven tests cover the rates, the limits
// and the rounding; the last one covers a freshly reset record.
class CompanyCarTest : public QObject {
    Q_OBJECT
private slots:
    void taxableAmounts_data()
    {
        QTest::addColumn<double>("carValue");
        QTest::addColumn<int>("fuel");
        QTest::addColumn<int>("maintenance");
        QTest::addColumn<double>("months");
        QTest::addColumn<double>("firstCar");
        QTest::addColumn<double>("secondCar");
        // Column types must match the streamed values exactly, so the enum travels as int and is
        // cast back in the test.
        const int er = PaidByEmployer;
        const int ee = PaidByEmployee;
        // Monthly rates are 2.5% of the value for the first car and 4% for the second: 5000 and
        // 8000 here, times 12.
        QTest::newRow("both by employer") << 200000.0 << er << er << 12.0 << 60000.0 << 96000.0;
        // Fuel paid by the employee takes 0.22% of the value off both rates: 5000 - 440 = 4560 a
        // month, or 54720 a year. Maintenance takes off 0.18%, and the two add up to 0.4%.
        QTest::newRow("fuel by employee") << 200000.0 << ee << er << 12.0 << 54720.0 << 90720.0;
        QTest::newRow("maintenance by employee") << 200000.0 << er << ee << 12.0 << 55680.0 << 91680.0;
        QTest::newRow("both by employee") << 200000.0 << ee << ee << 12.0 << 50400.0 << 86400.0;
        QTest::newRow("half a year") << 200000.0 << er << er << 6.0 << 30000.0 << 48000.0;
        QTest::newRow("one month, both by employee") << 200000.0 << ee << ee << 1.0 << 4200.0 << 7200.0;
        QTest::newRow("period 0") << 200000.0 << ee << ee << 0.0 << 0.0 << 0.0;
        QTest::newRow("value 0") << 0.0 << er << er << 12.0 << 0.0 << 0.0;
        // The expected amounts are written as formulas because they are not whole rand: the first
        // is 2999999.7.
        QTest::newRow("largest value") << 9999999.0 << er << er << 12.0 << 0.025 * 9999999.0 * 12 << 0.04 * 9999999.0 * 12;
    }
    void taxableAmounts()
    {
        QFETCH(double, carValue);
        QFETCH(int, fuel);
        QFETCH(int, maintenance);
        QFETCH(double, months);
        QFETCH(double, firstCar);
        QFETCH(double, secondCar);
        CompanyCarData data;
        data.CarValue = carValue;
        data.FuelPaidBy = static_cast<PaidBy>(fuel);
        data.MaintenancePaidBy = static_cast<PaidBy>(maintenance);
        data.MonthsOfUse = months;
        // No row expects -1, so an amount that was not written would show, even where the result
        // is 0.
        data.TaxableFirstCar = -1;
        data.TaxableSecondCar = -1;
        FBCCCALC(CurrentTaxYear(), data);
        QCOMPARE(data.TaxableFirstCar, firstCar);
        QCOMPARE(data.TaxableSecondCar, secondCar);
        // The inputs stay as they were.
        QCOMPARE(data.CarValue, carValue);
        QCOMPARE(data.FuelPaidBy, static_cast<PaidBy>(fuel));
        QCOMPARE(data.MaintenancePaidBy, static_cast<PaidBy>(maintenance));
        QCOMPARE(data.MonthsOfUse, months);
    }

    // The window, the printout and tavrin-cli show whole rand, a half going up.
    void shownInWholeRand_data()
    {
        QTest::addColumn<double>("carValue");
        QTest::addColumn<int>("fuel");
        QTest::addColumn<double>("firstCar");
        QTest::addColumn<double>("secondCar");
        // 180 x 2.5% = 4.50 must become 5; cutting off or rounding to even would give 4.
        QTest::newRow("4.50 and 7.20") << 180.0 << int(PaidByEmployer) << 5.0 << 7.0;
        QTest::newRow("2.28 and 3.78") << 100.0 << int(PaidByEmployee) << 2.0 << 4.0;
    }
    void shownInWholeRand()
    {
        QFETCH(double, carValue);
        QFETCH(int, fuel);
        CompanyCarData data;
        data.CarValue = carValue;
        data.FuelPaidBy = static_cast<PaidBy>(fuel);
        // One month keeps the amounts small enough for the cents to decide the rounding.
        // Maintenance keeps its default, the employer.
        data.MonthsOfUse = 1;
        FBCCCALC(CurrentTaxYear(), data);
        const ShownCompanyCarFigures shown = ShowCompanyCarFigures(data);
        // QTEST compares with the named column of the current row, so these two need no QFETCH.
        QTEST(shown.TaxableFirstCar, "firstCar");
        QTEST(shown.TaxableSecondCar, "secondCar");
    }

    void resetRecordGivesNothing()
    {
        CompanyCarData data;
        // Amounts from an earlier calculation must be overwritten with 0, not left standing when
        // there is no car value.
        data.TaxableFirstCar = 5;
        data.TaxableSecondCar = 5;
        FBCCCALC(CurrentTaxYear(), data);
        QCOMPARE(data.TaxableFirstCar, 0.0);
        QCOMPARE(data.TaxableSecondCar, 0.0);
    }
};

// The calculation needs no application object or event loop, so none is created.
QTEST_APPLESS_MAIN(CompanyCarTest)
#include "tst_companycar.moc"
