// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/BenefitDescriptions.h"
#include "calculators/CalculatorList.h"
#include "batch/Calculators.h"
#include "batch/CsvBatch.h"
#include "batch/CsvOutput.h"
#include "batch/NumberText.h"
#include "cli/Output.h"
#include "batch/XlsxOutput.h"
#include "taxyear/MoneyRounding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <charconv>
#include <sstream>

namespace {

using Given = std::vector<std::pair<std::string, std::string>>;

// Runs a calculator with every input as typed; rates must be given.
CalculatorOutcome Run(const char* name, const Given& given)
{
    // The name must be one that FindCalculator knows. Inputs that are not given take what
    // ParseInputs supplies, but a rate that would have to come from the settings stops the
    // program, so no test depends on the settings of the machine. The outcome may still carry a
    // check message or a failure; callers look at those themselves. Text inputs are not passed on
    // here, so tests about texts build their own arguments.
    const Calculator* calculator = FindCalculator(name);
    Q_ASSERT(calculator);
    const ParsedInputs parsed = ParseInputs(*calculator, given);
    if (!parsed.refusal.empty() || !parsed.missingSettings.empty())
        qFatal("inputs refused: %s", parsed.refusal.c_str());
    return calculator->run(CalculatorArgs(calculator->inputs, parsed.values));
}

// The figures in an outcome carry no names: the figure at position i belongs to the output
// described at position i. A run that failed has no figures, and at() then throws instead of
// reading past the end. A misspelt output name ends the program, so a typing error cannot pass as
// a zero.
double Output(const char* name, const CalculatorOutcome& outcome, const std::string& output)
{
    const Calculator* calculator = FindCalculator(name);
    for (std::size_t i = 0; i < calculator->outputs.size(); ++i)
        if (calculator->outputs[i].name == output)
            return outcome.outputs.at(i);
    qFatal("no output %s", output.c_str());
}

// NAME=VALUE texts as the command line takes them.
Given Typed(const QStringList& inputs)
{
    Given given;
    // Only the first equals sign separates name from value, so a value may contain more of them.
    // "Age=40" becomes the pair Age and 40.
    for (const QString& input : inputs)
        given.emplace_back(input.section(u'=', 0, 0).toStdString(), input.section(u'=', 1).toStdString());
    return given;
}

// An output of a run as the command line's table shows it.
QString ShownText(const std::string& name, const Given& given, const QString& output)
{
    // Unlike Output, this applies the number of decimals in the output's description, so it shows
    // rounding that the raw figure does not have: 202.9568 reads 203.0 at one decimal.
    const CalculatorOutcome outcome = Run(name.c_str(), given);
    const Calculator* calculator = FindCalculator(name);
    for (std::size_t i = 0; i < calculator->outputs.size(); ++i)
        if (calculator->outputs[i].name == output.toStdString())
            return QString::fromStdString(FixedText(outcome.outputs.at(i), calculator->outputs[i].decimals));
    qFatal("no output %s", qPrintable(output));
}

// The monthly, weekly and daily calculators need these four rates. They must not be added to a
// calculator that lacks them, because a name that is not an input is refused.
const Given PayRates{{"EmployeeUifRate", "1"}, {"EmployerUifRate", "1"}, {"SkillsLevyRate", "1"}, {"UifMonthlyLimit", "12000"}};

// Holds one batch run in two forms. The text has every byte that was written, with byte order mark
// and line ends; the lines are cut at each line feed, even one inside a quoted cell. Tests with
// line breaks in cells must therefore compare the text.
struct Batch {
    BatchResult result;
    std::string text;
    std::vector<std::string> lines;
    std::string message;
};

BatchOptions Options(std::vector<std::string> keep, unsigned threads, bool exact)
{
    BatchOptions options;
    options.keep = std::move(keep);
    options.threads = threads;
    options.exact = exact;
    return options;
}

// Runs a batch with the settings rates UIF 1 %, levy 1 %, limit R 12 000; its figures unrounded
// unless asked for as the window shows them.
Batch RunCsv(const Calculator& calculator, const std::string& file, std::vector<std::string> keep = {}, int* settingsReads = nullptr,
             unsigned threads = 1, bool exact = true)
{
    // The callback stands in for the settings. It receives the positions of the inputs that are
    // still missing and fills in just those, so a rate given in the file keeps its value. The
    // optional counter shows how often the batch asks. One thread is the default; the ordering
    // test asks for four.
    std::istringstream in(file);
    std::ostringstream out;
    Batch batch;
    batch.result = RunBatch(
        calculator, in, out,
        [&](std::vector<double>& values, const std::vector<std::size_t>& missing) {
            if (settingsReads)
                ++*settingsReads;
            for (std::size_t index : missing)
                values[index] = calculator.inputs[index].name == "UifMonthlyLimit" ? 12000 : 1;
            return std::string();
        },
        Options(std::move(keep), threads, exact), batch.message);
    batch.text = out.str();
    std::istringstream written(batch.text);
    // The lines without their ends, which follow the input's (CRLF in, CRLF out).
    for (std::string line; std::getline(written, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        batch.lines.push_back(line);
    }
    return batch;
}

// Takes its first list by value, so the caller's list and the shared rates stay as they were.
Given With(Given given, const Given& more)
{
    given.insert(given.end(), more.begin(), more.end());
    return given;
}

}  // namespace

// Tests the calculators as the command line and the CSV batch use them, from typed text to written
// result. Texts go through ParseInputs, which refuses a bad value or lists the settings still
// missing; the calculator then runs and returns figures, a check message or a failure. Single runs
// are compared as raw figures or at the decimals shown, batch runs as the lines or bytes written.
// Most expected figures assume UIF and levy at 1 % and a monthly limit of 12 000, so changing
// those helpers shifts many tests.
class TestCliCalculators : public QObject {
    Q_OBJECT

private slots:
    // The figures tie together. Pension is 7.5 % of 12 215, or 916.125, which leaves 11 298.875 a
    // month and 135 586.50 a year; 18 % of that is 24 405.57, and 10 260 comes off before dividing
    // by 12. UIF is 1 % of the 12 000 limit, and the levy is 1 % of 11 298.875.
    void grossUpWorkedCase()
    {
        const Given given{{"Age", "40"},           {"NetRequired", "10000"},       {"PensionRate", "7.5"},   {"EmployerPensionRate", "10"},
                          {"ProvidentRate", "0"},  {"EmployerProvidentRate", "0"}, {"EmployeeUifRate", "1"}, {"EmployerUifRate", "1"},
                          {"SkillsLevyRate", "1"}, {"UifMonthlyLimit", "12000"}};
        const CalculatorOutcome outcome = Run("grossup-monthly", given);
        const auto out = [&](const char* output) { return Output("grossup-monthly", outcome, output); };
        QVERIFY(outcome.failure.empty());
        QCOMPARE(out("GrossSearch"), 12215.0);
        QCOMPARE(out("PensionDeducted"), 916.125);
        QCOMPARE(out("EmployerPension"), 1221.5);
        QCOMPARE(out("TaxDeducted"), (24405.57 - 10260) / 12);
        QCOMPARE(out("UifEmployee"), 120.0);
        QCOMPARE(out("UifEmployer"), 120.0);
        QCOMPARE(out("SkillsLevy"), 112.98875);
        QCOMPARE(out("LimitC"), 0.0);
        QCOMPARE(out("CalcFailed"), 0.0);
        // GrossSal is built up from its parts, 10 000 + 916.125 + 1 178.7975 + 120 = 12 214.9225,
        // and so differs from the whole-rand GrossSearch. Adding 1 221.5, 120 and 112.98875 for
        // the employer gives the total cost. Both are compared as text at a fixed number of
        // decimals, which drops binary noise.
        QCOMPARE(FixedText(out("GrossSal"), 4), std::string("12214.9225"));
        QCOMPARE(FixedText(out("TotCostComp"), 5), std::string("13669.41125"));
        QCOMPARE(out("OnceOff"), 0.0);
    }

