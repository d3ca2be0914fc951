#include "cli/Calculators.h"
#include "cli/CsvBatch.h"
#include "cli/NumberText.h"
#include "cli/Output.h"

#include <QtTest>

#include <charconv>
#include <cstring>
#include <sstream>

namespace {

using Given = std::vector<std::pair<std::string, std::string>>;

// Runs a calculator with every input as typed; rates must be given.
CalculatorOutcome Run(const char* name, const Given& given)
{
    const Calculator* calculator = FindCalculator(name);
    Q_ASSERT(calculator);
    const ParsedInputs parsed = ParseInputs(*calculator, given);
    if (!parsed.refusal.empty() || !parsed.missingSettings.empty())
        qFatal("inputs refused: %s", parsed.refusal.c_str());
    return calculator->run(CalculatorArgs(calculator->inputs, parsed.values));
}

double Output(const char* name, const CalculatorOutcome& outcome, const std::string& output)
{
    const Calculator* calculator = FindCalculator(name);
    for (std::size_t i = 0; i < calculator->outputs.size(); ++i)
        if (calculator->outputs[i].name == output)
            return outcome.outputs.at(i);
    qFatal("no output %s", output.c_str());
}

const Given PayRates{{"EmployeeUifRate", "1"}, {"EmployerUifRate", "1"}, {"SkillsLevyRate", "1"}, {"UifMonthlyLimit", "12000"}};

Given With(Given given, const Given& more)
{
    given.insert(given.end(), more.begin(), more.end());
    return given;
}

} // namespace

