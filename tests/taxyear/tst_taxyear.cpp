// SPDX-License-Identifier: GPL-3.0-or-later
#include "taxyear/DaySerial.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"
#include "taxyear/TaxYear.h"
#include "taxyear/TaxYearText.h"

#include <QTest>

// Holds the tax year's calculations to worked figures: tax by band, rebates, medical and UIF
// amounts, dates kept as day serials, display texts and money rounding. Qt Test runs a slot whose
// name ends in _data first, then calls the slot of the same name without that ending once per row,
// where QFETCH and QTEST find the row's columns by name. Column names and types must therefore
// agree between the two. Limits and rates are read from CurrentTaxYear(), but many expected
// results are written out, so another tax year needs other rows.
class TaxYearTest : public QObject {
    Q_OBJECT
private slots:
    void incomeTax_data()
    {
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("tax");
        QTest::newRow("zero") << 0.0 << 0.0;
        // The tax is not cut off at zero: band 1's rate applies below it too, so -1000 × 0.18 =
        // -180.
        QTest::newRow("negative taxed at 18 %") << -1000.0 << -180.0;
        QTest::newRow("band 1 edge") << 140000.0 << 25200.0;
        // Only the cent above the edge is taxed at band 2's 25 %: 25200 + 0.01 × 0.25 =
        // 25200.0025. The result is expected unrounded.
        QTest::newRow("just into band 2") << 140000.01 << 25200.0025;
        // The edges build on one another: 25200 + 81000 × 0.25 = 45450, then 84000 × 0.30 gives
        // 70650, 126000 × 0.35 gives 114750 and 121000 × 0.38 gives 160730.
        QTest::newRow("band 2 edge") << 221000.0 << 45450.0;
        QTest::newRow("band 3 edge") << 305000.0 << 70650.0;
        QTest::newRow("band 4 edge") << 431000.0 << 114750.0;
        QTest::newRow("band 5 edge") << 552000.0 << 160730.0;
        QTest::newRow("band 6") << 600000.0 << 179930.0;
        // The last band has no upper edge, so 40 % applies to whatever lies above 552000.
        QTest::newRow("very large stays in band 6") << 100000000.0 << 160730.0 + (100000000.0 - 552000.0) * 0.4;
        QTest::newRow("monthly worked case") << 135586.5 << 24405.57;
    }
    void incomeTax()
    {
        QFETCH(double, taxable);
        QFETCH(double, tax);
        // On doubles QCOMPARE allows a relative difference of about one part in 10^12, which lets
        // binary noise pass but not a wrong cent. An expected 0 must be met exactly.
        QCOMPARE(CalcIncomeTax(CurrentTaxYear(), taxable), tax);
    }

    // The senior rebate is held as a total that already contains the primary one: 10260 + 5675 =
    // 15935. Adding it to the primary rebate would count that twice.
    void rebatesAddUp() { QCOMPARE(CurrentTaxYear().PrimaryRebate + CurrentTaxYear().SecondaryRebate, CurrentTaxYear().SeniorRebate); }

