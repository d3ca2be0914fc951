// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/CompanyHouse.h"
#include "benefits/ShownBenefitFigures.h"
#include "taxyear/TaxYear.h"

#include <QTest>

// Checks the company house benefit calculation with a table of cases and no window.
// taxableAmount_data() supplies the rows and QTest runs taxableAmount() once per row: it fills a
// record, lets RACCCALC write the factor and the amount into it, and compares both with the row.
// The same record then goes to ShowCompanyHouseFigures(), which gives the figure for display. The
// expected amounts follow (salary - 20000) * factor * months / 12 - rent.
class CompanyHouseTest : public QObject {
    Q_OBJECT
private slots:
    void taxableAmount_data()
    {
        QTest::addColumn<double>("salary");
        QTest::addColumn<int>("accommodation");
        QTest::addColumn<int>("power");
        QTest::addColumn<double>("rooms");
        QTest::addColumn<double>("rent");
        QTest::addColumn<double>("months");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("shown");  // in the window, the printout and tavrin-cli
        // The enum values travel as ints and are cast back in taxableAmount(). The << operands
        // must have the exact type of their column, which is why whole numbers are written as 3.0
        // and 12.0.
        const int u = Unfurnished;
        const int f = Furnished;
        const int self = PowerPaidBySelf;
        const int er = PowerPaidByEmployer;
        QTest::newRow("unfurnished, self, 3 rooms") << 100000.0 << u << self << 3.0 << 0.0 << 12.0 << 0.15 << 12000.0 << 12000.0;
        QTest::newRow("furnished, self, 4 rooms") << 100000.0 << f << self << 4.0 << 0.0 << 12.0 << 0.17 << 13600.0 << 13600.0;
        QTest::newRow("unfurnished, employer, 4 rooms") << 100000.0 << u << er << 4.0 << 0.0 << 12.0 << 0.17 << 13600.0 << 13600.0;
        // Furnished together with employer-paid power gives 0.18 with 3 rooms as well as with 6.
        // Just one of the two gives 0.17 with 4 rooms, but stays at 0.15 with 3.
        QTest::newRow("furnished, employer, 3 rooms") << 100000.0 << f << er << 3.0 << 0.0 << 12.0 << 0.18 << 14400.0 << 14400.0;
        QTest::newRow("furnished, employer, 6 rooms") << 100000.0 << f << er << 6.0 << 0.0 << 12.0 << 0.18 << 14400.0 << 14400.0;
        QTest::newRow("unfurnished, self, 4 rooms") << 100000.0 << u << self << 4.0 << 0.0 << 12.0 << 0.15 << 12000.0 << 12000.0;
        QTest::newRow("furnished, self, 3 rooms") << 100000.0 << f << self << 3.0 << 0.0 << 12.0 << 0.15 << 12000.0 << 12000.0;
        QTest::newRow("unfurnished, employer, 3 rooms") << 100000.0 << u << er << 3.0 << 0.0 << 12.0 << 0.15 << 12000.0 << 12000.0;
        // 80000 * 0.15 * 6 / 12 = 6000, less the full rent of 5000.
        QTest::newRow("six months, rent not pro-rated") << 100000.0 << u << self << 3.0 << 5000.0 << 6.0 << 0.15 << 1000.0 << 1000.0;
        QTest::newRow("rent above the benefit") << 100000.0 << u << self << 3.0 << 15000.0 << 12.0 << 0.15 << -3000.0 << 0.0;
        QTest::newRow("salary below R 20 000") << 10000.0 << u << self << 3.0 << 0.0 << 12.0 << 0.15 << -1500.0 << 0.0;
        QTest::newRow("no months, rent still off") << 100000.0 << u << self << 3.0 << 2000.0 << 0.0 << 0.15 << -2000.0 << 0.0;
        // 50 * 0.17 = 8.5, which tells rounding up from rounding a half to the even number, 8.
        QTest::newRow("half a rand shows as the rand above") << 20050.0 << f << self << 4.0 << 0.0 << 12.0 << 0.17 << 8.5 << 9.0;
        QTest::newRow("reset values") << 0.0 << u << self << 0.0 << 0.0 << 0.0 << 0.15 << 0.0 << 0.0;
    }
    void taxableAmount()
    {
        QFETCH(double, salary);
        QFETCH(int, accommodation);
        QFETCH(int, power);
        QFETCH(double, rooms);
        QFETCH(double, rent);
        QFETCH(double, months);
        QFETCH(double, factor);
        QFETCH(double, amount);
        CompanyHouseData data;
        data.Salary = salary;
        data.Accommodation = static_cast<Furnishing>(accommodation);
        data.PowerPaidBy = static_cast<PowerPayer>(power);
        data.Rooms = rooms;
        data.RentPaid = rent;
        data.MonthsOccupied = months;
        RACCCALC(CurrentTaxYear(), data);
        QCOMPARE(data.RateFactor, factor);
        QCOMPARE(data.TaxableAmount, amount);
        // QTEST reads the column itself, so it has no QFETCH. A negative amount stays in the
        // record and becomes 0 in the shown figure.
        QTEST(ShowCompanyHouseFigures(data).TaxableAmount, "shown");
    }
};

QTEST_APPLESS_MAIN(CompanyHouseTest)
#include "tst_companyhouse.moc"