    void payPeriods_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("shown");
        QTest::newRow("annual salary 120 000") << "annual" << QStringList{"Age=40", "Salary=120000"} << "SITE"
                                               << "540.00";
        // The bonus brings the year to 140 000, where 18 % less 10 260 is 14 940. SITE keeps its
        // 540, and PAYE is the remaining 14 400.
        QTest::newRow("annual PAYE") << "annual" << QStringList{"Age=40", "Salary=120000", "Bonus=20000"} << "PAYE"
                                     << "14400.00";
        // March to August is 184 days. The 60 000 is scaled up to a year, taxed and scaled back,
        // which comes to 10 800 - 10 260 x 184 / 365 = 5 627.84.
        QTest::newRow("annual part year") << "annual" << QStringList{"Age=40", "Salary=60000", "EndDate=31/08/2010"} << "Total"
                                          << "5627.84";
        QTest::newRow("monthly March") << "monthly" << QStringList{"Age=40", "Salary=10000"} << "Tax"
                                       << "945.00";
        // Fifteen of April's 30 days: 5 000 stands for a full 10 000 a month, so the tax is half
        // of March's 945.00.
        QTest::newRow("monthly half of April") << "monthly"
                                               << QStringList{"Age=40", "Salary=5000", "StartDate=01/04/2010", "EndDate=15/04/2010"} << "Tax"
                                               << "472.50";
        // The last day of the tax year is still inside the month, so a full February gives the
        // same tax as March.
        QTest::newRow("monthly, the year's last day")
            << "monthly" << QStringList{"Age=40", "Salary=10000", "StartDate=01/02/2011", "EndDate=28/02/2011"} << "Tax"
            << "945.00";
        QTest::newRow("monthly travel shown in rand") << "monthly" << QStringList{"Age=40", "Salary=10000", "TravelAllowance=2000"} << "TravelTaxable"
                                                      << "1600";
        // Salary and bonus make 15 000, but the 1 % stops at the limit of 12 000.
        QTest::newRow("monthly UIF") << "monthly" << QStringList{"Age=40", "Salary=10000", "Bonus=5000"} << "UifEmployee"
                                     << "120.00";
        // 1 200 for three days of a five-day week stands for 2 000 a week. The year of 52 weeks is
        // 104 000, its tax 8 460, and three fifths of a week's share is 97.62.
        QTest::newRow("weekly 5/3") << "weekly" << QStringList{"Age=40", "Salary=1200", "NormalWorkWeek=5", "ThisWorkWeek=3"} << "Tax"
                                    << "97.62";
        // The monthly limit is turned into a weekly one, 12 000 x 12 / 52 = 2 769.23, and 1 % of
        // that is 27.69.
        QTest::newRow("weekly above the UIF limit")
            << "weekly" << QStringList{"Age=40", "Salary=3000", "NormalWorkWeek=5", "ThisWorkWeek=5"} << "UifEmployee"
            << "27.69";
    }
    void payPeriods()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, output);
        QFETCH(QString, shown);
        Given given = Typed(inputs);
        // The annual calculator has no UIF or levy inputs, so giving it the rates would be
        // refused.
        if (calculator != "annual")
            given = With(given, PayRates);
        QCOMPARE(ShownText(calculator.toStdString(), given, output), shown);
    }

    void benefits()
    {
        const CalculatorOutcome travel = Run("travel",
                                             {{"VehicleValue", "150000"}, {"BusinessKm", "10000"}, {"CloseKm", "35000"}, {"OpenKm", "5000"}});
        // No dates are given, so the period starts out as the full year of 365 days. The other
        // travel figures match the worked case of the travel engine, which shows that the inputs
        // reach the right fields.
        QCOMPARE(Output("travel", travel, "Days"), 365.0);
        QCOMPARE(Output("travel", travel, "FixedCostPerKm"), 169.1633);
        QCOMPARE(Output("travel", travel, "DeductionClaim"), 26576.33);
        QCOMPARE(Output("travel", travel, "TotalRate"), 265.8);
        QCOMPARE(Output("travel", travel, "FuelRate"), 68.6);

        // The window shows no fuel rate when fuel is not included.
        const CalculatorOutcome noFuel = Run(
            "travel", {{"VehicleValue", "150000"}, {"BusinessKm", "10000"}, {"CloseKm", "35000"}, {"OpenKm", "5000"}, {"IncludeFuel", "0"}});
        QCOMPARE(Output("travel", noFuel, "FuelRate"), 0.0);

        // For the first car 2.5 % of 200 000 over 12 months is 60 000, for the second 4 % is 96
        // 000. With FuelPaidBy at 2, both drop by 0.22 % a month, which is 5 280.
        const CalculatorOutcome car = Run("company-car", {{"CarValue", "200000"}, {"FuelPaidBy", "2"}, {"MonthsOfUse", "12"}});
        QCOMPARE(Output("company-car", car, "TaxableFirstCar"), 54720.0);
        QCOMPARE(Output("company-car", car, "TaxableSecondCar"), 90720.0);

        const CalculatorOutcome house = Run(
            "company-house", {{"Salary", "100000"}, {"Accommodation", "2"}, {"PowerPaidBy", "2"}, {"Rooms", "3"}, {"MonthsOccupied", "12"}});
        QCOMPARE(Output("company-house", house, "RateFactor"), 0.18);
        QCOMPARE(Output("company-house", house, "TaxableAmount"), 14400.0);

        // The two cars differ by 36 000 in taxable benefit, 96 000 against 60 000, and the two
        // taxes by 10 800, which is 30 % of it. A benefit added to the wrong car would change that
        // gap.
        const CalculatorOutcome comparison = Run("car-comparison", {{"TaxableIncome", "200000"}, {"CarValue", "200000"}});
        QCOMPARE(Output("car-comparison", comparison, "PresentTax"), 29940.0);
        QCOMPARE(Output("car-comparison", comparison, "TaxFirstCar"), 46890.0);
        QCOMPARE(Output("car-comparison", comparison, "TaxSecondCar"), 57690.0);
    }

    // The command line gives the figures the window shows: the same floors, clips and roundings
    // on the decimal value; the table rounds half up as the result fields do.
    void shownLikeTheWindow_data()
    {
        // Each row has a figure that is clipped or sits near a rounding edge. For the car, 2.5 %
        // of 180 for one month is 4.5 and must show 5; for the gross-up, 7.5 % of 146 579 is 10
        // 993.425 and must show .43. Rounding the binary value or rounding halves to even could
        // give 4 or .42.
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("shown");
        const QStringList packageRates{"PensionRate=7.5",   "EmployerPensionRate=10", "ProvidentRate=0",  "EmployerProvidentRate=0",
                                       "EmployeeUifRate=1", "EmployerUifRate=1",      "SkillsLevyRate=1", "UifMonthlyLimit=12000"};
        QTest::newRow("house: rent above the benefit shows 0")
            << "company-house" << QStringList{"Salary=10000", "RentPaid=5000", "MonthsOccupied=12"} << "TaxableAmount"
            << "0";
        QTest::newRow("house: half a rand goes up")
            << "company-house" << QStringList{"Salary=20050", "Accommodation=2", "Rooms=4", "MonthsOccupied=12"} << "TaxableAmount"
            << "9";
        QTest::newRow("car: half a rand goes up") << "company-car" << QStringList{"CarValue=180", "MonthsOfUse=1"} << "TaxableFirstCar"
                                                  << "5";
        QTest::newRow("gross-up: 10 993.425 shows .43")
            << "grossup-annual" << QStringList{"Age=40", "NetRequired=120000"} + packageRates << "PensionDeducted"
            << "10993.43";
        QTest::newRow("travel: 202.9568 cents a km shows 203.0")
            << "travel" << QStringList{"VehicleValue=200000", "CloseKm=31250", "BusinessKm=31250"} << "FixedCostPerKm"
            << "203.0";
        QTest::newRow("travel: the claim of 97 767.75 shows whole rand")
            << "travel" << QStringList{"VehicleValue=200000", "CloseKm=31250", "BusinessKm=31250"} << "DeductionClaim"
            << "97768";
        // This total is rounded twice under different rules: the calculation has already taken the
        // tie of 206.75 to the even tenth, and the display then only prints that tenth.
        QTest::newRow("travel: a tie of the total rate")
            << "travel" << QStringList{"VehicleValue=40000", "CloseKm=11603", "BusinessKm=10000"} << "TotalRate"
            << "206.8";
        // Two rows share these inputs so that the split is seen from both sides: SITE takes
        // 540.00, and PAYE, being what is left of the total, must be 0.00 and not a small negative
        // amount.
        const QStringList siteCase{
            "Age=30", "Salary=8703", "Bonus=12026", "TravelAllowance=4237", "StartDate=12/07/2010", "EndDate=11/10/2010"};
        QTest::newRow("annual: SITE not above the total") << "annual" << siteCase << "SITE"
                                                          << "540.00";
        QTest::newRow("annual: PAYE the rest") << "annual" << siteCase << "PAYE"
                                               << "0.00";
        QTest::newRow("annual: medical aid from 65") << "annual" << QStringList{"Age=70", "Salary=120000", "MedicalAid=5000"} << "Total"
                                                     << "4765.00";
    }
    void shownLikeTheWindow()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, output);
        Given given = Typed(inputs);
        QTEST(ShownText(calculator.toStdString(), given, output), "shown");
    }

    // Reads the figures before any display rounding, so the cost per km keeps its four decimals
    // and the claim its cents. The clip of a negative house benefit to 0 is already in the figure
    // itself, so each form of output gets it.
    void jsonKeepsFullPrecision()
    {
        const CalculatorOutcome travel = Run("travel", {{"VehicleValue", "200000"}, {"CloseKm", "31250"}, {"BusinessKm", "31250"}});
        QCOMPARE(Output("travel", travel, "FixedCostPerKm"), 202.9568);
        QCOMPARE(Output("travel", travel, "DeductionClaim"), 97767.75);
        const CalculatorOutcome house = Run("company-house", {{"Salary", "10000"}, {"RentPaid", "5000"}, {"MonthsOccupied", "12"}});
        QCOMPARE(Output("company-house", house, "TaxableAmount"), 0.0);
    }

    // Here each value is valid alone and only the combination is wrong, so parsing succeeds and
    // the calculator itself answers with a check message. Single bad values belong in the refusals
    // table.
    void windowChecks_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::newRow("monthly across two months") << "monthly" << QStringList{"StartDate=15/03/2010", "EndDate=14/04/2010"}
                                                   << "The Start and End dates entered must be for the same Month";
        QTest::newRow("weekly more days than the week") << "weekly" << QStringList{"NormalWorkWeek=5", "ThisWorkWeek=6"}
                                                        << "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.";
        QTest::newRow("weekly no days") << "weekly" << QStringList{"ThisWorkWeek=0"}
                                        << "The number of 'This work-week' days must be 1 or more: the tax is worked out on the days worked.";
        QTest::newRow("wear and tear with lease") << "travel" << QStringList{"WearAndTear=100", "LeasePayments=200"}
                                                  << "Only one amount for either Wear & Tear or Lease payments will be accepted";
        QTest::newRow("comparison wear and tear with lease") << "car-comparison" << QStringList{"WearAndTear=100", "LeasePayments=200"}
                                                             << "Only one amount for either Wear & Tear or Lease payments will be accepted";
    }
    void windowChecks()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        Given given = Typed(inputs);
        // Only the two pay calculators in this table take the rates; the travel calculators would
        // refuse them as unknown names.
        if (calculator == "monthly" || calculator == "weekly")
            given = With(given, PayRates);
        const std::string name = calculator.toStdString();
        const CalculatorOutcome outcome = Run(name.c_str(), given);
        // The helper would have ended the program on a parse refusal, so a message here must come
        // from the calculator's own checks.
        QVERIFY(!outcome.checkMessage.empty());
        if (!message.isEmpty())
            QCOMPARE(QString::fromStdString(outcome.checkMessage), message);
    }

    // The expected refusal is the start of the message, so a row may stop before the part that
    // quotes the typed value. The limits differ by field: pay takes whole rand in the monthly and
    // annual calculators but cents in the weekly one, and rates take three decimals. A value with
    // too many decimals is refused, not rounded.
    void refusals_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("unknown name") << "monthly"
                                      << "Salery"
                                      << "1"
                                      << "Salery: not an input of monthly";
        QTest::newRow("above the field") << "monthly"
                                         << "Salary"
                                         << "100000000"
                                         << "Salary: a whole number from 0 to 99999999, not \"100000000\"";
        QTest::newRow("negative") << "company-car"
                                  << "CarValue"
                                  << "-1"
                                  << "CarValue: a whole number from 0 to 9999999";
        QTest::newRow("cents in whole rand") << "annual"
                                             << "Salary"
                                             << "10.5"
                                             << "Salary: a whole number";
        QTest::newRow("three decimals in cents") << "weekly"
                                                 << "Salary"
                                                 << "10.555"
                                                 << "Salary: a number from 0.00 to 9999999.99 with at most 2 decimals";
        // An exponent is refused even though 1e3 is a number to most parsers, and in the next row
        // an empty text is not taken as zero.
        QTest::newRow("malformed number") << "daily"
                                          << "Bonus"
                                          << "1e3"
                                          << "Bonus: a number";
        QTest::newRow("empty number") << "daily"
                                      << "Bonus"
                                      << ""
                                      << "Bonus: a number";
        QTest::newRow("text") << "company-house"
                              << "Rooms"
                              << "three"
                              << "Rooms: a whole number from 0 to 99";
        QTest::newRow("choice") << "company-house"
                                << "Accommodation"
                                << "3"
                                << "Accommodation: 1 or 2";
        QTest::newRow("date outside the year") << "annual"
                                               << "StartDate"
                                               << "28/02/2010"
                                               << "StartDate: a date dd/mm/yyyy from 01/03/2010 to 28/02/2011";
        QTest::newRow("date after the year") << "monthly"
                                             << "EndDate"
                                             << "01/03/2011"
                                             << "EndDate: a date dd/mm/yyyy from 01/03/2010 to 28/02/2011";
        QTest::newRow("not a date") << "travel"
                                    << "EndDate"
                                    << "31/02/2011"
                                    << "EndDate: a date dd/mm/yyyy";
        // The expected text is empty, which any message starts with, so this row only asks for
        // some refusal. The separate test for an empty refusal is what makes it fail if the dates
        // are accepted.
        QTest::newRow("end before start") << "annual"
                                          << "EndDate"
                                          << "01/03/2010"
                                          << "";
        QTest::newRow("directive") << "grossup-annual"
                                   << "Directive"
                                   << "maybe"
                                   << "Directive: n or y";
        QTest::newRow("rate above 100") << "forward-annual"
                                        << "PensionRate"
                                        << "100.5"
                                        << "PensionRate: a number from 0.000 to 100.000";
        QTest::newRow("members above 2") << "grossup-monthly"
                                         << "MainMembers"
                                         << "3"
                                         << "MainMembers: a whole number from 0 to 2";
    }
    void refusals()
    {
        QFETCH(QString, calculator);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        Given given{{name.toStdString(), value.toStdString()}};
        // Both dates lie inside the tax year, and 01/03/2010 is wrong only because the start is a
        // day later. The start date goes in first, though the check does not depend on a given
        // order here.
        if (name == "EndDate" && calculator == "annual")
            given.insert(given.begin(), {"StartDate", "02/03/2010"});
        const ParsedInputs parsed = ParseInputs(*FindCalculator(calculator.toStdString()), given);
        QVERIFY2(QString::fromStdString(parsed.refusal).startsWith(refusal) && !parsed.refusal.empty(), parsed.refusal.c_str());
    }

    // The texts the windows' fields are tested with read the same here: taken as the same
    // number, or refused.
    void typedTextsReadAsInTheWindows_data()
    {
        // A comma is read as a decimal comma and never as a thousands separator: "1234,56" is 1
        // 234.56, while "1,000" has three decimals in a field of two and is refused. Decimals that
        // are all zero are accepted in whole-rand fields, so "10000.00" passes and "12345.67" does
        // not.
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("reading");  // -1: refused
        QTest::newRow("cents in whole rand") << "monthly"
                                             << "Salary"
                                             << "12345.67" << -1.0;
        QTest::newRow("zero cents in whole rand") << "monthly"
                                                  << "Salary"
                                                  << "10000.00" << 10000.0;
        QTest::newRow("past the field") << "monthly"
                                        << "Salary"
                                        << "100000000" << -1.0;
        QTest::newRow("decimal comma") << "weekly"
                                       << "Salary"
                                       << "1234,56" << 1234.56;
        QTest::newRow("thousands comma") << "weekly"
                                         << "Salary"
                                         << "1,000" << -1.0;
        QTest::newRow("age with a point") << "monthly"
                                          << "Age"
                                          << "12.5" << -1.0;
        QTest::newRow("UIF limit with a point") << "monthly"
                                                << "UifMonthlyLimit"
                                                << "12000.5" << -1.0;
        QTest::newRow("rate, decimal comma") << "weekly"
                                             << "SkillsLevyRate"
                                             << "0,875" << 0.875;
        QTest::newRow("vehicle value, zero cents") << "travel"
                                                   << "VehicleValue"
                                                   << "150000.00" << 150000.0;
    }
    void typedTextsReadAsInTheWindows()
    {
        QFETCH(QString, calculator);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(double, reading);
        const Calculator& described = *FindCalculator(calculator.toStdString());
        const ParsedInputs parsed = ParseInputs(described, {{name.toStdString(), value.toStdString()}});
        // The refusal must name the input first and quote the text exactly as typed. The early
        // return is needed because a refused input has no value to compare.
        if (reading < 0) {
            QVERIFY2(QString::fromStdString(parsed.refusal).startsWith(name + QStringLiteral(": a ")), parsed.refusal.c_str());
            QVERIFY(parsed.refusal.find("not \"" + value.toStdString() + '"') != std::string::npos);
            return;
        }
        QVERIFY2(parsed.refusal.empty(), parsed.refusal.c_str());
        // The parsed values stand in the order of the described inputs, so the position of the
        // input is also that of its value.
        const auto input = std::find_if(described.inputs.begin(), described.inputs.end(),
                                        [&](const InputDescription& i) { return i.name == name.toStdString(); });
        QCOMPARE(parsed.values.at(static_cast<std::size_t>(input - described.inputs.begin())), reading);
    }

    // Fills every output with numbers that are hard to print, such as a third, a tiny exponent and
    // binary noise, and reads each back from the JSON. Multiplying by the position makes repeated
    // values differ, so swapped figures are mostly noticed too.
    void jsonNumbersReadBack()
    {
        const Calculator& calculator = *FindCalculator("grossup-annual");
        CalculatorOutcome outcome;
        const double awkward[] = {0.1, 1.0 / 3, 12214.922500000001, -624.4583333333334, 1e-300, 99999999.99, 0};
        for (std::size_t i = 0; i < calculator.outputs.size(); ++i)
            outcome.outputs.push_back(awkward[i % std::size(awkward)] * (i + 1));
        const std::string json = FormatJson(calculator, outcome, nullptr, false, true);
        for (std::size_t i = 0; i < calculator.outputs.size(); ++i) {
            // The quotes and the colon belong to the search key, so that a name that is part of a
            // longer one does not match it. The number must follow at once, since from_chars does
            // not skip spaces.
            const std::string key = '"' + calculator.outputs[i].name + "\":";
            const auto at = json.find(key);
            QVERIFY(at != std::string::npos);
            const char* start = json.c_str() + at + key.size();
            double back = -1;
            const auto result = std::from_chars(start, json.c_str() + json.size(), back);
            QVERIFY(result.ec == std::errc());
            QVERIFY(*result.ptr == ',' || *result.ptr == '}');
            // Half a millionth is the most that rounding to six decimals can move a value; the
            // relative part allows for the last bits of large amounts.
            QVERIFY(std::fabs(back - outcome.outputs[i]) <= 5e-7 + std::fabs(outcome.outputs[i]) * 1e-15);
        }
    }

    // What the window shows nothing for is a failure with its reason, not a row of zeros.
    void showsNothing_data()
    {
        // The inputs are valid but not enough for a result. The outcome must then have a reason
        // and no figures at all, so that nobody takes a missing answer for an amount of zero.
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("failure");
        QTest::newRow("travel without business km") << "travel" << QStringList{"VehicleValue=150000", "CloseKm=35000", "OpenKm=5000"}
                                                    << "The deemed cost needs VehicleValue and BusinessKm";
        QTest::newRow("travel without a vehicle value") << "travel" << QStringList{"BusinessKm=10000"} << "The deemed cost needs";
        QTest::newRow("comparison without income") << "car-comparison" << QStringList{"CarValue=200000"} << "No TaxableIncome";
    }
    void showsNothing()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, failure);
        Given given = Typed(inputs);
        const CalculatorOutcome outcome = Run(calculator.toStdString().c_str(), given);
        QVERIFY2(QString::fromStdString(outcome.failure).startsWith(failure), outcome.failure.c_str());
        QVERIFY(outcome.outputs.empty());
    }

    // A calculation's figures reach their columns by the output's name, whatever order they are
    // given in; a name either side lacks is refused.
    void outputsGoByName_data()
    {
        // The description has RateFactor first and TaxableAmount second, so 0.5 and 1 234 must
        // come out in that order for both orders of input. The three refused cases are a missing
        // figure, a figure without an output, and a figure given twice.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("refusal");  // empty: placed
        QTest::newRow("in the description's order") << QStringList{"RateFactor", "TaxableAmount"} << "";
        QTest::newRow("in another order") << QStringList{"TaxableAmount", "RateFactor"} << "";
        QTest::newRow("an output not given") << QStringList{"TaxableAmount"}
                                             << "company-house: its description names the output RateFactor, which the calculation does not give";
        QTest::newRow("a figure of no output") << QStringList{"RateFactor", "TaxableAmount", "Rooms"}
                                               << "company-house: the calculation gives Rooms, which is no output of its description";
        QTest::newRow("given twice") << QStringList{"TaxableAmount", "TaxableAmount"} << "company-house: the calculation gives TaxableAmount twice";
    }

    void outputsGoByName()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, refusal);
        // The names are stored in full in a vector that lives until the end of the test, so the
        // figures built from them stay valid whether or not they hold copies.
        std::vector<std::string> texts;
        for (const QString& name : names)
            texts.push_back(name.toStdString());
        std::vector<NamedOutput> figures;
        for (std::size_t i = 0; i < texts.size(); ++i)
            figures.push_back({texts[i], texts[i] == "RateFactor" ? 0.5 : 1234.0});
        try {
            const std::vector<double> placed = OutputsByName(CompanyHouseDescription(), figures);
            // Reaching this line means that nothing was thrown, so a row that expects a refusal
            // must fail here. A throw in a row that expects none fails in the handler, where the
            // message is compared with an empty text.
            QVERIFY2(refusal.isEmpty(), "placed");
            QCOMPARE(placed, (std::vector<double>{0.5, 1234.0}));
        } catch (const std::logic_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), refusal);
        }
    }

    // Every calculator of the list runs, and a run that calculates gives each output its
    // description names (a name either side lacks would throw).
    void everyCalculationGivesItsDescribedOutputs_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        // The table rows come from the calculator list and not from this hash. A calculator
        // without an entry gets an empty list of inputs and fails with its own message, so adding
        // a calculator means adding inputs here that make it calculate.
        const QHash<QString, QStringList> calculating{
            {"grossup-monthly", {"Age=40", "NetRequired=15000", "MedAidEmployee=1500", "MainMembers=2"}},
            {"grossup-annual", {"Age=40", "NetRequired=180000"}},
            {"forward-monthly", {"Age=40", "PackageAmount=30000", "CarValue=200000"}},
            {"forward-annual", {"Age=40", "PackageAmount=400000"}},
            {"annual", {"Age=40", "Salary=200000"}},
            {"monthly", {"Age=40", "Salary=20000", "TravelAllowance=3000"}},
            {"weekly", {"Age=40", "Salary=5000"}},
            {"daily", {"Age=40", "Salary=1000"}},
            {"travel", {"VehicleValue=200000", "Allowance=60000", "CloseKm=40000", "OpenKm=10000", "BusinessKm=15000"}},
            {"car-comparison", {"TaxableIncome=300000", "CarValue=200000", "VehicleValue=200000", "CloseKm=25000"}},
            {"company-car", {"CarValue=200000", "MonthsOfUse=12"}},
            {"company-house", {"Salary=250000", "Rooms=5", "MonthsOccupied=12"}},
        };
        for (const CalculatorEntry& entry : CalculatorList()) {
            const QString name = QString::fromStdString(entry.description().name);
            QTest::newRow(qPrintable(name)) << name << calculating.value(name);
        }
    }

    void everyCalculationGivesItsDescribedOutputs()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QVERIFY2(!inputs.isEmpty(), "no case runs this calculator");
        const Calculator* described = FindCalculator(calculator.toStdString());
        QVERIFY(described);
        ParsedInputs parsed = ParseInputs(*described, Typed(inputs));
        QVERIFY2(parsed.refusal.empty(), parsed.refusal.c_str());
        // Rates left out above are filled in as the batch helper does it: 12 000 for the UIF limit
        // and 1 for the others, pension rates included. This calls ParseInputs directly because
        // Run stops on missing settings.
        for (std::size_t index : parsed.missingSettings)
            parsed.values[index] = described->inputs[index].name == "UifMonthlyLimit" ? 12000 : 1;
        try {
            const CalculatorOutcome outcome = described->run(CalculatorArgs(described->inputs, parsed.values, &parsed.texts));
            QVERIFY2(outcome.checkMessage.empty() && outcome.failure.empty(), (outcome.checkMessage + outcome.failure).c_str());
            // Equal counts alone would not catch a wrong name; that shows as a logic_error, which
            // the handler turns into a failure of this row.
            QCOMPARE(outcome.outputs.size(), described->outputs.size());
        } catch (const std::logic_error& error) {
            QFAIL(error.what());
        }
    }

    // Spreadsheets and data-frame libraries rename or reject a header that repeats a name.
    void noOutputRepeatsAnInputName()
    {
        for (const Calculator& calculator : Calculators())
            for (const OutputDescription& output : calculator.outputs) {
                // A batch writes its input columns, its outputs and a last column called Error
                // under one header, so an output may use neither an input's name nor that word.
                QVERIFY2(!FindInput(calculator.inputs, output.name), (calculator.name + ": " + output.name).c_str());
                QVERIFY(output.name != "Error");
            }
    }

    void textInputs_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("description") << "forward-monthly"
                                     << "OtherName2"
                                     << "Canteen" << true;
        // The limit counts letters, not bytes: 25 of these accented letters take 50 bytes in UTF-8
        // and are accepted, while 26 plain letters are one too many.
        QTest::newRow("car of 25 letters") << "travel"
                                           << "CarName" << QString(25, u'é') << true;
        QTest::newRow("car of 26 letters") << "travel"
                                           << "CarName" << QString(26, u'x') << false;
        QTest::newRow("line break") << "grossup-annual"
                                    << "OtherName0"
                                    << "a\nb" << false;
        // Control characters are refused wherever they stand in the text. An escape sequence like
        // this one would otherwise act on the terminal that shows it.
        QTest::newRow("escape") << "travel"
                                << "CarName"
                                << "a\x1b[2Jb" << false;
        QTest::newRow("tab") << "travel"
                             << "CarName"
                             << "a\tb" << false;
        QTest::newRow("C1 control") << "grossup-annual"
                                    << "OtherName0" << QStringLiteral("a\u0085b") << false;
        // Overrides and isolates change the direction in which the text around them is shown, so
        // they are refused. A plain left-to-right mark, in the last row, is accepted.
        QTest::newRow("right-to-left override") << "forward-monthly"
                                                << "OtherName1" << QStringLiteral("\u202Eevil") << false;
        QTest::newRow("isolate") << "travel"
                                 << "CarName" << QStringLiteral("a\u2066b") << false;
        QTest::newRow("left-to-right mark") << "travel"
                                            << "CarName" << QStringLiteral("a\u200Eb") << true;
    }
    void textInputs()
    {
        QFETCH(QString, calculator);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        const ParsedInputs parsed = ParseInputs(*FindCalculator(calculator.toStdString()), {{name.toStdString(), value.toStdString()}});
        // An accepted text has no refusal at all; a refused one must get the message for texts,
        // which shows that it was not judged as a number or a date.
        QCOMPARE(parsed.refusal.empty(), accepted);
        if (!accepted)
            QVERIFY(parsed.refusal.rfind(name.toStdString() + ": a text of at most", 0) == 0);
    }

    void textInputsReachThePrintout()
    {
        // The fields of the call's printout that hold `text`.
        const auto holding = [](const CalculatorOutcome& outcome, const QString& text) {
            // Collects each field with exactly this text, so comparing the whole list also proves
            // that the text appears in no second field.
            QStringList names;
            for (const ReportField& field : outcome.printout(QStringLiteral("T Test"), ReportLanguage::English).record)
                if (field.value.toString() == text)
                    names << field.name;
            return names;
        };
        const Calculator& package = *FindCalculator("forward-monthly");
        // Every rate is given, so that nothing is left for the settings and the run can follow
        // directly. The text belongs to OtherAmount1, and the printout must show it in the
        // matching field.
        ParsedInputs parsed = ParseInputs(package, {{"PackageAmount", "20000"},
                                                    {"OtherAmount1", "100"},
                                                    {"OtherName1", "Canteen"},
                                                    {"PensionRate", "0"},
                                                    {"EmployerPensionRate", "0"},
                                                    {"ProvidentRate", "0"},
                                                    {"EmployerProvidentRate", "0"},
                                                    {"EmployeeUifRate", "1"},
                                                    {"EmployerUifRate", "1"},
                                                    {"SkillsLevyRate", "1"},
                                                    {"UifMonthlyLimit", "12478"}});
        QVERIFY(parsed.refusal.empty() && parsed.missingSettings.empty());
        // The texts go in as a separate argument beside the numbers; without it the typed
        // description would not reach the printout.
        const CalculatorOutcome outcome = package.run(CalculatorArgs(package.inputs, parsed.values, &parsed.texts));
        QCOMPARE(holding(outcome, QStringLiteral("Canteen")), QStringList{QStringLiteral("ODedTxt1")});

        const Calculator& travel = *FindCalculator("travel");
        parsed = ParseInputs(travel, {{"VehicleValue", "150000"}, {"BusinessKm", "10000"}, {"CarName", "Toyota, 2008"}});
        const CalculatorOutcome trip = travel.run(CalculatorArgs(travel.inputs, parsed.values, &parsed.texts));
        QCOMPARE(holding(trip, QStringLiteral("Toyota, 2008")), QStringList{QStringLiteral("mta01")});
    }

    void csvBadRowAmongGood()
    {
        const Calculator& calculator = *FindCalculator("monthly");
        // Line ends are mixed on purpose, and good rows stand between rows that fail in different
        // ways: cents in a whole-rand field, a blank line, a period over two months and a missing
        // cell. A failed row must not stop the rows after it.
        std::istringstream in("Age,Salary,StartDate,EndDate\r\n"
                              "40,10000,,\r\n"
                              "40,12.5,,\n"
                              "\n"
                              "40,5000,01/04/2010,15/04/2010\n"
                              "40,5000,15/03/2010,14/04/2010\n"
                              "40,\"5000\"\n");
        int settingsReads = 0;
        const Batch batch = RunCsv(calculator, in.str(), {}, &settingsReads);
        QCOMPARE(batch.result, BatchResult::SomeRowsFailed);
        const std::vector<std::string>& lines = batch.lines;
        QCOMPARE(lines.size(), std::size_t(7));
        QCOMPARE(lines[0], std::string("Age,Salary,StartDate,EndDate,Tax,TravelTaxable,UifEmployee,UifEmployer,Sdl,Error"));
        // Amounts in a batch have no trailing zeros, so the tax reads 945 and not 945.00, and a
        // good row ends with an empty Error cell.
        QCOMPARE(lines[1], std::string("40,10000,,,945,0,100,100,100,"));
        QVERIFY(lines[2].rfind("40,12.5,,,,,,,,", 0) == 0);
        QVERIFY(lines[2].find("Salary: a whole number") != std::string::npos);
        // The blank line still gets a row, so output row N belongs to input row N. All cells
        // before the message are empty: four inputs and five outputs.
        QCOMPARE(lines[3], std::string(",,,,,,,,,the line is blank"));
        QCOMPARE(lines[4], std::string("40,5000,01/04/2010,15/04/2010,472.5,0,50,50,50,"));
        QVERIFY(lines[5].rfind("40,5000,15/03/2010,14/04/2010,,,,,,", 0) == 0);
        QVERIFY(lines[5].size() > std::string("40,5000,15/03/2010,14/04/2010,,,,,,").size());
        // The short row is filled up to the width of the header so that the message stays in the
        // Error column. The message contains a comma and is therefore quoted.
        QCOMPARE(lines[6], std::string("40,5000,,,,,,,,\"the row has 2 cells, the header 4\""));
        QCOMPARE(settingsReads, 1);  // the store is read once, for the first row that needs it
    }

    // What a spreadsheet writes: a byte order mark, CRLF, a quoted line break in a kept name,
    // blank lines; output row N answers input record N and the kept columns pass through.
    void csvFromASpreadsheet()
    {
        // The literal is split after the byte order mark because a hex escape runs on over further
        // hex digits, and the E of EmployeeNo would count as one.
        const std::string file = "\xEF\xBB\xBF"
                                 "EmployeeNo,Name,CarValue,MonthsOfUse\r\n"
                                 "E1,\"Smith, J\r\n(Jo)\",200000,12\r\n"
                                 "\r\n"
                                 "E3,\"Say \"\"Hi\"\"\",200000,6\r\n"
                                 "E4,Short\r\n";
        // EmployeeNo and Name are not inputs of the calculator; listing them as kept columns is
        // what saves the file from being refused. The result is compared as one text, since the
        // name with a line break would be cut in two in the lines.
        const Batch batch = RunCsv(*FindCalculator("company-car"), file, {"EmployeeNo", "Name"});
        QCOMPARE(batch.result, BatchResult::SomeRowsFailed);
        // The byte order mark and the CRLF line ends come back, as a spreadsheet for Excel wrote them.
        QCOMPARE(batch.text, std::string("\xEF\xBB\xBF"
                                         "EmployeeNo,Name,CarValue,MonthsOfUse,TaxableFirstCar,TaxableSecondCar,Error\r\n"
                                         "E1,\"Smith, J\r\n(Jo)\",200000,12,60000,96000,\r\n"
                                         ",,,,,,the line is blank\r\n"
                                         "E3,\"Say \"\"Hi\"\"\",200000,6,30000,48000,\r\n"
                                         "E4,Short,,,,,\"the row has 2 cells, the header 4\"\r\n"));
    }

    // A spreadsheet's file in a decimal-comma locale is read with its decimal comma and
    // answered the same way; a decimal comma in a comma-separated file is never half-read.
    void csvWithDecimalCommas()
    {
        const Calculator& weekly = *FindCalculator("weekly");
        const Batch comma = RunCsv(weekly, "EmployeeNo,Age,Salary\nE1,40,2500.55\nE2,70,\"1234,5\"\n", {"EmployeeNo"});
        // With semicolons as separators the point is no longer accepted in numbers. "1.234,5" is
        // refused, and "12,345" is read as having three decimals, so neither is taken for a guess
        // at thousands.
        const Batch semicolon = RunCsv(weekly,
                                       "\xEF\xBB\xBF"
                                       "EmployeeNo;Age;Salary\r\nE1;40;2500,55\r\nE2;70;1.234,5\r\n"
                                       "E3;40;12,345\r\nE4;40;;\r\nE5;40;1234\r\n",
                                       {"EmployeeNo"});
        QCOMPARE(semicolon.result, BatchResult::SomeRowsFailed);
        QCOMPARE(semicolon.lines.size(), std::size_t(6));
        // Turns a comma-separated line into the semicolon form. Each character is looked at once,
        // so a point that became a comma is not changed again. It suits only lines without quoted
        // cells or messages, such as the header and the first row.
        auto asSemicolon = [](std::string line) {
            for (char& c : line)
                c = c == ',' ? ';' : c == '.' ? ',' : c;
            return line;
        };
        QCOMPARE(semicolon.lines[0], "\xEF\xBB\xBF" + asSemicolon(comma.lines[0]));
        QCOMPARE(semicolon.lines[1], asSemicolon(comma.lines[1]));
        // Makes sure that the amount really has a point in the comma file, so that the comparison
        // before it covers the decimal comma.
        QVERIFY(comma.lines[1].find("2500.55,") != std::string::npos);
        const std::string refused = "Salary: a number from 0,00 to 9999999,99 with at most 2 decimals (a decimal comma: the file is "
                                    "separated by semicolons), not ";
        // The refused text is quoted inside a message that is itself a quoted cell, so its quotes
        // are doubled. The allowed range is also written with decimal commas, as the reader of
        // such a file would type it.
        QCOMPARE(semicolon.lines[2], "E2;70;1.234,5;;;;;\"" + refused + "\"\"1.234,5\"\"\"");
        QCOMPARE(semicolon.lines[3], "E3;40;12,345;;;;;\"" + refused + "\"\"12,345\"\"\"");
        QCOMPARE(semicolon.lines[4], std::string("E4;40;;;;;;the row has 4 cells, the header 3"));
        QVERIFY(semicolon.lines[5].rfind("E5;40;1234;", 0) == 0 && semicolon.lines[5].back() == ';');
        // In a comma-separated file a quoted 1234,5 is read with its decimal comma, as a window
        // and a single calculation read it: 1234.5, never 12345.
        QVERIFY(comma.lines[2].rfind("E2,70,\"1234,5\",", 0) == 0);
        QVERIFY(comma.lines[2].find("Salary:") == std::string::npos);
        // Without quotes the comma splits the amount into two cells. The count against the header
        // catches this, and 2500 is not calculated as if it were the salary.
        const Batch split = RunCsv(weekly, "Salary\n2500,55\n");
        QCOMPARE(split.lines[1], std::string("2500,,,,,\"the row has 2 cells, the header 1\""));
    }

    // In CSV a kept cell or a text input that a spreadsheet would run as a formula gets a
    // leading apostrophe; nothing else changes.
    void csvKeptFormulasAsText()
    {
        // A leading =, +, - or @ gets the apostrophe, even for -5, because a kept cell counts as
        // text. In "a=b" the sign is not first, so it stays. OtherName0 is an input, not a kept
        // column, and is treated the same way because it takes text.
        const Batch batch = RunCsv(*FindCalculator("forward-monthly"),
                                   "EmployeeNo,Name,PackageAmount,OtherName0\n=1+1,-5,20000,@SUM(A1)\n+27,\"=A1,B1\",20000,a=b\n",
                                   {"EmployeeNo", "Name"});
        QCOMPARE(batch.result, BatchResult::AllCalculated);
        QVERIFY2(batch.lines[1].rfind("'=1+1,'-5,20000,'@SUM(A1),", 0) == 0, batch.lines[1].c_str());
        QVERIFY2(batch.lines[2].rfind("'+27,\"'=A1,B1\",20000,a=b,", 0) == 0, batch.lines[2].c_str());
    }

    // Rows beyond a sheet's go on to the next sheet under the same header, in order.
    void workbookGoesOnToTheNextSheet()
    {
        QTemporaryDir folder;
        const std::string path = folder.filePath("many.xlsx").toStdString();
        std::string file = "EmployeeNo,CarValue\n";
        for (int i = 1; i <= 7; ++i)
            file += "E" + std::to_string(i) + "," + std::to_string(100000 * i) + "\n";
        std::istringstream in(file);
        std::string message;
        // The last argument limits a sheet to three rows with the header among them. Seven records
        // at two per sheet need four sheets, the last with one record.
        XlsxOutput workbook(QString::fromStdString(path), true, 3);
        // The callback for settings is left empty, which works because company-car has no input
        // that comes from the settings.
        QCOMPARE(RunBatch(*FindCalculator("company-car"), in, workbook, {}, Options({"EmployeeNo"}, 1, true), message), BatchResult::AllCalculated);
        // The workbook must be finished before the script opens it; an empty text means that no
        // error occurred.
        QCOMPARE(workbook.finish(), std::string());
        QProcess python;
        // A separate program reads the workbook, so a mistake made in writing is not hidden by the
        // same mistake in reading. The test needs python3 at this path and the source folder from
        // the build.
        python.start("/usr/bin/python3", {TAVRIN_SOURCE_DIR "/tests/cli/read_workbook.py", QString::fromStdString(path)});
        QVERIFY2(python.waitForFinished(60000) && python.exitCode() == 0, python.readAllStandardError().constData());
        const QJsonArray sheets = QJsonDocument::fromJson(python.readAllStandardOutput())["sheets"].toArray();
        QCOMPARE(sheets.size(), 4);
        QStringList names;
        QStringList employees;
        for (const QJsonValue& sheet : sheets) {
            names << sheet["name"].toString();
            // Every sheet, not just the first, must have the bold header and be frozen below it.
            // Employees are then collected from the second row on, and the joined list shows that
            // no record was lost, repeated or moved at a sheet's end.
            QCOMPARE(sheet["freeze"].toString(), "A2");
            QCOMPARE(sheet["rows"][0][0]["v"].toString(), "EmployeeNo");
            QVERIFY(sheet["rows"][0][0]["b"].toBool());
            for (qsizetype row = 1; row < sheet["rows"].toArray().size(); ++row)
                employees << sheet["rows"][row][0]["v"].toString();
        }
        QCOMPARE(names, (QStringList{"Results", "Results 2", "Results 3", "Results 4"}));
        QCOMPARE(employees, (QStringList{"E1", "E2", "E3", "E4", "E5", "E6", "E7"}));
    }

    // These faults concern the header or the list of kept columns, so they affect every row and
    // the batch is refused as a whole. A kept column may not share its name with an input or an
    // output, since the header would then have it twice.
    void csvRefusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("keep");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("unknown column") << "Age,Salery\n40,1\n" << QStringList{} << "Salery: not an input of annual";
        QTest::newRow("kept column missing") << "Age\n40\n" << QStringList{"EmployeeNo"} << "--keep: the CSV has no column EmployeeNo";
        QTest::newRow("kept input") << "Age\n40\n" << QStringList{"Age"} << "--keep: Age is an input of annual";
        QTest::newRow("kept output name") << "Age,SITE\n40,1\n" << QStringList{"SITE"} << "--keep: SITE is the name of an output column";
        QTest::newRow("column twice") << "Age,Age\n40,41\n" << QStringList{} << "Age: given twice";
        QTest::newRow("no header") << "" << QStringList{} << "the CSV has no header line";
        QTest::newRow("blank header") << "\n40\n" << QStringList{} << "the CSV has no header line";
    }
    void csvRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, keep);
        QFETCH(QString, refusal);
        std::vector<std::string> kept;
        for (const QString& name : keep)
            kept.push_back(name.toStdString());
        const Batch batch = RunCsv(*FindCalculator("annual"), file.toStdString(), kept);
        QCOMPARE(batch.result, BatchResult::Refused);
        QVERIFY2(QString::fromStdString(batch.message).startsWith(refusal), batch.message.c_str());
        // The refusal must come before the first byte is written, so that a refused file leaves no
        // header or partial result behind.
        QVERIFY(batch.text.empty());
    }

    // The open quote takes in the rest of the file with its line end, so this becomes one last row
    // with an error. It is written back with the quote closed. The good row gives 0 because
    // MonthsOfUse is not given.
    void csvQuoteNotClosed()
    {
        const Batch batch = RunCsv(*FindCalculator("company-car"), "CarValue\n100000\n\"2000\n");
        QCOMPARE(batch.result, BatchResult::SomeRowsFailed);
        QCOMPARE(batch.text, std::string("CarValue,TaxableFirstCar,TaxableSecondCar,Error\n"
                                         "100000,0,0,\n"
                                         "\"2000\n\",,,a quote is not closed\n"));
    }

    // A kept cell comes back byte for byte, only its quoting removed; an input's value is read
    // without the spaces and tabs around it, and written back as given.
    void csvCellsAsRead_data()
    {
        QTest::addColumn<QString>("row");      // EmployeeNo,Name,CarValue,MonthsOfUse
        QTest::addColumn<QString>("written");  // the row as written, Error last
        // The written cell gets quotes only where its content needs them: " E3 " loses its quotes
        // but keeps its spaces, while doubled quotes inside a name stay. Spaces between a closing
        // quote and the next comma are outside the cell and disappear.
        QTest::newRow("spaces around kept cells") << "  E1 , Smith  ,200000,12"
                                                  << "  E1 , Smith  ,200000,12,60000,96000,";
        QTest::newRow("tabs around kept cells") << "\tE2\t,Jones\t\t,200000,12"
                                                << "\tE2\t,Jones\t\t,200000,12,60000,96000,";
        QTest::newRow("spaces inside quotes") << "\" E3 \",\"  \",200000,12"
                                              << " E3 ,  ,200000,12,60000,96000,";
        QTest::newRow("spaces after closing quotes") << "\"E3\"  ,\"Say \"\"Hi\"\"\"\t,\"200000\" ,12"
                                                     << "E3,\"Say \"\"Hi\"\"\",200000,12,60000,96000,";
        QTest::newRow("spaces and tabs around inputs") << "E4,Lee, 200000\t,\t12 "
                                                       << "E4,Lee, 200000\t,\t12 ,60000,96000,";
        // Once the spaces are trimmed nothing is left, and the input counts as not given. That is
        // no error: the months stay at their starting value, and both benefits are 0.
        QTest::newRow("an input of spaces only") << "E5,Ngo,200000,   "
                                                 << "E5,Ngo,200000,   ,0,0,";
    }
    void csvCellsAsRead()
    {
        QFETCH(QString, row);
        QFETCH(QString, written);
        const Batch batch = RunCsv(*FindCalculator("company-car"), "EmployeeNo,Name,CarValue,MonthsOfUse\n" + row.toStdString() + "\n",
                                   {"EmployeeNo", "Name"});
        QCOMPARE(batch.result, BatchResult::AllCalculated);
        QCOMPARE(batch.lines.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(batch.lines[1]), written);
    }

    // A cell longer than any input's value can be is that row's error, and the batch goes on;
    // a kept cell may be as long as memory allows.
    void csvLongCells_data()
    {
        // Three times 1 048 576 bytes, well over the limit for an input. The oversized cell comes
        // back empty while its neighbours are kept, and a name of the same length passes whole
        // because it is a kept column.
        const std::string digits(3 << 20, '7');
        const std::string name(3 << 20, 'n');
        QTest::addColumn<QByteArray>("row");      // EmployeeNo,Name,CarValue,MonthsOfUse
        QTest::addColumn<QByteArray>("written");  // the row as written, Error last
        QTest::newRow("long input") << QByteArray::fromStdString("E1,Smith," + digits + ",12")
                                    << QByteArray("E1,Smith,,12,,,CarValue: longer than any value can be (more than 1048576 bytes)");
        QTest::newRow("long quoted input") << QByteArray::fromStdString("E1,Smith,12,\"" + digits + "\"")
                                           << QByteArray("E1,Smith,12,,,,MonthsOfUse: longer than any value can be (more than 1048576 bytes)");
        QTest::newRow("long kept cell") << QByteArray::fromStdString("E1," + name + ",200000,12")
                                        << QByteArray::fromStdString("E1," + name + ",200000,12,60000,96000,");
    }
    void csvLongCells()
    {
        QFETCH(QByteArray, row);
        QFETCH(QByteArray, written);
        const Batch batch = RunCsv(*FindCalculator("company-car"),
                                   "EmployeeNo,Name,CarValue,MonthsOfUse\n" + row.toStdString() + "\nE2,Short,200000,6\n",
                                   {"EmployeeNo", "Name"});
        QCOMPARE(batch.lines.size(), std::size_t(3));
        // Compared with QVERIFY2 so that a failure prints the first 200 characters and not several
        // megabytes.
        QVERIFY2(batch.lines[1] == written.toStdString(), batch.lines[1].substr(0, 200).c_str());
        // The reader must find the start of the next row again after skipping the long cell.
        QCOMPARE(batch.lines[2], std::string("E2,Short,200000,6,30000,48000,"));
    }

    // Many rows over several threads come out in the input's order, each with its own figures.
    void csvOrderAcrossThreads()
    {
        std::string file = "EmployeeNo,CarValue,MonthsOfUse\n";
        // The two cycles of 997 and 14 have no common factor, so the same pair returns only after
        // 13 958 rows and nearby rows have different figures. A block that comes out in the wrong
        // place is then noticed by its figures as well as its number.
        for (int i = 0; i < 50000; ++i)
            file += "E" + std::to_string(i) + "," + std::to_string(1000 * (i % 997)) + "," + std::to_string(i % 14) + "\n";
        const Batch together = RunCsv(*FindCalculator("company-car"), file, {"EmployeeNo"}, nullptr, 4);
        const Batch alone = RunCsv(*FindCalculator("company-car"), file, {"EmployeeNo"}, nullptr, 1);
        QCOMPARE(together.result, BatchResult::SomeRowsFailed);  // MonthsOfUse 13 is refused
        QCOMPARE(together.lines.size(), std::size_t(50001));
        // For i = 49 999 the value is 149 000 and the months are 5, so 2.5 % gives 18 625 and 4 %
        // gives 29 800.
        QCOMPARE(together.lines[50000], std::string("E49999,149000,5,18625,29800,"));
        QVERIFY(together.text == alone.text);
    }

    // Six decimals rounded on the decimal value, trailing zeros left out, never an exponent.
    void amountText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Most values carry binary noise. 32851.921507499996 stands for 32851.9215075 and must
        // round up to .921508, which plain rounding of the double would miss. A value that rounds
        // to nothing gives "0" without a minus sign. A trillion is written out in full, while
        // 1e300 comes with an exponent.
        QTest::newRow("noise above") << 32427.190000000002 << "32427.19";
        QTest::newRow("seven decimals held below their half") << 32851.921507499996 << "32851.921508";
        QTest::newRow("seven decimals held above their half") << 417.39117250000004 << "417.391173";
        QTest::newRow("five decimals") << 12214.922500000001 << "12214.9225";
        QTest::newRow("a third") << 1.0 / 3 << "0.333333";
        QTest::newRow("two thirds") << 2.0 / 3 << "0.666667";
        QTest::newRow("negative") << -624.4583333333334 << "-624.458333";
        QTest::newRow("negative cents") << -0.05 << "-0.05";
        QTest::newRow("half a millionth") << 0.0000005 << "0.000001";
        QTest::newRow("tiny") << 1e-300 << "0";
        QTest::newRow("tiny negative") << -1e-9 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 100000.0 << "100000";
        QTest::newRow("largest cents") << 99999999.99 << "99999999.99";
        QTest::newRow("largest cents and a half millionth") << 99999999.9900005 << "99999999.990001";
        QTest::newRow("beyond the short way") << 12345678901.5 << "12345678901.5";
        QTest::newRow("a trillion") << 1e12 << "1000000000000";
        QTest::newRow("huge") << 1e300 << "1e+300";
    }
    void amountText()
    {
        QFETCH(double, value);
        QTEST(QString::fromStdString(AmountText(value)), "text");
    }

    // The short way for amounts under 9e9 reads back as the nearest millionth, at most six decimals.
    void amountTextReadsBackRounded()
    {
        for (int i = 0; i < 200000; ++i) {
            // Dividing by 7 gives decimals that do not end, and every third value is moved below
            // zero to cover negative amounts. The product stays under 1.6 thousand million, so it
            // fits a 32-bit int.
            const double value = (i * 7919 % 100000003) / 1e4 / 7 - (i % 3 == 0 ? 500000 : 0);
            const std::string text = AmountText(value);
            double back = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
            QVERIFY(result.ec == std::errc() && result.ptr == text.data() + text.size());
            // Compares whole millionths, with the original scaled in long double so that the
            // multiplication itself does not tip a value across a half.
            QVERIFY2(std::llround(back * 1e6) == std::llround(static_cast<long double>(value) * 1e6L), text.c_str());
            // The number that AmountValue returns must be exactly the one its text reads back to,
            // so that outputs written as numbers and as text agree.
            QVERIFY(back == AmountValue(value));
            const auto point = text.find('.');
            QVERIFY2(point == std::string::npos || (text.size() - point - 1 <= 6 && text.back() != '0'), text.c_str());
        }
    }

    void csvCells()
    {
        // A comma, a quote or a line break each make a cell need quotes, and quotes inside are
        // doubled. Other text is written without them.
        QCOMPARE(CsvCell("Fringe, \"x\""), std::string("\"Fringe, \"\"x\"\"\""));
        QCOMPARE(CsvCell("two\nlines"), std::string("\"two\nlines\""));
        QCOMPARE(CsvCell("plain"), std::string("plain"));
    }
};

// Creates a QCoreApplication but no GUI, so the process started for the workbook test has an
// application object and the tests run without a display.
QTEST_GUILESS_MAIN(TestCliCalculators)
#include "tst_clicalculators.moc"