    void daySerials_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("serial");
        // Serials count days from 30/12/1899, so a valid date can have the serial 0 and zero
        // cannot stand for a failed reading.
        QTest::newRow("day 0") << "30/12/1899" << 0;
        QTest::newRow("year start") << "01/03/2010" << int(CurrentTaxYear().YearStart);
        QTest::newRow("year end") << "28/02/2011" << int(CurrentTaxYear().YearEnd);
        // 1 March 2010 is 40238, and 30 days later is 40268.
        QTest::newRow("end of March") << "31/03/2010" << 40268;
        QTest::newRow("leap day") << "29/02/2000" << 36585;
    }
    void daySerials()
    {
        QFETCH(QString, text);
        QFETCH(int, serial);
        // Comparing with a filled optional keeps a refused text apart from day 0.
        QCOMPARE(ParseDaySerial(text.toStdString()), std::optional<int>(serial));
        QCOMPARE(QString::fromStdString(FormatDaySerial(serial)), text);
        // The same day as a spreadsheet saves it, yyyy-mm-dd, which only the ISO reading takes.
        const QString iso = text.mid(6, 4) + u'-' + text.mid(3, 2) + u'-' + text.left(2);
        QCOMPARE(ParseIsoDaySerial(iso.toStdString()), std::optional<int>(serial));
        // The two readers must not overlap: each refuses the form the other takes, so a text can
        // never be read with its day and year mixed up.
        QVERIFY(!ParseDaySerial(iso.toStdString()).has_value());
        QVERIFY(!ParseIsoDaySerial(text.toStdString()).has_value());
    }

    // The months of the tax year, and February by the leap-year rule.
    void monthDays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Steps of 31 days from 1 March touch each of the twelve months once: the day creeps from
        // 1 March to 2 May, 3 July, 4 October, and ends at 5 February. The next step, 40610, is
        // past the year end, 40602.
        for (int serial = CurrentTaxYear().YearStart; serial <= CurrentTaxYear().YearEnd; serial += 31) {
            const CalendarDate date = DateFromDaySerial(serial);
            QTest::addRow("%d/%d", date.month, date.year) << date.year << date.month << days[date.month - 1];
        }
        QTest::newRow("leap year") << 2012 << 2 << 29;
        // A century is a common year unless 400 divides it, which is why 2100 has 28 days and 2000
        // has 29.
        QTest::newRow("century") << 2100 << 2 << 28;
        QTest::newRow("400th year") << 2000 << 2 << 29;
    }
    void monthDays()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QTEST(DaysInMonth(year, month), "days");
    }

    // The tax year's figures as panels, messages and printouts state them.
    void figureTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The text is made while the row is added, so the test slot has nothing left to do but
        // compare.
        auto row = [](const char* name, const std::string& text, const char* expected) {
            QTest::newRow(name) << QString::fromStdString(text) << QString::fromUtf8(expected);
        };
        row("rand", RandText(CurrentTaxYear().RaLimitA), "R 3 500");
        row("rand under a thousand", RandText(CurrentTaxYear().MedCapMain), "R 670");
        row("rand, Afrikaans", RandText(CurrentTaxYear().HouseSalaryExemption, true), "R 20 000");
        row("percent", PercentText(CurrentTaxYear().RaLimitRate), "15%");
        row("percent with decimals", PercentText(CurrentTaxYear().CarBenefitRate), "2.5%");
        // Percentages show as many decimals as they need and no padding: 15, 2.5 and 0.22.
        // Afrikaans changes the point to a comma.
        row("percent below one", PercentText(CurrentTaxYear().CarFuelReduction), "0.22%");
        row("percent, Afrikaans", PercentText(CurrentTaxYear().CarMaintReduction, true), "0,18%");
        row("first day", LongDateText(CurrentTaxYear().YearStart), "1 March 2010");
        row("last day", LongDateText(CurrentTaxYear().YearEnd), "28 February 2011");
        row("first day, Afrikaans", LongDateText(CurrentTaxYear().YearStart, true), "1 Maart 2010");
        row("years", TaxYearYears(CurrentTaxYear()), "2010/2011");
        row("years, short", TaxYearYears(CurrentTaxYear(), true), "2010/11");
        row("count", CountWord(4), "four");
        row("count, Afrikaans", CountWord(4, true), "vier");
        // Beyond the numbers that have words the count falls back to digits.
        row("count past the words", CountWord(13), "13");
    }
    void figureTexts()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    void moneyRounding_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("rounded");
        // Values held a hair off a decimal boundary count as lying on it.
        QTest::newRow("half up: 10 993.425 shows .43") << "up" << 146579 * 7.5 / 100 << 2 << 10993.43;
        // The allowance for binary noise must stay well under 0.0001 here, or 10993.4249 would be
        // lifted to the half cent and round up.
        QTest::newRow("half up: a half cent below stays") << "up" << 10993.4249 << 2 << 10993.42;
        QTest::newRow("half up: a negative half goes away from 0") << "up" << -0.125 << 2 << -0.13;
        QTest::newRow("half up: whole rand") << "up" << 54720.5 << 0 << 54721.0;
        QTest::newRow("half up: 0.1 + 0.2 is 0.3") << "up" << 0.1 + 0.2 << 1 << 0.3;
        // An allowance that grows with the value must still not swallow the last cent at this
        // size.
        QTest::newRow("half up: a billion less a cent stays") << "up" << 999999999.99 << 2 << 999999999.99;
        QTest::newRow("half up: a hundredth of a cent below a half") << "up" << 1234.5649 << 2 << 1234.56;
        // A plain floor would give 2.029567 if the quotient were held just below its decimal
        // value.
        QTest::newRow("down: 63 424 / 31 250 is 2.029568") << "down" << 63424.0 / 31250 << 6 << 2.029568;
        QTest::newRow("down: 8 975.342465 km") << "down" << 18000 * 182 / 365.0 << 2 << 8975.34;
        // Down means the lower number, not the one nearer zero, so -0.001 becomes -0.01.
        QTest::newRow("down: towards minus infinity") << "down" << -0.001 << 2 << -0.01;
        QTest::newRow("down: a whole rand held below") << "down" << 30028.0 - 1e-9 << 0 << 30028.0;
        // On a tie the last digit kept must be even, so 168.45 falls and 168.35 rises to the same
        // 168.4. Neither has an exact binary form, so the tie has to be recognised on the decimal
        // value.
        QTest::newRow("even: 168.45 goes to 168.4") << "even" << 168.45 << 1 << 168.4;
        QTest::newRow("even: 168.35 goes to 168.4") << "even" << 168.35 << 1 << 168.4;
        QTest::newRow("even: 0.25") << "even" << 0.25 << 1 << 0.2;
        QTest::newRow("even: 0.75") << "even" << 0.75 << 1 << 0.8;
        QTest::newRow("even: 500.5") << "even" << 500.5 << 0 << 500.0;
        QTest::newRow("even: 501.5") << "even" << 501.5 << 0 << 502.0;
        QTest::newRow("even: no tie") << "even" << 265.7633 << 1 << 265.8;
        QTest::newRow("even: a tie from a sum") << "even" << 100.0 + 68.8 - 0.35 << 1 << 168.4;
    }

    void moneyRounding()
    {
        QFETCH(QString, rule);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, rounded);
        // A rule other than "up" or "down" lands on half even, so a misspelt rule in a row is not
        // reported as such.
        const double result = rule == u"up"     ? RoundedHalfUp(value, decimals)
                              : rule == u"down" ? RoundedDown(value, decimals)
                                                : RoundedHalfEven(value, decimals);
        QCOMPARE(result, rounded);
    }

    void rebateByAge_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("rebate");
        QTest::addColumn<double>("medicalCounted");
        QTest::newRow("64") << 64 << 10260.0 << 0.0;
        // At 65 two things change at once: the rebate becomes the senior total, and the 5000 of
        // medical costs counts in full instead of not at all.
        QTest::newRow("65") << 65 << 15935.0 << 5000.0;
    }

    void rebateByAge()
    {
        QFETCH(int, age);
        QFETCH(double, rebate);
        QFETCH(double, medicalCounted);
        QCOMPARE(RebateForAge(CurrentTaxYear(), age), rebate);
        QCOMPARE(MedicalCounted(CurrentTaxYear(), age, 5000), medicalCounted);
    }

    void medicalSplit_data()
    {
        QTest::addColumn<double>("contributions");
        QTest::addColumn<double>("cap");
        QTest::addColumn<double>("excess");
        QTest::addColumn<double>("taxFree");
        QTest::addColumn<double>("allowed");
        // 2000 against a cap of 1340 leaves 1340 tax free and allowed, and 660 as excess.
        QTest::newRow("above the cap") << 2000.0 << 1340.0 << 660.0 << 1340.0 << 1340.0;
        QTest::newRow("on the cap") << 1340.0 << 1340.0 << 0.0 << 1340.0 << 1340.0;
        QTest::newRow("below the cap") << 1000.0 << 1340.0 << 1000.0 << 1000.0 << 1000.0;
        // A cap of 0 leaves nothing tax free, so the whole 500 is excess.
        QTest::newRow("no members") << 500.0 << 0.0 << 500.0 << 0.0 << 0.0;
        QTest::newRow("members, no contributions") << 0.0 << 670.0 << 0.0 << 0.0 << 0.0;
    }

    void medicalSplit()
    {
        QFETCH(double, contributions);
        QFETCH(double, cap);
        const MedicalSplit split = SplitMedical(contributions, cap);
        QTEST(split.excess, "excess");
        QTEST(split.taxFree, "taxFree");
        QTEST(split.allowed, "allowed");
    }

    void uifLimitAndLevy()
    {
        // Above the limit UIF stops growing; the levy has a base of its own.
        const UifAndLevy above = UifAndSkillsLevy(13000, 12000, 12500, 1, 2, 1);
        QCOMPARE(above.employeeUif, 120.0);
        QCOMPARE(above.employerUif, 240.0);
        QCOMPARE(above.skillsLevy, 125.0);
        const UifAndLevy below = UifAndSkillsLevy(10000, 12000, 10000, 1, 1, 1);
        QCOMPARE(below.employeeUif, 100.0);
    }

    // Both end days belong to the year, hence the + 1: 40602 - 40238 + 1 = 365.
    void yearHas365Days() { QCOMPARE(CurrentTaxYear().YearEnd - CurrentTaxYear().YearStart + 1, 365); }

    void badDatesRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("29 February in a common year") << "29/02/2011";
        QTest::newRow("month 13") << "01/13/2010";
        // Day 0 must not slide back to the last day of February.
        QTest::newRow("day 0") << "00/03/2010";
        QTest::newRow("31 April") << "31/04/2010";
        QTest::newRow("not a date") << "ab/cd/efgh";
        QTest::newRow("short") << "1/3/2010";
        // A masked date field left blank still holds its slashes, and that text is no date.
        QTest::newRow("empty mask") << "  /  /    ";
    }
    void badDatesRefused()
    {
        QFETCH(QString, text);
        QVERIFY(!ParseDaySerial(text.toStdString()).has_value());
        // The same as yyyy-mm-dd is no date either.
        const QStringList parts = text.split(u'/');
        // The check guards the indexing below. The rows above all split into three parts, so the
        // ISO reading is tried on each.
        if (parts.size() == 3)
            QVERIFY(!ParseIsoDaySerial((parts[2] + u'-' + parts[1] + u'-' + parts[0]).toStdString()).has_value());
    }
};

// No application object is created, so a slot that needs widgets or an event loop does not belong
// in this class.
QTEST_APPLESS_MAIN(TaxYearTest)
#include "tst_taxyear.moc"
