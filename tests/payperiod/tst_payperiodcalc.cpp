// SPDX-License-Identifier: GPL-3.0-or-later
#include "payperiod/AnnualTax.h"
#include "payperiod/MonthlyTax.h"
#include "payperiod/PayPeriodChecks.h"
#include "payperiod/WeeklyDailyTax.h"
#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include <QTest>

namespace {
// As a result field shows it.
QString Cents(double amount)
{
    // Expected figures are compared as text with two decimals, so a row passes only when the
    // amount rounds to the same cent. 11 340 becomes "11340.00" and 272.219… becomes "272.22".
    // Differences below a cent are invisible here, so the tests that care about them compare the
    // doubles themselves.
    return QString::number(amount, 'f', 2);
}

// Gives the data rows a readable date where the calculations take a day serial. It is called while
// a data function runs, which is why the rows may use it but the file-level constants below may
// not.
int Day(int year, int month, int day)
{
    return DaySerialFromDate(year, month, day);
}

// The rates the worked figures use: 1 % each, a UIF limit of 12 000 a month.
PayPeriodSettings OnePercentRates()
{
    // The order is employee UIF rate, employer UIF rate, levy rate, monthly UIF limit. With equal
    // rates of 1 % a swapped pair would go unnoticed, so contributionRatesKeptApart uses three
    // different ones.
    return {1, 1, 1, 12000};
}

// Whole days rather than calls: day serials are not to be computed during static initialisation.
constexpr int March1 = 40238;
// Both ends belong to the period: 40268 − 40238 + 1 = 31 days, the whole of March, so a monthly
// salary is taxed as a full month's pay.
constexpr int March31 = 40268;

// Selects the calculation in TaxFor. Test rows carry it as an int and cast it back, so the values
// of the enumerators only need to agree within this file.
enum class Period { Annual, Monthly, Weekly, Daily };

// The tax of a 40-year-old for a whole year, all of March, a five-day week or a day, worked
// on the year handed; the annual calculation's SITE instead when site is true.
double TaxFor(const TaxYear& year, Period period, double salary, double travel, bool site)
{
    // One set of inputs is copied into whichever period's values are used, so the four
    // calculations see the same age, salary and travel allowance. What is not set here stays as
    // PayPeriodInputs makes it.
    PayPeriodInputs in;
    in.Age = 40;
    in.Salary = salary;
    in.TravelAllowance = travel;
    switch (period) {
    case Period::Annual: {
        AnnualValues values;
        values.In = in;
        // The period is the whole of the year handed in, not of the program's year, so the annual
        // result depends on nothing but that year and the inputs.
        values.StartDate = year.YearStart;
        values.EndDate = year.YearEnd;
        CalcAnnualTax(year, values);
        // Only this branch looks at site. The other periods return their one tax figure whatever
        // the flag says.
        return site ? values.Site : values.Total;
    }
    case Period::Monthly: {
        MonthlyValues values;
        values.In = in;
        // The month is fixed at March 2010 whatever year is handed in, so a copy of the year used
        // with this helper should keep March 2010 inside its dates.
        values.StartDate = March1;
        values.EndDate = March31;
        CalcMonthlyTax(year, values);
        return values.Tax;
    }
    case Period::Weekly: {
        WeeklyValues values;
        values.In = in;
        // Normal and worked days are equal, so the week counts as a full one and the salary is not
        // scaled up for missed days.
        values.NormalWorkWeek = 5;
        values.ThisWorkWeek = 5;
        CalcWeeklyTax(year, values);
        return values.Tax;
    }
    case Period::Daily: {
        DailyValues values;
        values.In = in;
        CalcDailyTax(year, values);
        return values.Tax;
    }
    }
    // Each enumerator returns from its own case, so this is reached only by a value outside the
    // enum, for instance a wrong int cast to Period in a data row.
    return 0;
}
}  // namespace

