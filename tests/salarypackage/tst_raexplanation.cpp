// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypackage/RaExplanation.h"
#include "taxyear/TaxYear.h"

#include <QTest>

// Checks the text that explains the R/A limits: the amount format first, then the lines for limit
// A and limit C. The line tests fill in only the stored result fields that a calculation would
// leave behind, so no calculation runs here. Stored monthly figures must come out as annual ones,
// while annual figures are shown as they are. PackagePeriod is declared to Qt's meta-type system
// because it serves as a test data column.
Q_DECLARE_METATYPE(PackagePeriod)

class RaExplanationTest : public QObject {
    Q_OBJECT
private slots:
    void amountsAreGroupedInThrees_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("below a thousand") << 145.8333 << "145.83";
        QTest::newRow("thousands") << 4800.0 << "4 800.00";
        QTest::newRow("exact hundred thousands") << 120000.0 << "120 000.00";
        QTest::newRow("millions") << 1234567.891 << "1 234 567.89";
        QTest::newRow("nine digits") << 999999999.99 << "999 999 999.99";
        // Rounding has to come before grouping: 999.999 becomes 1000.00 and only then needs a
        // separator.
        QTest::newRow("rounds up into a new group") << 999.999 << "1 000.00";
        QTest::newRow("negative") << -1300.0 << "-1 300.00";
        // Rounding leaves zero here, so the minus sign must go as well.
        QTest::newRow("no negative zero") << -0.001 << "0.00";
    }
    void amountsAreGroupedInThrees()
    {
        QFETCH(double, amount);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(FormatRaAmount(amount)), shown);
    }

    void lineA_data()
    {
        QTest::addColumn<PackagePeriod>("period");
        QTest::addColumn<double>("pension");
        QTest::addColumn<double>("limitA");
        QTest::addColumn<QString>("line");
        // LimitA is held per month: (3 500 - 4 800) / 12 is about -108.33. The line multiplies by
        // 12 again and shows -1 300, with the minus sign ahead of the R rather than after it as in
        // a bare formatted amount.
        QTest::newRow("monthly pension 400") << PackagePeriod::Monthly << 400.0 << (3500.0 - 400 * 12) / 12
                                             << "ie: R 3 500 - R4 800.00 = - R1 300.00";
        QTest::newRow("annual pension 2 000") << PackagePeriod::Annual << 2000.0 << 1500.0 << "ie: R 3 500 - R2 000.00 = R1 500.00";
        QTest::newRow("exactly the limit") << PackagePeriod::Annual << 3500.0 << 0.0 << "ie: R 3 500 - R3 500.00 = R0.00";
        // The result shown follows the stored LimitA, not the subtraction printed before it, which
        // would give 3 500.
        QTest::newRow("before any calculation") << PackagePeriod::Monthly << 0.0 << 0.0 << "ie: R 3 500 - R0.00 = R0.00";
    }
    void lineA()
    {
        QFETCH(PackagePeriod, period);
        QFETCH(double, pension);
        QFETCH(double, limitA);
        QFETCH(QString, line);
        SalaryPackageValues values;
        values.PensionDeducted = pension;
        values.LimitA = limitA;
        QCOMPARE(QString::fromStdString(RaLineA(CurrentTaxYear(), values, period)), line);
    }

    void lineC_data()
    {
        QTest::addColumn<PackagePeriod>("period");
        QTest::addColumn<double>("limitC");
        QTest::addColumn<QString>("line");
        // The line works back from the limit to the income: 1 500 a month is 18 000 a year, and 18
        // 000 / 0.15 gives 120 000. The annual row skips the factor of 12: 8 100 / 0.15 is 54 000.
        QTest::newRow("monthly") << PackagePeriod::Monthly << 0.15 * 10000 << "ie: R 120 000.00 X 15% = R18 000.00";
        QTest::newRow("annual") << PackagePeriod::Annual << 0.15 * 54000 << "ie: R 54 000.00 X 15% = R8 100.00";
        QTest::newRow("before any calculation") << PackagePeriod::Annual << 0.0 << "ie: R 0.00 X 15% = R0.00";
    }
    void lineC()
    {
        QFETCH(PackagePeriod, period);
        QFETCH(double, limitC);
        QFETCH(QString, line);
        SalaryPackageValues values;
        values.LimitC = limitC;
        QCOMPARE(QString::fromStdString(RaLineC(CurrentTaxYear(), values, period)), line);
    }
};

QTEST_APPLESS_MAIN(RaExplanationTest)
#include "tst_raexplanation.moc"