class TestCliCalculators : public QObject {
    Q_OBJECT

private slots:
    void grossUpWorkedCase()
    {
        const Given given{{"Age", "40"},          {"NetRequired", "10000"},      {"PensionRate", "7.5"},
                          {"EmployerPensionRate", "10"}, {"ProvidentRate", "0"}, {"EmployerProvidentRate", "0"},
                          {"EmployeeUifRate", "1"}, {"EmployerUifRate", "1"},     {"SkillsLevyRate", "1"},
                          {"UifMonthlyLimit", "12000"}};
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
        QTest::newRow("annual salary 120 000") << "annual" << QStringList{"Age=40", "Salary=120000"} << "SITE" << "540.00";
        QTest::newRow("annual PAYE") << "annual" << QStringList{"Age=40", "Salary=120000", "Bonus=20000"} << "PAYE" << "14400.00";
        QTest::newRow("annual part year") << "annual" << QStringList{"Age=40", "Salary=60000", "EndDate=31/08/2010"} << "Total"
                                         << "5627.84";
        QTest::newRow("monthly March") << "monthly" << QStringList{"Age=40", "Salary=10000"} << "Tax" << "945.00";
        QTest::newRow("monthly half of April") << "monthly"
                                               << QStringList{"Age=40", "Salary=5000", "StartDate=01/04/2010", "EndDate=15/04/2010"}
                                               << "Tax" << "472.50";
        QTest::newRow("monthly travel shown in rand") << "monthly" << QStringList{"Age=40", "Salary=10000", "TravelAllowance=2000"}
                                                      << "TravelTaxable" << "1600";
        QTest::newRow("monthly UIF") << "monthly" << QStringList{"Age=40", "Salary=10000", "Bonus=5000"} << "UifEmployee" << "120.00";
        QTest::newRow("weekly 5/3") << "weekly" << QStringList{"Age=40", "Salary=1200", "NormalWorkWeek=5", "ThisWorkWeek=3"}
                                    << "Tax" << "97.62";
        QTest::newRow("weekly above the UIF limit") << "weekly" << QStringList{"Age=40", "Salary=3000", "NormalWorkWeek=5", "ThisWorkWeek=5"}
                                                    << "UifEmployee" << "27.69";
    }
    void payPeriods()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, output);
        QFETCH(QString, shown);
        Given given;
        for (const QString& input : inputs)
            given.emplace_back(input.section(u'=', 0, 0).toStdString(), input.section(u'=', 1).toStdString());
        if (calculator != "annual")
            given = With(given, PayRates);
        const std::string name = calculator.toStdString();
        const CalculatorOutcome outcome = Run(name.c_str(), given);
        const Calculator* calc = FindCalculator(name);
        std::size_t index = 0;
        while (calc->outputs[index].name != output.toStdString())
            ++index;
        QCOMPARE(QString::fromStdString(FixedText(outcome.outputs[index], calc->outputs[index].decimals)), shown);
    }

    void benefits()
    {
        const CalculatorOutcome travel = Run("travel", {{"VehicleValue", "150000"}, {"BusinessKm", "10000"}, {"CloseKm", "35000"},
                                                        {"OpenKm", "5000"}});
        QCOMPARE(Output("travel", travel, "Days"), 365.0);
        QCOMPARE(Output("travel", travel, "FixedCostPerKm"), 169.1633);
        QCOMPARE(Output("travel", travel, "DeductionClaim"), 26576.33);
        QCOMPARE(Output("travel", travel, "TotalRate"), 265.8);
        QCOMPARE(Output("travel", travel, "FuelRate"), 68.6);

        // The window shows no fuel rate when fuel is not included.
        const CalculatorOutcome noFuel = Run("travel", {{"VehicleValue", "150000"}, {"BusinessKm", "10000"}, {"CloseKm", "35000"},
                                                        {"OpenKm", "5000"}, {"IncludeFuel", "0"}});
        QCOMPARE(Output("travel", noFuel, "FuelRate"), 0.0);

        // Without business km the deemed figures are 0.
        const CalculatorOutcome none = Run("travel", {{"VehicleValue", "150000"}, {"CloseKm", "35000"}, {"OpenKm", "5000"}});
        QCOMPARE(Output("travel", none, "DeductionClaim"), 0.0);
        QCOMPARE(Output("travel", none, "FixedCost"), 0.0);

        const CalculatorOutcome car = Run("company-car", {{"CarValue", "200000"}, {"FuelPaidBy", "2"}, {"MonthsOfUse", "12"}});
        QCOMPARE(Output("company-car", car, "TaxableFirstCar"), 54720.0);
        QCOMPARE(Output("company-car", car, "TaxableSecondCar"), 90720.0);

        const CalculatorOutcome house = Run("company-house", {{"Salary", "100000"}, {"Accommodation", "2"}, {"PowerPaidBy", "2"},
                                                              {"Rooms", "3"}, {"MonthsOccupied", "12"}});
        QCOMPARE(Output("company-house", house, "RateFactor"), 0.18);
        QCOMPARE(Output("company-house", house, "TaxableAmount"), 14400.0);

        const CalculatorOutcome comparison = Run("car-comparison", {{"TaxableIncome", "200000"}, {"CarValue", "200000"}});
        QCOMPARE(Output("car-comparison", comparison, "PresentTax"), 29940.0);
        QCOMPARE(Output("car-comparison", comparison, "TaxFirstCar"), 46890.0);
        QCOMPARE(Output("car-comparison", comparison, "TaxSecondCar"), 57690.0);
    }

    // The command line gives the figures the window shows: the same floors, clips and roundings
    // on the decimal value; the table rounds half up as the result fields do.
    void shownLikeTheWindow_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("shown");
        const QStringList packageRates{"PensionRate=7.5", "EmployerPensionRate=10", "ProvidentRate=0", "EmployerProvidentRate=0",
                                       "EmployeeUifRate=1", "EmployerUifRate=1", "SkillsLevyRate=1", "UifMonthlyLimit=12000"};
        QTest::newRow("house: rent above the benefit shows 0")
            << "company-house" << QStringList{"Salary=10000", "RentPaid=5000", "MonthsOccupied=12"} << "TaxableAmount" << "0";
        QTest::newRow("house: half a rand goes up")
            << "company-house" << QStringList{"Salary=20050", "Accommodation=2", "Rooms=4", "MonthsOccupied=12"} << "TaxableAmount"
            << "9";
        QTest::newRow("car: half a rand goes up") << "company-car" << QStringList{"CarValue=180", "MonthsOfUse=1"}
                                                  << "TaxableFirstCar" << "5";
        QTest::newRow("gross-up: 10 993.425 shows .43")
            << "grossup-annual" << QStringList{"Age=40", "NetRequired=120000"} + packageRates << "PensionDeducted" << "10993.43";
        QTest::newRow("travel: 63 424 / 31 250 km") << "travel"
                                                   << QStringList{"VehicleValue=200000", "CloseKm=31250", "BusinessKm=31250"}
                                                   << "FixedCostPerKm" << "202.96";
        QTest::newRow("travel: the claim on 202.9568 cents")
            << "travel" << QStringList{"VehicleValue=200000", "CloseKm=31250", "BusinessKm=31250"} << "DeductionClaim"
            << "97767.75";
        QTest::newRow("travel: a tie of the total rate") << "travel"
                                                        << QStringList{"VehicleValue=40000", "CloseKm=11603", "BusinessKm=10000"}
                                                        << "TotalRate" << "206.80";
        const QStringList siteCase{"Age=30", "Salary=8703", "Bonus=12026", "TravelAllowance=4237", "StartDate=12/07/2010",
                                   "EndDate=11/10/2010"};
        QTest::newRow("annual: SITE not above the total") << "annual" << siteCase << "SITE" << "540.00";
        QTest::newRow("annual: PAYE the rest") << "annual" << siteCase << "PAYE" << "0.00";
        QTest::newRow("annual: medical aid from 65") << "annual" << QStringList{"Age=70", "Salary=120000", "MedicalAid=5000"}
                                                     << "Total" << "4765.00";
    }
    void shownLikeTheWindow()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, output);
        Given given;
        for (const QString& input : inputs)
            given.emplace_back(input.section(u'=', 0, 0).toStdString(), input.section(u'=', 1).toStdString());
        const std::string name = calculator.toStdString();
        const CalculatorOutcome outcome = Run(name.c_str(), given);
        const Calculator* calc = FindCalculator(name);
        std::size_t index = 0;
        while (calc->outputs[index].name != output.toStdString())
            ++index;
        QTEST(QString::fromStdString(FixedText(outcome.outputs[index], calc->outputs[index].decimals)), "shown");
    }

    void jsonKeepsFullPrecision()
    {
        const CalculatorOutcome travel = Run("travel", {{"VehicleValue", "200000"}, {"CloseKm", "31250"}, {"BusinessKm", "31250"}});
        QCOMPARE(Output("travel", travel, "FixedCostPerKm"), 202.9568);
        QCOMPARE(Output("travel", travel, "DeductionClaim"), 97767.75);
        const CalculatorOutcome house = Run("company-house", {{"Salary", "10000"}, {"RentPaid", "5000"}, {"MonthsOccupied", "12"}});
        QCOMPARE(Output("company-house", house, "TaxableAmount"), 0.0);
    }

    void windowChecks_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::newRow("monthly across two months")
            << "monthly" << QStringList{"StartDate=15/03/2010", "EndDate=14/04/2010"}
            << "The Start and End dates entered must be for the same Month";
        QTest::newRow("weekly more days than the week")
            << "weekly" << QStringList{"NormalWorkWeek=5", "ThisWorkWeek=6"}
            << "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.";
        QTest::newRow("weekly no days") << "weekly" << QStringList{"ThisWorkWeek=0"}
                                        << "The number of 'This work-week' days must be 1 or more: the tax is worked out on the days worked.";
        QTest::newRow("wear and tear with lease")
            << "travel" << QStringList{"WearAndTear=100", "LeasePayments=200"}
            << "Only one amount for either Wear & Tear or Lease payments will be accepted";
        QTest::newRow("comparison wear and tear with lease")
            << "car-comparison" << QStringList{"WearAndTear=100", "LeasePayments=200"}
            << "Only one amount for either Wear & Tear or Lease payments will be accepted";
    }
    void windowChecks()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        Given given;
        for (const QString& input : inputs)
            given.emplace_back(input.section(u'=', 0, 0).toStdString(), input.section(u'=', 1).toStdString());
        if (calculator == "monthly" || calculator == "weekly")
            given = With(given, PayRates);
        const std::string name = calculator.toStdString();
        const CalculatorOutcome outcome = Run(name.c_str(), given);
        QVERIFY(!outcome.checkMessage.empty());
        if (!message.isEmpty())
            QCOMPARE(QString::fromStdString(outcome.checkMessage), message);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("unknown name") << "monthly" << "Salery" << "1" << "Salery: not an input of monthly";
        QTest::newRow("above the field") << "monthly" << "Salary" << "100000000"
                                         << "Salary: a whole number from 0 to 99999999, not \"100000000\"";
        QTest::newRow("negative") << "company-car" << "CarValue" << "-1" << "CarValue: a whole number from 0 to 9999999";
        QTest::newRow("cents in whole rand") << "annual" << "Salary" << "10.5" << "Salary: a whole number";
        QTest::newRow("three decimals in cents") << "weekly" << "Salary" << "10.555"
                                                 << "Salary: a number from 0.00 to 9999999.99 with at most 2 decimals";
        QTest::newRow("malformed number") << "daily" << "Bonus" << "1e3" << "Bonus: a number";
        QTest::newRow("empty number") << "daily" << "Bonus" << "" << "Bonus: a number";
        QTest::newRow("text") << "company-house" << "Rooms" << "three" << "Rooms: a whole number from 0 to 99";
        QTest::newRow("choice") << "company-house" << "Accommodation" << "3" << "Accommodation: 1 or 2";
        QTest::newRow("date outside the year") << "annual" << "StartDate" << "28/02/2010"
                                               << "StartDate: a date dd/mm/yyyy from 01/03/2010 to 28/02/2011";
        QTest::newRow("not a date") << "travel" << "EndDate" << "31/02/2011" << "EndDate: a date dd/mm/yyyy";
        QTest::newRow("end before start") << "annual" << "EndDate" << "01/03/2010" << "";
        QTest::newRow("directive") << "grossup-annual" << "Directive" << "maybe" << "Directive: n or y";
        QTest::newRow("rate above 100") << "forward-annual" << "PensionRate" << "100.5" << "PensionRate: a number from 0.000 to 100.000";
        QTest::newRow("members above 2") << "grossup-monthly" << "MainMembers" << "3" << "MainMembers: a whole number from 0 to 2";
    }
    void refusals()
    {
        QFETCH(QString, calculator);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        Given given{{name.toStdString(), value.toStdString()}};
        if (name == "EndDate" && calculator == "annual")
            given.insert(given.begin(), {"StartDate", "02/03/2010"});
        const ParsedInputs parsed = ParseInputs(*FindCalculator(calculator.toStdString()), given);
        QVERIFY2(QString::fromStdString(parsed.refusal).startsWith(refusal) && !parsed.refusal.empty(), parsed.refusal.c_str());
    }

    void jsonNumbersReadBack()
    {
        const Calculator& calculator = *FindCalculator("grossup-annual");
        CalculatorOutcome outcome;
        const double awkward[] = {0.1, 1.0 / 3, 12214.922500000001, -624.4583333333334, 1e-300, 99999999.99, 0};
        for (std::size_t i = 0; i < calculator.outputs.size(); ++i)
            outcome.outputs.push_back(awkward[i % std::size(awkward)] * (i + 1));
        const std::string json = FormatJson(calculator, outcome);
        for (std::size_t i = 0; i < calculator.outputs.size(); ++i) {
            const std::string key = '"' + calculator.outputs[i].name + "\":";
            const auto at = json.find(key);
            QVERIFY(at != std::string::npos);
            const char* start = json.c_str() + at + key.size();
            double back = -1;
            const auto result = std::from_chars(start, json.c_str() + json.size(), back);
            QVERIFY(result.ec == std::errc());
            QVERIFY(*result.ptr == ',' || *result.ptr == '}');
            QVERIFY(std::memcmp(&back, &outcome.outputs[i], sizeof back) == 0);
        }
    }

    void csvBadRowAmongGood()
    {
        const Calculator& calculator = *FindCalculator("monthly");
        std::istringstream in("Age,Salary,StartDate,EndDate\r\n"
                              "40,10000,,\r\n"
                              "40,12.5,,\n"
                              "\n"
                              "40,5000,01/04/2010,15/04/2010\n"
                              "40,5000,15/03/2010,14/04/2010\n"
                              "40,\"5000\"\n");
        std::ostringstream out;
        std::string refusal;
        int settingsReads = 0;
        const BatchResult result = RunBatch(calculator, in, out,
                                            [&](std::vector<double>& values, const std::vector<std::size_t>& missing) {
                                                ++settingsReads;
                                                for (std::size_t index : missing)
                                                    values[index] = calculator.inputs[index].name == "UifMonthlyLimit" ? 12000 : 1;
                                                return std::string();
                                            },
                                            refusal);
        QCOMPARE(result, BatchResult::SomeRowsFailed);
        std::vector<std::string> lines;
        std::istringstream written(out.str());
        for (std::string line; std::getline(written, line);)
            lines.push_back(line);
        QCOMPARE(lines.size(), std::size_t(6));
        QCOMPARE(lines[0], std::string("Age,Salary,StartDate,EndDate,Tax,TravelTaxable,UifEmployee,UifEmployer,Sdl,Error"));
        QCOMPARE(lines[1], std::string("40,10000,,,945,0,100,100,100,"));
        QVERIFY(lines[2].rfind("40,12.5,,,,,,,,", 0) == 0);
        QVERIFY(lines[2].find("Salary: a whole number") != std::string::npos);
        QCOMPARE(lines[3], std::string("40,5000,01/04/2010,15/04/2010,472.5,0,50,50,50,"));
        QVERIFY(lines[4].rfind("40,5000,15/03/2010,14/04/2010,,,,,,", 0) == 0);
        QVERIFY(lines[4].size() > std::string("40,5000,15/03/2010,14/04/2010,,,,,,").size());
        QVERIFY(lines[5].find("the row has 2 cells, the header 4") != std::string::npos);
        QCOMPARE(settingsReads, 3);
    }

    void csvHeaderWithUnknownNameRefused()
    {
        std::istringstream in("Age,Salery\n40,1\n");
        std::ostringstream out;
        std::string refusal;
        const BatchResult result = RunBatch(*FindCalculator("annual"), in, out, {}, refusal);
        QCOMPARE(result, BatchResult::Refused);
        QVERIFY(refusal.rfind("Salery: not an input of annual", 0) == 0);
        QVERIFY(out.str().empty());
    }

    void csvCells()
    {
        std::vector<std::string> cells;
        QVERIFY(SplitCsvLine("a,\"b, c\",\"say \"\"x\"\"\",", cells));
        QCOMPARE(cells, (std::vector<std::string>{"a", "b, c", "say \"x\"", ""}));
        QVERIFY(!SplitCsvLine("a,\"b", cells));
        QCOMPARE(CsvCell("Fringe, \"x\""), std::string("\"Fringe, \"\"x\"\"\""));
    }
};

QTEST_GUILESS_MAIN(TestCliCalculators)
#include "tst_clicalculators.moc"
