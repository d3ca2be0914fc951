// SPDX-License-Identifier: GPL-3.0-or-later
#include "taxyear/Working.h"

#include <QTest>

#include <bit>
#include <cstdint>

// A sum's figure, plain or stated, is the plain expression of its terms in their order and
// arithmetic, and a stated one's rule shows those same terms.
template <typename Sum>
double Added(double first, double second, double third)
{
    return Sum(Rand(first)).plus(Rand(second)).plus(Rand(third)).value();
}

class StatedSumTest : public QObject {
    Q_OBJECT
private slots:
    void addsInOrderInItsArithmetic_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("third");
        QTest::addColumn<double>("sum");
        // 1e16 + 1 rounds back to 1e16 in double, each time: added in another order the ones would count.
        QTest::newRow("double, term by term") << false << 1e16 << 1.0 << 1.0 << 1e16;
        QTest::newRow("extended, stored as a double") << true << 1e16 << 1.0 << 1.0 << 10000000000000002.0;
        QTest::newRow("a term of 0 is added too") << false << -0.0 << 0.0 << -0.0 << 0.0;
    }
    void addsInOrderInItsArithmetic()
    {
        QFETCH(bool, extended);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, third);
        QFETCH(double, sum);
        // Bit for bit: QCOMPARE on doubles would let a last-place difference (or a zero's sign) pass.
        const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
        if (extended) {
            QCOMPARE(bits(Added<PlainSum<long double>>(first, second, third)), bits(sum));
            QCOMPARE(bits(Added<StatedSum<long double>>(first, second, third)), bits(sum));
        } else {
            QCOMPARE(bits(Added<PlainSum<double>>(first, second, third)), bits(sum));
            QCOMPARE(bits(Added<StatedSum<double>>(first, second, third)), bits(sum));
        }
    }

    void statesTheTermsItAdds_data()
    {
        QTest::addColumn<double>("plus");
        QTest::addColumn<double>("minus");
        QTest::addColumn<double>("sum");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("afrikaans");
        QTest::newRow("every term") << 1500.0 << 800.25 << 10699.75 << "R 10 000 + R 1 500 − R 800.25"
                                    << "R 10 000 + R 1 500 − R 800,25";
        QTest::newRow("a term of 0 left out") << 0.0 << 800.0 << 9200.0 << "R 10 000 − R 800"
                                              << "R 10 000 − R 800";
    }
    void statesTheTermsItAdds()
    {
        QFETCH(double, plus);
        QFETCH(double, minus);
        QFETCH(double, sum);
        QFETCH(QString, english);
        QFETCH(QString, afrikaans);
        StatedSum<long double> stated(Rand(10000));
        stated.plus(Rand(plus)).minus(Rand(minus));
        QCOMPARE(stated.value(), sum);
        QCOMPARE(QString::fromStdString(stated.text().english), english);
        QCOMPARE(QString::fromStdString(stated.text().afrikaans), afrikaans);
    }
};

QTEST_APPLESS_MAIN(StatedSumTest)
#include "tst_statedsum.moc"
