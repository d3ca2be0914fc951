#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"

#include <QTest>

class TaxYearTest : public QObject {
    Q_OBJECT
private slots:
    void incomeTax_data()
    {
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("tax");
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("negative taxed at 18 %") << -1000.0 << -180.0;
        QTest::newRow("band 1 edge") << 140000.0 << 25200.0;
        QTest::newRow("just into band 2") << 140000.01 << 25200.0025;
        QTest::newRow("band 2 edge") << 221000.0 << 45450.0;
        QTest::newRow("band 3 edge") << 305000.0 << 70650.0;
        QTest::newRow("band 4 edge") << 431000.0 << 114750.0;
        QTest::newRow("band 5 edge") << 552000.0 << 160730.0;
        QTest::newRow("band 6") << 600000.0 << 179930.0;
        QTest::newRow("very large stays in band 6") << 100000000.0 << 160730.0 + (100000000.0 - 552000.0) * 0.4;
        QTest::newRow("monthly worked case") << 135586.5 << 24405.57;
    }
    void incomeTax()
    {
        QFETCH(double, taxable);
        QFETCH(double, tax);
        QCOMPARE(CalcIncomeTax(taxable), tax);
    }

    void rebatesAddUp() { QCOMPARE(TaxYear::PrimaryRebate + TaxYear::SecondaryRebate, TaxYear::SeniorRebate); }

    void daySerials_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("serial");
        QTest::newRow("day 0") << "30/12/1899" << 0;
        QTest::newRow("year start") << "01/03/2010" << int(TaxYear::YearStart);
        QTest::newRow("year end") << "28/02/2011" << int(TaxYear::YearEnd);
        QTest::newRow("end of March") << "31/03/2010" << 40268;
        QTest::newRow("leap day") << "29/02/2000" << 36585;
    }
    void daySerials()
    {
        QFETCH(QString, text);
        QFETCH(int, serial);
        QCOMPARE(ParseDaySerial(text.toStdString()), std::optional<int>(serial));
        QCOMPARE(QString::fromStdString(FormatDaySerial(serial)), text);
    }

    void yearHas365Days() { QCOMPARE(TaxYear::YearEnd - TaxYear::YearStart + 1, 365); }

    void badDatesRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("29 February in a common year") << "29/02/2011";
        QTest::newRow("month 13") << "01/13/2010";
        QTest::newRow("day 0") << "00/03/2010";
        QTest::newRow("31 April") << "31/04/2010";
        QTest::newRow("not a date") << "ab/cd/efgh";
        QTest::newRow("short") << "1/3/2010";
        QTest::newRow("empty mask") << "  /  /    ";
    }
    void badDatesRefused()
    {
        QFETCH(QString, text);
        QVERIFY(!ParseDaySerial(text.toStdString()).has_value());
    }
};

QTEST_APPLESS_MAIN(TaxYearTest)
#include "tst_taxyear.moc"