// Table-driven checks of the four tax calculations, the UIF and levy figures, the recorded working
// and the input rules. Qt Test runs each private slot as a test, and for a slot with a partner
// named with _data it fills the table first and then calls the slot once for each row. A row
// therefore starts with fresh local values, and no state passes between tests. Column names and
// types must match the QFETCH and QTEST uses in the partner, and the values in a row must follow
// the order of the columns.
class PayPeriodCalcTest : public QObject {
    Q_OBJECT
private slots:
    // Ages under 65 get the primary rebate of 10 260 and a SITE part of up to 540 for a full year;
    // from 65 the rebate is 15 935 and SITE is 0. The rows move one input at a time away from the
    // first, so a failing row points at the rule that changed.
    void annualTax_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("commissions");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<double>("travel");
        QTest::addColumn<double>("medical");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("paye");
        QTest::addColumn<QString>("total");
        const int yearEnd = Day(2011, 2, 28);
        const int august31 = Day(2010, 8, 31);
        // 18 % of 120 000 is 21 600, less the rebate of 10 260 leaves 11 340. SITE takes the first
        // 540 and PAYE the remaining 10 800.
        QTest::newRow("salary 120 000") << 40 << 120000.0 << 0.0 << 0.0 << 0.0 << 0.0 << March1 << yearEnd << "540.00"
                                        << "10800.00"
                                        << "11340.00";
        // The bonus adds 18 % of 20 000, which is 3 600. SITE is already at 540, so PAYE rises
        // from 10 800 to 14 400.
        QTest::newRow("bonus tax goes to PAYE") << 40 << 120000.0 << 0.0 << 20000.0 << 0.0 << 0.0 << March1 << yearEnd << "540.00"
                                                << "14400.00"
                                                << "14940.00";
        // 18 % of 59 000 is 10 620, and less 10 260 it leaves 360. That is below 540, so all of it
        // is SITE and PAYE is 0.
        QTest::newRow("all under the ceiling") << 40 << 59000.0 << 0.0 << 0.0 << 0.0 << 0.0 << March1 << yearEnd << "360.00"
                                               << "0.00"
                                               << "360.00";
        // Salary and bonus come to 61 000: 10 980 − 10 260 = 720. Without the bonus SITE would be
        // 360; the bonus tax of 360 first fills it to 540 and the other 180 becomes PAYE.
        QTest::newRow("bonus lifts SITE to the ceiling") << 40 << 59000.0 << 0.0 << 2000.0 << 0.0 << 0.0 << March1 << yearEnd << "540.00"
                                                         << "180.00"
                                                         << "720.00";
        // Salary and bonus come to exactly 60 000: 10 800 − 10 260 = 540. This is the edge where
        // the tax just fills SITE, so a comparison that is off at equality would move part of it
        // to PAYE.
        QTest::newRow("K equals the ceiling, full year") << 40 << 59000.0 << 0.0 << 1000.0 << 0.0 << 0.0 << March1 << yearEnd << "540.00"
                                                         << "0.00"
                                                         << "540.00";
        // 80 % of 10 000 adds 8 000 to the salary: 18 % of 108 000 is 19 440, less 10 260 gives 9
        // 180.
        QTest::newRow("travel allowance taxed at 80 %") << 40 << 100000.0 << 0.0 << 0.0 << 10000.0 << 0.0 << March1 << yearEnd << "540.00"
                                                        << "8640.00"
                                                        << "9180.00";
        // From 65 the medical amount comes off the income: 18 % of 115 000 is 20 700, less the
        // larger rebate of 15 935 gives 4 765. All of it is PAYE.
        QTest::newRow("age 70 with medical aid") << 70 << 120000.0 << 0.0 << 0.0 << 0.0 << 5000.0 << March1 << yearEnd << "0.00"
                                                 << "4765.00"
                                                 << "4765.00";
        // Differs from the first row only in the medical amount, and must give the same three
        // figures.
        QTest::newRow("age 40 medical aid ignored") << 40 << 120000.0 << 0.0 << 0.0 << 0.0 << 5000.0 << March1 << yearEnd << "540.00"
                                                    << "10800.00"
                                                    << "11340.00";
        // With no income the rebate exceeds the tax; the results must stop at 0 and not turn
        // negative.
        QTest::newRow("all amounts 0") << 40 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << March1 << yearEnd << "0.00"
                                       << "0.00"
                                       << "0.00";
        // 1 March to 31 August is 184 days. The salary is raised to a year, 60 000 × 365 ÷ 184 =
        // 119 021.74, taxed as 21 423.91 − 10 260 = 11 163.91, and brought back by 184 ÷ 365 to 5
        // 627.84. SITE is brought back the same way: 540 × 184 ÷ 365 = 272.22.
        QTest::newRow("part year salary 60 000") << 40 << 60000.0 << 0.0 << 0.0 << 0.0 << 0.0 << March1 << august31 << "272.22"
                                                 << "5355.62"
                                                 << "5627.84";
        QTest::newRow("part year, commissions round down") << 40 << 100000.0 << 1000.0 << 0.0 << 0.0 << 0.0 << March1 << august31 << "272.22"
                                                           << "14865.18"
                                                           << "15137.40";
        // K equals the ceiling in a part year: the bonus tax goes to SITE this time, and SITE
        // stops at the total (the steps alone would give SITE 560.22 beside a total of 415.04).
        QTest::newRow("K equals the ceiling, part year") << 40 << 29440.0 << 0.0 << 1600.0 << 0.0 << 0.0 << March1 << august31 << "415.04"
                                                         << "0.00"
                                                         << "415.04";
        // The same with a travel allowance: the steps alone give SITE 676.11 and PAYE 0.00.
        QTest::newRow("SITE never above the total")
            << 30 << 8703.0 << 0.0 << 12026.0 << 4237.0 << 0.0 << Day(2010, 7, 12) << Day(2010, 10, 11) << "540.00"
            << "0.00"
            << "540.00";
    }
    // Calculates each row twice, without and with a Working. The first run is checked against the
    // row's figures and the second against the first run.
    void annualTax()
    {
        QFETCH(int, age);
        QFETCH(double, salary);
        QFETCH(double, commissions);
        QFETCH(double, bonus);
        QFETCH(double, travel);
        QFETCH(double, medical);
        QFETCH(int, start);
        QFETCH(int, end);
        AnnualValues values;
        // The table holds the age as int, while the input is narrower, so the conversion is
        // spelled out. Ages are small enough to fit.
        values.In.Age = static_cast<std::int16_t>(age);
        values.In.Salary = salary;
        values.In.Commissions = commissions;
        values.In.Bonus = bonus;
        values.In.TravelAllowance = travel;
        values.In.Medical = medical;
        values.StartDate = start;
        values.EndDate = end;
        // Copied before the first calculation, so the second run starts from the same inputs and
        // carries none of the first run's results.
        AnnualValues recorded = values;
        CalcAnnualTax(CurrentTaxYear(), values);
        QTEST(Cents(values.Site), "site");
        QTEST(Cents(values.Paye), "paye");
        QTEST(Cents(values.Total), "total");
        // The parts must add up to the total before any rounding. Comparing the three as text
        // would allow each one to be a fraction of a cent out.
        QCOMPARE(values.Site + values.Paye, values.Total);
        // Both the first and the last day count. 1 March to 28 February gives 365, so the share of
        // the year in the next check is exactly 1 for a full year.
        const double days = end - start + 1;
        QVERIFY(values.Site <= 540 * days / 365 + values.Total);
        QCOMPARE(values.In.Medical, medical);  // what was typed stays, used or not
        // Recording the working changes no figure, to the last bit (QCOMPARE on doubles would
        // let a last-place difference pass): a batch without one prints what the window shows.
        Working working;
        // The third argument is optional: given a Working, the calculation also records its steps
        // there. The steps themselves are examined in seniorStepsNameTheAge and
        // siteLineStatesTheCeiling.
        CalcAnnualTax(CurrentTaxYear(), recorded, &working);
        // Compares the stored 64 bits of the doubles as integers, so a difference in the last
        // place fails.
        const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
        QCOMPARE(bits(recorded.Site), bits(values.Site));
        QCOMPARE(bits(recorded.Paye), bits(values.Paye));
        QCOMPARE(bits(recorded.Total), bits(values.Total));
    }

    // A full year should pass through the scaling by days without leaving a trace. The doubles are
    // compared directly, because the two-decimal text used in annualTax would hide an error of a
    // fraction of a cent. 140 000 taxed at 18 % is 25 200, less 10 260 gives 14 940.
    void annualFullYearFiguresAreExact()
    {
        AnnualValues values;
        values.StartDate = CurrentTaxYear().YearStart;
        values.EndDate = CurrentTaxYear().YearEnd;
        values.In.Age = 40;
        values.In.Salary = 120000;
        values.In.Bonus = 20000;
        CalcAnnualTax(CurrentTaxYear(), values);
        QCOMPARE(values.Site, 540.0);
        QCOMPARE(values.Paye, 14400.0);
        QCOMPARE(values.Total, 14940.0);
    }

    // Besides the tax, the rows pin down which amounts each contribution counts. UIF leaves out
    // commissions and is capped at 12 000 a month, while the levy includes commissions, has no cap
    // and is reduced by pension and annuity payments.
    void monthlyTax_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("commissions");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<double>("travel");
        QTest::addColumn<double>("medical");
        QTest::addColumn<double>("pension");
        QTest::addColumn<double>("annuity");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("uifEmployee");
        QTest::addColumn<QString>("uifEmployer");
        QTest::addColumn<QString>("sdl");
        QTest::addColumn<double>("taxableTravelShown");
        // 10 000 × 12 = 120 000 a year, whose tax of 11 340 ÷ 12 is 945. The contributions are 1 %
        // of 10 000.
        QTest::newRow("March, salary 10 000") << March1 << March31 << 40 << 10000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << "945.00"
                                              << "100.00"
                                              << "100.00"
                                              << "100.00" << 0.0;
        // The bonus is not multiplied by 12: its 18 %, 900, is added in full to the month's 945.
        // UIF stops at 1 % of the limit of 12 000, while the levy is 1 % of all 15 000.
        QTest::newRow("bonus taxed whole") << March1 << March31 << 40 << 10000.0 << 0.0 << 5000.0 << 0.0 << 0.0 << 0.0 << 0.0 << "1845.00"
                                           << "120.00"
                                           << "120.00"
                                           << "150.00" << 0.0;
        // 15 of April's 30 days: 5 000 stands for 10 000 a month, whose tax of 945 is then halved
        // to 472.50.
        QTest::newRow("half of April") << Day(2010, 4, 1) << Day(2010, 4, 15) << 40 << 5000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << "472.50"
                                       << "50.00"
                                       << "50.00"
                                       << "50.00" << 0.0;
        // 80 % of 2 000 is 1 600, giving 11 600 a month or 139 200 a year: 25 056 − 10 260 = 14
        // 796, ÷ 12 = 1 233. The taxable 1 600 also counts for UIF and the levy.
        QTest::newRow("travel allowance") << March1 << March31 << 40 << 10000.0 << 0.0 << 0.0 << 2000.0 << 0.0 << 0.0 << 0.0 << "1233.00"
                                          << "116.00"
                                          << "116.00"
                                          << "116.00" << 1600.0;
        // Commissions are taxed like salary: 132 000 a year gives 13 500, ÷ 12 = 1 125. They raise
        // the levy to 110 but leave UIF at 100.
        QTest::newRow("commissions") << March1 << March31 << 40 << 10000.0 << 1000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << "1125.00"
                                     << "100.00"
                                     << "100.00"
                                     << "110.00" << 0.0;
        // Both payments come off the income: 9 200 a month is 110 400 a year, 19 872 − 10 260 = 9
        // 612, ÷ 12 = 801. The levy falls to 92 with them; UIF stays on the full 10 000.
        QTest::newRow("pension and R/A") << March1 << March31 << 40 << 10000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 500.0 << 300.0 << "801.00"
                                         << "100.00"
                                         << "100.00"
                                         << "92.00" << 0.0;
        // A whole month must give March's figures however many days it has. Dividing by a fixed 30
        // or 31 days would make this row fail.
        QTest::newRow("February has 28 days") << Day(2011, 2, 1) << Day(2011, 2, 28) << 40 << 10000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0
                                              << 0.0 << "945.00"
                                              << "100.00"
                                              << "100.00"
                                              << "100.00" << 0.0;
        // 9 000 a month is 108 000 a year: 19 440 less 15 935 leaves 3 505, ÷ 12 = 292.08. The
        // medical amount lowers only the tax, not the contributions.
        QTest::newRow("age 70 with medical aid") << March1 << March31 << 70 << 10000.0 << 0.0 << 0.0 << 0.0 << 1000.0 << 0.0 << 0.0 << "292.08"
                                                 << "100.00"
                                                 << "100.00"
                                                 << "100.00" << 0.0;
        // The salary makes 36 000 a year, and with the bonus 46 000, whose 18 % is 8 280, still
        // below the rebate of 10 260. No tax is due on the bonus either, yet UIF and the levy
        // still are.
        QTest::newRow("under the threshold with a bonus")
            << March1 << March31 << 40 << 3000.0 << 0.0 << 10000.0 << 0.0 << 0.0 << 0.0 << 0.0 << "0.00"
            << "120.00"
            << "120.00"
            << "130.00" << 0.0;
        QTest::newRow("age 40 medical aid ignored") << March1 << March31 << 40 << 10000.0 << 0.0 << 0.0 << 0.0 << 1000.0 << 0.0 << 0.0 << "945.00"
                                                    << "100.00"
                                                    << "100.00"
                                                    << "100.00" << 0.0;
        // Far beyond what a 16-bit whole number holds.
        QTest::newRow("largest travel allowance") << March1 << March31 << 40 << 0.0 << 0.0 << 0.0 << 99999999.0 << 0.0 << 0.0 << 0.0 << "31994138.85"
                                                  << "120.00"
                                                  << "120.00"
                                                  << "799999.99" << 79999999.0;
    }
    // The tax and the contributions come from two separate calls on the same values, with the
    // rates set before both. QFETCH declares a local variable named after the column, so each
    // input is fetched just before it is stored.
    void monthlyTax()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, age);
        QFETCH(double, medical);
        MonthlyValues values;
        values.StartDate = start;
        values.EndDate = end;
        values.In.Age = static_cast<std::int16_t>(age);
        QFETCH(double, salary);
        values.In.Salary = salary;
        QFETCH(double, commissions);
        values.In.Commissions = commissions;
        QFETCH(double, bonus);
        values.In.Bonus = bonus;
        QFETCH(double, travel);
        values.In.TravelAllowance = travel;
        values.In.Medical = medical;
        QFETCH(double, pension);
        values.In.Pension = pension;
        QFETCH(double, annuity);
        values.In.RetirementAnnuity = annuity;
        values.Settings = OnePercentRates();
        CalcMonthlyTax(CurrentTaxYear(), values);
        CalcUifSdl(CurrentTaxYear(), values);
        QTEST(Cents(values.Tax), "tax");
        QTEST(Cents(values.Contributions.EmployeeUifContribution), "uifEmployee");
        QTEST(Cents(values.Contributions.EmployerUifContribution), "uifEmployer");
        QTEST(Cents(values.Contributions.SkillsDevelopmentLevy), "sdl");
        // The stored travel figure must keep its cents; rounding to whole rand belongs only to the
        // figure shown. For the largest allowance 79 999 999.2 is stored and 79 999 999 is shown.
        QCOMPARE(values.TaxableTravel, travel * 0.8);
        QTEST(WholeRandTaxableTravel(values.TaxableTravel), "taxableTravelShown");
        QCOMPARE(values.In.Medical, medical);
    }

    // The working names the age its rules turn on, in both languages.
    void seniorStepsNameTheAge_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("afrikaans");
        QTest::newRow("rebates") << "rebates"
                                 << "Rebates (age 65 or older)"
                                 << "Kortings (65 jaar of ouer)";
        QTest::newRow("medical") << "medical"
                                 << "Medical aid contributions (age 65 or older)"
                                 << "Mediese fondsbydraes (65 jaar of ouer)";
        // The ceiling applies only under 65, so unlike the two rows above, this one is worked by
        // the annual calculation at age 40.
        QTest::newRow("SITE") << "SITE ceiling"
                              << "R 540 (the SITE ceiling of a year under age 65)"
                              << "R 540 (die SITE-plafon van 'n jaar onder 65 jaar)";
    }
    // The step column serves two purposes: it chooses the calculation to run, and it is the start
    // of the English heading to look for in the recorded steps.
    void seniorStepsNameTheAge()
    {
        QFETCH(QString, step);
        Working working;
        if (step == QLatin1String("SITE ceiling")) {
            AnnualValues values;
            values.StartDate = CurrentTaxYear().YearStart;
            values.EndDate = CurrentTaxYear().YearEnd;
            values.In.Age = 40;
            values.In.Salary = 200000;
            CalcAnnualTax(CurrentTaxYear(), values, &working);
        } else {
            MonthlyValues values;
            values.StartDate = March1;
            values.EndDate = March31;
            values.In.Age = 70;
            values.In.Salary = 20000;
            values.In.Medical = 1000;
            CalcMonthlyTax(CurrentTaxYear(), values, &working);
        }
        // Matches the start of the heading without regard to case, so "rebates" finds "Rebates
        // (age 65 or older)". The first match in recorded order is taken.
        const auto found = std::find_if(working.steps().begin(), working.steps().end(), [&step](const WorkingStep& s) {
            return QString::fromStdString(s.what.english).startsWith(step, Qt::CaseInsensitive);
        });
        // Must come before the iterator is used: QVERIFY leaves the test on failure, so a missing
        // step is reported and the end iterator is not dereferenced.
        QVERIFY(found != working.steps().end());
        // For the ceiling the age stands in the step's rule; for the rebates and the medical aid
        // it stands in the heading.
        const WorkingText& text = step == QLatin1String("SITE ceiling") ? found->rule : found->what;
        QTEST(QString::fromStdString(text.english), "english");
        QTEST(QString::fromStdString(text.afrikaans), "afrikaans");
    }

    // The SITE line states the period's SITE ceiling, a year's under 65 or its share of the
    // period's days, and none from 65, then how the tax is split.
    void siteLineStatesTheCeiling_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<QString>("ceiling");  // the ceiling step's rule; empty: no such step
        QTest::addColumn<QString>("site");     // how the SITE result says it is found
        QTest::newRow("a year, bonus") << 40 << "01/03/2010" << 2000.0 << "R 540 (the SITE ceiling of a year under age 65)"
                                       << "the tax up to the SITE ceiling of the period R 540, and the tax on the bonus";
        // 29 August to 28 February is 184 days, and 540 × 184 ÷ 365 = 272.219178. The working
        // shows six decimals here, not cents, so that the step can be followed by hand.
        QTest::newRow("part of the year") << 40 << "29/08/2010" << 0.0
                                          << "184 days × R 540 ÷ 365 (the SITE ceiling of a year under age 65, for the period's days)"
                                          << "the tax up to the SITE ceiling of the period R 272.219178, at most the total tax";
        QTest::newRow("70, bonus") << 70 << "01/03/2010" << 2000.0 << ""
                                   << "none: from age 65 there is no SITE ceiling, so all the tax is PAYE";
    }
    void siteLineStatesTheCeiling()
    {
        QFETCH(int, age);
        QFETCH(QString, start);
        QFETCH(double, bonus);
        QFETCH(QString, ceiling);
        QFETCH(QString, site);
        AnnualValues values;
        // The optional is dereferenced directly, so each start in the table has to be a valid date
        // written as day/month/year.
        values.StartDate = *ParseDaySerial(start.toStdString());
        values.EndDate = CurrentTaxYear().YearEnd;
        values.In.Age = age;
        values.In.Salary = 59000;
        values.In.Bonus = bonus;
        Working working;
        CalcAnnualTax(CurrentTaxYear(), values, &working);
        // Finds a step by its exact English heading, or gives nullptr. Exact comparison matters,
        // as "SITE" is also the beginning of "SITE ceiling of the period". The pointer refers into
        // working, so use it before working changes.
        const auto step = [&](const char* what) {
            const auto found = std::find_if(working.steps().begin(), working.steps().end(),
                                            [&](const WorkingStep& s) { return s.what.english == what; });
            return found == working.steps().end() ? nullptr : &*found;
        };
        // From 65 the step has to be absent altogether; a ceiling step stating 0 would fail too.
        if (ceiling.isEmpty())
            QVERIFY(!step("SITE ceiling of the period"));
        else
            QCOMPARE(QString::fromStdString(step("SITE ceiling of the period")->rule.english), ceiling);
        // The rule continues after the expected words, so only its beginning is compared. The last
        // argument prints the full rule when the check fails.
        QVERIFY2(QString::fromStdString(step("SITE")->rule.english).startsWith(site), step("SITE")->rule.english.c_str());
    }

    // The calculations work on the year they are handed, not on the program's: the same pay in
    // a copy of the year with one figure changed moves by exactly what that figure implies, and
    // the program's year still gives the known figure.
    void calculationsReadTheYearHanded_data()
    {
        // Each row names one changed figure and gives the result on both years. A calculation that
        // read the program's year for that figure would return the known value twice and fail on
        // "moved".
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("change");  // the figure changed in the other year
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("travel");
        QTest::addColumn<bool>("site");
        QTest::addColumn<QString>("known");  // on the program's year
        QTest::addColumn<QString>("moved");  // on the other year
        // 120 000 a year: 21 600 − 10 260; a primary rebate 1 200 larger takes 1 200 off.
        QTest::newRow("annual, rebate") << int(Period::Annual) << "rebate" << 120000.0 << 0.0 << false << "11340.00"
                                        << "10140.00";
        // The same tax of 11 340: SITE is the part up to the ceiling, 540, then 600.
        QTest::newRow("annual, SITE ceiling") << int(Period::Annual) << "ceiling" << 120000.0 << 0.0 << true << "540.00"
                                              << "600.00";
        // 10 000 a month is 120 000 a year: 11 340 ÷ 12 = 945; the 1 200 is 100 a month.
        QTest::newRow("monthly, rebate") << int(Period::Monthly) << "rebate" << 10000.0 << 0.0 << false << "945.00"
                                         << "845.00";
        // 10 000 and a travel allowance of 2 000, taxed whole rather than 80 %: 144 000 a year,
        // 25 200 + 25 % of 4 000 − 10 260 = 15 940 ÷ 12 = 1 328.33 (139 200 a year gives 1 233).
        QTest::newRow("monthly, travel share") << int(Period::Monthly) << "travel" << 10000.0 << 2000.0 << false << "1233.00"
                                               << "1328.33";
        // 2 000 a week is 104 000 a year: (18 720 − 10 260) ÷ 52 = 162.69, (18 720 − 11 460) ÷ 52 = 139.62.
        QTest::newRow("weekly, rebate") << int(Period::Weekly) << "rebate" << 2000.0 << 0.0 << false << "162.69"
                                        << "139.62";
        // 400 a day is 104 400 a year: (18 792 − 10 260) ÷ 261 = 32.69, (18 792 − 11 460) ÷ 261 = 28.09.
        QTest::newRow("daily, rebate") << int(Period::Daily) << "rebate" << 400.0 << 0.0 << false << "32.69"
                                       << "28.09";
    }
    void calculationsReadTheYearHanded()
    {
        QFETCH(int, period);
        QFETCH(QString, change);
        QFETCH(double, salary);
        QFETCH(double, travel);
        QFETCH(bool, site);
        // This is a copy, so the changes below leave the program's year as it was for the "known"
        // check and for later tests.
        TaxYear other = CurrentTaxYear();
        if (change == QLatin1String("rebate"))
            other.PrimaryRebate += 1200;
        else if (change == QLatin1String("ceiling"))
            other.SiteCeiling = 600;
        else
            other.TravelTaxableShare = 1;
        // The cast back has to match the int(Period::…) in the rows. Both lines differ only in the
        // year passed, so the figure changed above is the sole cause of a different result.
        QTEST(Cents(TaxFor(CurrentTaxYear(), Period(period), salary, travel, site)), "known");
        QTEST(Cents(TaxFor(other, Period(period), salary, travel, site)), "moved");
    }

    // A half goes to the even neighbour: 0.5 gives 0, and 1.5 and 2.5 both give 2. Rounding halves
    // upwards would give 1, 2 and 3. The last value lies above 32 767, the largest signed 16-bit
    // number.
    void wholeRandTravelTiesGoToEven()
    {
        QCOMPARE(WholeRandTaxableTravel(0.5), 0.0);
        QCOMPARE(WholeRandTaxableTravel(1.5), 2.0);
        QCOMPARE(WholeRandTaxableTravel(2.5), 2.0);
        QCOMPARE(WholeRandTaxableTravel(1599.6), 1600.0);
        QCOMPARE(WholeRandTaxableTravel(32768.8), 32769.0);
    }

    // Weekly and daily rows share one table. Daily rows put 0 under normal and worked, which the
    // daily branch of the test does not fetch. A year counts as 52 weeks or 261 days.
    void weeklyAndDailyTax_data()
    {
        QTest::addColumn<bool>("weekly");
        QTest::addColumn<double>("normal");
        QTest::addColumn<double>("worked");
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<double>("travel");
        QTest::addColumn<double>("medical");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("uifEmployee");
        QTest::addColumn<QString>("uifEmployer");
        QTest::addColumn<QString>("sdl");
        QTest::newRow("weekly 5/5, 2 000") << true << 5.0 << 5.0 << 40 << 2000.0 << 0.0 << 0.0 << 0.0 << "162.69"
                                           << "20.00"
                                           << "20.00"
                                           << "20.00";
        // Three of five days: 1 200 × 5 ÷ 3 = 2 000 for a full week, taxed 162.69, of which 3 ÷ 5
        // is 97.62. The contributions are taken on the 1 200 actually paid.
        QTest::newRow("weekly 5/3, 1 200") << true << 5.0 << 3.0 << 40 << 1200.0 << 0.0 << 0.0 << 0.0 << "97.62"
                                           << "12.00"
                                           << "12.00"
                                           << "12.00";
        // 500 a week is 26 000 a year: 4 680 − 10 260 leaves 5 580 of the rebate unused, 107.31 a
        // week. The bonus tax of 180 is reduced by it to 72.69.
        QTest::newRow("weekly, rebate left over off the bonus") << true << 5.0 << 5.0 << 40 << 500.0 << 1000.0 << 0.0 << 0.0 << "72.69"
                                                                << "15.00"
                                                                << "15.00"
                                                                << "15.00";
        // The monthly limit becomes a weekly one: 12 000 × 12 ÷ 52 = 2 769.23, and 1 % of that is
        // 27.69. The levy has no limit and takes 1 % of 3 000.
        QTest::newRow("weekly above the UIF limit") << true << 5.0 << 5.0 << 40 << 3000.0 << 0.0 << 0.0 << 0.0 << "364.23"
                                                    << "27.69"
                                                    << "27.69"
                                                    << "30.00";
        // A seven-day week worked in full is not scaled: 2 000 and 80 % of 500 make 2 400, or 124
        // 800 a year. 22 464 − 10 260 = 12 204, ÷ 52 = 234.69.
        QTest::newRow("weekly 7/7, travel allowance") << true << 7.0 << 7.0 << 40 << 2000.0 << 0.0 << 500.0 << 0.0 << "234.69"
                                                      << "24.00"
                                                      << "24.00"
                                                      << "24.00";
        QTest::newRow("weekly, age 40 medical aid ignored") << true << 5.0 << 5.0 << 40 << 2000.0 << 0.0 << 0.0 << 1000.0 << "162.69"
                                                            << "20.00"
                                                            << "20.00"
                                                            << "20.00";
        QTest::newRow("weekly, nothing earned") << true << 5.0 << 5.0 << 40 << 0.0 << 0.0 << 0.0 << 0.0 << "0.00"
                                                << "0.00"
                                                << "0.00"
                                                << "0.00";
        QTest::newRow("daily 400") << false << 0.0 << 0.0 << 40 << 400.0 << 0.0 << 0.0 << 0.0 << "32.69"
                                   << "4.00"
                                   << "4.00"
                                   << "4.00";
        // UIF stops at 7.20 on each side, while the levy goes on to 1 % of the full 1 000.
        QTest::newRow("daily above the UIF limit") << false << 0.0 << 0.0 << 40 << 1000.0 << 0.0 << 0.0 << 0.0 << "180.80"
                                                   << "7.20"
                                                   << "7.20"
                                                   << "10.00";
        // As in the weekly row: 100 a day is 26 100 a year, 4 698 − 10 260 leaves 5 562 unused,
        // 21.31 a day. The bonus tax of 90 falls to 68.69.
        QTest::newRow("daily, rebate left over off the bonus") << false << 0.0 << 0.0 << 40 << 100.0 << 500.0 << 0.0 << 0.0 << "68.69"
                                                               << "6.00"
                                                               << "6.00"
                                                               << "6.00";
        QTest::newRow("daily, age 40 medical aid ignored") << false << 0.0 << 0.0 << 40 << 400.0 << 0.0 << 0.0 << 1000.0 << "32.69"
                                                           << "4.00"
                                                           << "4.00"
                                                           << "4.00";
    }
    // The two branches use different value types, so their results are copied into common locals
    // and checked once below. The inputs are copied back as well, after the calculation, to show
    // what it left in them.
    void weeklyAndDailyTax()
    {
        QFETCH(bool, weekly);
        QFETCH(int, age);
        QFETCH(double, medical);
        PayPeriodInputs in;
        in.Age = static_cast<std::int16_t>(age);
        QFETCH(double, salary);
        in.Salary = salary;
        QFETCH(double, bonus);
        in.Bonus = bonus;
        QFETCH(double, travel);
        in.TravelAllowance = travel;
        in.Medical = medical;
        double tax = 0;
        ContributionResults contributions;
        if (weekly) {
            WeeklyValues values;
            values.In = in;
            QFETCH(double, normal);
            QFETCH(double, worked);
            values.NormalWorkWeek = normal;
            values.ThisWorkWeek = worked;
            values.Settings = OnePercentRates();
            CalcWeeklyTax(CurrentTaxYear(), values);
            CalcUifSdl(CurrentTaxYear(), values);
            tax = values.Tax;
            contributions = values.Contributions;
            in = values.In;
        } else {
            DailyValues values;
            values.In = in;
            values.Settings = OnePercentRates();
            CalcDailyTax(CurrentTaxYear(), values);
            CalcUifSdl(CurrentTaxYear(), values);
            tax = values.Tax;
            contributions = values.Contributions;
            in = values.In;
        }
        QTEST(Cents(tax), "tax");
        QTEST(Cents(contributions.EmployeeUifContribution), "uifEmployee");
        QTEST(Cents(contributions.EmployerUifContribution), "uifEmployer");
        QTEST(Cents(contributions.SkillsDevelopmentLevy), "sdl");
        // Compares with the inputs returned by the calculation: at age 40 the medical amount goes
        // unused, but it must not be cleared.
        QCOMPARE(in.Medical, medical);
    }

    // Each UIF rate goes to its own side and the levy has its own: distinct rates, as a user may set.
    void contributionRatesKeptApart_data()
    {
        // This numbering is separate from the Period enum, where 0 is the annual calculation; do
        // not cast one to the other.
        QTest::addColumn<int>("period");  // 0 monthly, 1 weekly, 2 daily
        QTest::addColumn<double>("salary");
        QTest::newRow("monthly") << 0 << 10000.0;
        QTest::newRow("weekly") << 1 << 2000.0;
        QTest::newRow("daily") << 2 << 400.0;
    }
    void contributionRatesKeptApart()
    {
        QFETCH(int, period);
        QFETCH(double, salary);
        // Three different rates, so a rate used on the wrong side gives a wrong amount. At 10 000
        // a month the results must be 100, 200 and 50.
        const PayPeriodSettings rates{1, 2, 0.5, 12000};
        ContributionResults contributions;
        if (period == 0) {
            MonthlyValues values;
            values.StartDate = March1;
            values.EndDate = March31;
            values.In.Salary = salary;
            values.Settings = rates;
            CalcMonthlyTax(CurrentTaxYear(), values);
            CalcUifSdl(CurrentTaxYear(), values);
            contributions = values.Contributions;
        } else if (period == 1) {
            WeeklyValues values;
            values.NormalWorkWeek = 5;
            values.ThisWorkWeek = 5;
            values.In.Salary = salary;
            values.Settings = rates;
            CalcWeeklyTax(CurrentTaxYear(), values);
            CalcUifSdl(CurrentTaxYear(), values);
            contributions = values.Contributions;
        } else {
            DailyValues values;
            values.In.Salary = salary;
            values.Settings = rates;
            CalcDailyTax(CurrentTaxYear(), values);
            CalcUifSdl(CurrentTaxYear(), values);
            contributions = values.Contributions;
        }
        // The plain percentages hold because each salary in the table lies below the UIF limit of
        // its period. A row above it would need the capped amount for the first two checks.
        QCOMPARE(Cents(contributions.EmployeeUifContribution), Cents(salary / 100));
        QCOMPARE(Cents(contributions.EmployerUifContribution), Cents(salary * 2 / 100));
        QCOMPARE(Cents(contributions.SkillsDevelopmentLevy), Cents(salary * 0.5 / 100));
    }

    // The medical amount typed under 65 is not used, but it is kept: turning 65 and calculating
    // again uses it.
    void medicalAmountKeptUntil65()
    {
        AnnualValues year;
        year.StartDate = CurrentTaxYear().YearStart;
        year.EndDate = CurrentTaxYear().YearEnd;
        year.In.Age = 40;
        year.In.Salary = 120000;
        year.In.Medical = 5000;
        CalcAnnualTax(CurrentTaxYear(), year);
        QCOMPARE(year.Total, 11340.0);
        // Only the age changes between the two runs; the same values are calculated again. The
        // second result must replace the first completely and use the 5 000 entered at age 40.
        year.In.Age = 70;
        CalcAnnualTax(CurrentTaxYear(), year);
        QCOMPARE(Cents(year.Total), QStringLiteral("4765.00"));
        QCOMPARE(year.Site + year.Paye, year.Total);

        MonthlyValues month;
        month.StartDate = March1;
        month.EndDate = March31;
        month.In.Age = 40;
        month.In.Salary = 10000;
        month.In.Medical = 1000;
        CalcMonthlyTax(CurrentTaxYear(), month);
        QCOMPARE(Cents(month.Tax), QStringLiteral("945.00"));
        month.In.Age = 70;
        CalcMonthlyTax(CurrentTaxYear(), month);
        QCOMPARE(Cents(month.Tax), QStringLiteral("292.08"));

        WeeklyValues week;
        week.In.Age = 40;
        week.In.Salary = 2000;
        week.In.Medical = 500;
        week.NormalWorkWeek = 5;
        week.ThisWorkWeek = 5;
        CalcWeeklyTax(CurrentTaxYear(), week);
        QCOMPARE(Cents(week.Tax), QStringLiteral("162.69"));
        // Exactly 65 already counts as senior, so the weekly and daily parts test the boundary
        // itself, where the annual and monthly parts use 70.
        week.In.Age = 65;
        CalcWeeklyTax(CurrentTaxYear(), week);
        QCOMPARE(week.Tax, 0.0);

        DailyValues day;
        day.In.Age = 40;
        day.In.Salary = 1000;
        day.In.Medical = 100;
        CalcDailyTax(CurrentTaxYear(), day);
        QCOMPARE(Cents(day.Tax), QStringLiteral("180.80"));
        day.In.Age = 65;
        CalcDailyTax(CurrentTaxYear(), day);
        QCOMPARE(Cents(day.Tax), QStringLiteral("129.06"));
    }

    // Starts at 65 with fresh values, so the deduction is shown not to depend on an earlier
    // calculation at a younger age. The amount entered must still be there afterwards.
    void seniorsDeductMedicalAid()
    {
        WeeklyValues week;
        week.In.Age = 65;
        week.In.Salary = 2000;
        week.In.Medical = 500;
        week.NormalWorkWeek = 5;
        week.ThisWorkWeek = 5;
        CalcWeeklyTax(CurrentTaxYear(), week);
        // 1 500 a week is 78 000 a year: 14 040 less the rebate of 15 935 leaves nothing.
        QCOMPARE(week.Tax, 0.0);
        QCOMPARE(week.In.Medical, 500.0);

        DailyValues day;
        day.In.Age = 65;
        day.In.Salary = 1000;
        day.In.Medical = 100;
        CalcDailyTax(CurrentTaxYear(), day);
        // 900 a day is 234 900 a year: 49 620 less 15 935.
        QCOMPARE(Cents(day.Tax), QStringLiteral("129.06"));
        QCOMPARE(day.In.Medical, 100.0);
    }

    // The focus column is an int so that -1 can stand for no failure, a value CheckFocus need not
    // provide. An empty text marks a row that must pass.
    void monthlyDateRules_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("focus");
        const QString sameMonth = QStringLiteral("The Start and End dates entered must be for the same Month");
        const QString before = QStringLiteral("The Start date entered must be before the End date");
        // Start and end may be the same day. The message says "before", but only a start later
        // than the end is refused.
        QTest::newRow("one-day period") << Day(2010, 4, 15) << Day(2010, 4, 15) << QString() << -1;
        QTest::newRow("whole month") << March1 << March31 << QString() << -1;
        QTest::newRow("start day after end day") << Day(2010, 4, 16) << Day(2010, 4, 15) << before << int(CheckFocus::StartDate);
        QTest::newRow("different months") << Day(2010, 4, 30) << Day(2010, 5, 1) << sameMonth << int(CheckFocus::EndDate);
        // Breaks both rules at once. The month rule has to win, with its own message and the focus
        // on the end date, which fixes the order of the two checks.
        QTest::newRow("months differ, day order too") << Day(2010, 5, 20) << Day(2010, 4, 1) << sameMonth << int(CheckFocus::EndDate);
    }
    void monthlyDateRules()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(int, focus);
        const auto failure = CheckMonthlyDates(start, end);
        // Both directions are checked: a row without a text must pass, and a row with one must
        // fail.
        QCOMPARE(failure.has_value(), !text.isEmpty());
        if (failure) {
            QCOMPARE(QString::fromStdString(failure->text), text);
            QCOMPARE(QString::fromStdString(failure->title), QStringLiteral("Incorrect Date"));
            QCOMPARE(int(failure->focus), focus);
        }
    }

    void workDayRule_data()
    {
        QTest::addColumn<double>("normal");
        QTest::addColumn<double>("worked");
        QTest::addColumn<int>("focus");
        QTest::newRow("5 and 5 pass") << 5.0 << 5.0 << -1;
        QTest::newRow("7 and 1 pass") << 7.0 << 1.0 << -1;
        // Working more days than the normal week is refused with the focus on the button, while
        // entering no days worked puts it on that field.
        QTest::newRow("5 and 6 refused") << 5.0 << 6.0 << int(CheckFocus::CalculateButton);
        QTest::newRow("0 and 1 refused") << 0.0 << 1.0 << int(CheckFocus::CalculateButton);
        QTest::newRow("no days worked") << 5.0 << 0.0 << int(CheckFocus::ThisWorkWeek);
        // The two numbers are equal, so the comparison alone would accept them; no days worked is
        // refused all the same.
        QTest::newRow("no days at all") << 0.0 << 0.0 << int(CheckFocus::ThisWorkWeek);
    }
    void workDayRule()
    {
        QFETCH(double, normal);
        QFETCH(double, worked);
        QFETCH(int, focus);
        const auto failure = CheckWorkDays(normal, worked);
        // Stands for both outcomes at once: a pass becomes -1 and is compared with the row's
        // focus, so an unexpected failure or an unexpected pass shows up here.
        QCOMPARE(failure ? int(failure->focus) : -1, focus);
        if (!failure)
            return;
        QCOMPARE(QString::fromStdString(failure->title), QStringLiteral("Incorrect Number of Days"));
        // The focus tells the two failures apart. The wording is compared only for the one about
        // the normal week; for no days worked the title and focus are checked.
        if (failure->focus == CheckFocus::CalculateButton)
            QCOMPARE(QString::fromStdString(failure->text),
                     QStringLiteral("The number of 'Normal work-week' days must be = to or larger than 'This work-week'."));
    }

    // For the start date both bounds come from the year. For the end date the lower bound is the
    // start date passed in, here 01/06/2010, and only the upper one comes from the year.
    void dateBoundMessages()
    {
        QCOMPARE(QString::fromStdString(StartDateOutOfRange(CurrentTaxYear()).text),
                 QStringLiteral("The date entered is not correct please enter a date between 01/03/2010 and 28/02/2011"));
        QCOMPARE(QString::fromStdString(EndDateOutOfRange(CurrentTaxYear(), "01/06/2010").text),
                 QStringLiteral("The date entered is not correct please enter a date between 01/06/2010 and 28/02/2011"));
        QCOMPARE(QString::fromStdString(EndDateOutOfRange(CurrentTaxYear(), "01/06/2010").title), QStringLiteral("Incorrect Date"));
    }
};

// Generates a main without an application object, as these tests need neither an event loop nor a
// window. The moc file is included after it because the Q_OBJECT class is defined in a .cpp file;
// without it the class has no meta-object code and does not link.
QTEST_APPLESS_MAIN(PayPeriodCalcTest)
#include "tst_payperiodcalc.moc"
