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

// NAME=VALUE texts as the command line takes them.
Given Typed(const QStringList& inputs)
{
    Given given;
    for (const QString& input : inputs)
        given.emplace_back(input.section(u'=', 0, 0).toStdString(), input.section(u'=', 1).toStdString());
    return given;
}

// An output of a run as the command line's table shows it.
QString ShownText(const std::string& name, const Given& given, const QString& output)
{
    const CalculatorOutcome outcome = Run(name.c_str(), given);
    const Calculator* calculator = FindCalculator(name);
    for (std::size_t i = 0; i < calculator->outputs.size(); ++i)
        if (calculator->outputs[i].name == output.toStdString())
            return QString::fromStdString(FixedText(outcome.outputs.at(i), calculator->outputs[i].decimals));
    qFatal("no output %s", qPrintable(output));
}

const Given PayRates{{"EmployeeUifRate", "1"}, {"EmployerUifRate", "1"}, {"SkillsLevyRate", "1"}, {"UifMonthlyLimit", "12000"}};

struct Batch {
    BatchResult result;
    std::string text;
    std::vector<std::string> lines;
    std::string message;
};

// Runs a batch with the settings rates UIF 1 %, levy 1 %, limit R 12 000.
Batch RunCsv(const Calculator& calculator, const std::string& file, std::vector<std::string> keep = {}, int* settingsReads = nullptr,
             unsigned threads = 1)
{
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
        {std::move(keep), threads}, batch.message);
    batch.text = out.str();
    std::istringstream written(batch.text);
    for (std::string line; std::getline(written, line);)
        batch.lines.push_back(line);
    return batch;
}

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
        Given given = Typed(inputs);
        if (calculator != "annual")
            given = With(given, PayRates);
        QCOMPARE(ShownText(calculator.toStdString(), given, output), shown);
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
        QTest::newRow("travel: 202.9568 cents a km shows 203.0") << "travel"
                                                   << QStringList{"VehicleValue=200000", "CloseKm=31250", "BusinessKm=31250"}
                                                   << "FixedCostPerKm" << "203.0";
        QTest::newRow("travel: the claim of 97 767.75 shows whole rand")
            << "travel" << QStringList{"VehicleValue=200000", "CloseKm=31250", "BusinessKm=31250"} << "DeductionClaim"
            << "97768";
        QTest::newRow("travel: a tie of the total rate") << "travel"
                                                        << QStringList{"VehicleValue=40000", "CloseKm=11603", "BusinessKm=10000"}
                                                        << "TotalRate" << "206.8";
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
        Given given = Typed(inputs);
        QTEST(ShownText(calculator.toStdString(), given, output), "shown");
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
        Given given = Typed(inputs);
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

    // What the window shows nothing for is a failure with its reason, not a row of zeros.
    void showsNothing_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("failure");
        QTest::newRow("travel without business km")
            << "travel" << QStringList{"VehicleValue=150000", "CloseKm=35000", "OpenKm=5000"} << "The deemed cost needs VehicleValue and BusinessKm";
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

    // Spreadsheets and data-frame libraries rename or reject a header that repeats a name.
    void noOutputRepeatsAnInputName()
    {
        for (const Calculator& calculator : Calculators())
            for (const OutputDescription& output : calculator.outputs) {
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
        QTest::newRow("description") << "forward-monthly" << "OtherName2" << "Canteen" << true;
        QTest::newRow("car of 25 letters") << "travel" << "CarName" << QString(25, u'é') << true;
        QTest::newRow("car of 26 letters") << "travel" << "CarName" << QString(26, u'x') << false;
        QTest::newRow("line break") << "grossup-annual" << "OtherName0" << "a\nb" << false;
        QTest::newRow("escape") << "travel" << "CarName" << "a\x1b[2Jb" << false;
    }
    void textInputs()
    {
        QFETCH(QString, calculator);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        const ParsedInputs parsed = ParseInputs(*FindCalculator(calculator.toStdString()), {{name.toStdString(), value.toStdString()}});
        QCOMPARE(parsed.refusal.empty(), accepted);
        if (!accepted)
            QVERIFY(parsed.refusal.rfind(name.toStdString() + ": a text of at most", 0) == 0);
    }

    void textInputsReachThePrintoutValues()
    {
        const Calculator& package = *FindCalculator("forward-monthly");
        ParsedInputs parsed = ParseInputs(package, {{"PackageAmount", "20000"}, {"OtherAmount1", "100"}, {"OtherName1", "Canteen"},
                                                   {"PensionRate", "0"}, {"EmployerPensionRate", "0"}, {"ProvidentRate", "0"},
                                                   {"EmployerProvidentRate", "0"}, {"EmployeeUifRate", "1"}, {"EmployerUifRate", "1"},
                                                   {"SkillsLevyRate", "1"}, {"UifMonthlyLimit", "12478"}});
        QVERIFY(parsed.refusal.empty() && parsed.missingSettings.empty());
        const CalculatorOutcome outcome = package.run(CalculatorArgs(package.inputs, parsed.values, &parsed.texts));
        QCOMPARE(std::get<PackageState>(outcome.values).values.OtherText[1], std::string("Canteen"));

        const Calculator& travel = *FindCalculator("travel");
        parsed = ParseInputs(travel, {{"VehicleValue", "150000"}, {"BusinessKm", "10000"}, {"CarName", "Toyota, 2008"}});
        const CalculatorOutcome trip = travel.run(CalculatorArgs(travel.inputs, parsed.values, &parsed.texts));
        QCOMPARE(std::get<TravelState>(trip.values).store.CarName, std::string("Toyota, 2008"));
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
        int settingsReads = 0;
        const Batch batch = RunCsv(calculator, in.str(), {}, &settingsReads);
        QCOMPARE(batch.result, BatchResult::SomeRowsFailed);
        const std::vector<std::string>& lines = batch.lines;
        QCOMPARE(lines.size(), std::size_t(7));
        QCOMPARE(lines[0], std::string("Age,Salary,StartDate,EndDate,Tax,TravelTaxable,UifEmployee,UifEmployer,Sdl,Error"));
        QCOMPARE(lines[1], std::string("40,10000,,,945,0,100,100,100,"));
        QVERIFY(lines[2].rfind("40,12.5,,,,,,,,", 0) == 0);
        QVERIFY(lines[2].find("Salary: a whole number") != std::string::npos);
        QCOMPARE(lines[3], std::string(",,,,,,,,,the line is blank"));
        QCOMPARE(lines[4], std::string("40,5000,01/04/2010,15/04/2010,472.5,0,50,50,50,"));
        QVERIFY(lines[5].rfind("40,5000,15/03/2010,14/04/2010,,,,,,", 0) == 0);
        QVERIFY(lines[5].size() > std::string("40,5000,15/03/2010,14/04/2010,,,,,,").size());
        QCOMPARE(lines[6], std::string("40,5000,,,,,,,,\"the row has 2 cells, the header 4\""));
        QCOMPARE(settingsReads, 1);  // the store is read once, for the first row that needs it
    }

    // What a spreadsheet writes: a byte order mark, CRLF, a quoted line break in a kept name,
    // blank lines; output row N answers input record N and the kept columns pass through.
    void csvFromASpreadsheet()
    {
        const std::string file = "\xEF\xBB\xBF" "EmployeeNo,Name,CarValue,MonthsOfUse\r\n"
                                 "E1,\"Smith, J\r\n(Jo)\",200000,12\r\n"
                                 "\r\n"
                                 "E3,\"Say \"\"Hi\"\"\",200000,6\r\n"
                                 "E4,Short\r\n";
        const Batch batch = RunCsv(*FindCalculator("company-car"), file, {"EmployeeNo", "Name"});
        QCOMPARE(batch.result, BatchResult::SomeRowsFailed);
        QCOMPARE(batch.text, std::string("EmployeeNo,Name,CarValue,MonthsOfUse,TaxableFirstCar,TaxableSecondCar,Error\n"
                                         "E1,\"Smith, J\r\n(Jo)\",200000,12,60000,96000,\n"
                                         ",,,,,,the line is blank\n"
                                         "E3,\"Say \"\"Hi\"\"\",200000,6,30000,48000,\n"
                                         "E4,Short,,,,,\"the row has 2 cells, the header 4\"\n"));
    }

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
        QVERIFY(batch.text.empty());
    }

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
        QTest::newRow("spaces around kept cells") << "  E1 , Smith  ,200000,12" << "  E1 , Smith  ,200000,12,60000,96000,";
        QTest::newRow("tabs around kept cells") << "\tE2\t,Jones\t\t,200000,12" << "\tE2\t,Jones\t\t,200000,12,60000,96000,";
        QTest::newRow("spaces inside quotes") << "\" E3 \",\"  \",200000,12" << " E3 ,  ,200000,12,60000,96000,";
        QTest::newRow("spaces after closing quotes") << "\"E3\"  ,\"Say \"\"Hi\"\"\"\t,\"200000\" ,12" << "E3,\"Say \"\"Hi\"\"\",200000,12,60000,96000,";
        QTest::newRow("spaces and tabs around inputs") << "E4,Lee, 200000\t,\t12 " << "E4,Lee, 200000\t,\t12 ,60000,96000,";
        QTest::newRow("an input of spaces only") << "E5,Ngo,200000,   " << "E5,Ngo,200000,   ,0,0,";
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
        QVERIFY2(batch.lines[1] == written.toStdString(), batch.lines[1].substr(0, 200).c_str());
        QCOMPARE(batch.lines[2], std::string("E2,Short,200000,6,30000,48000,"));
    }

    // Many rows over several threads come out in the input's order, each with its own figures.
    void csvOrderAcrossThreads()
    {
        std::string file = "EmployeeNo,CarValue,MonthsOfUse\n";
        for (int i = 0; i < 50000; ++i)
            file += "E" + std::to_string(i) + "," + std::to_string(1000 * (i % 997)) + "," + std::to_string(i % 14) + "\n";
        const Batch together = RunCsv(*FindCalculator("company-car"), file, {"EmployeeNo"}, nullptr, 4);
        const Batch alone = RunCsv(*FindCalculator("company-car"), file, {"EmployeeNo"}, nullptr, 1);
        QCOMPARE(together.result, BatchResult::SomeRowsFailed);  // MonthsOfUse 13 is refused
        QCOMPARE(together.lines.size(), std::size_t(50001));
        QCOMPARE(together.lines[50000], std::string("E49999,149000,5,18625,29800,"));
        QVERIFY(together.text == alone.text);
    }

    // The short way for whole cents writes exactly what std::to_chars writes.
    void shortestTextAsToChars()
    {
        std::vector<double> values{0, -0.0, 1, -1, 0.1, 0.5, -0.05, 472.5, 124.78, 1178.7975, 99999999.99, 1e12, 999999999999.99,
                                   -0.01, 0.07, 1e-300, 1.0 / 3, 12214.922500000001, -624.4583333333334, 2.675, 1e15 + 0.25};
        for (int i = 0; i < 200000; ++i)
            values.push_back((i * 7919 % 100000003) / 100.0 - (i % 3 == 0 ? 500000 : 0));
        for (const double value : values) {
            char expected[32];
            const char* end = std::to_chars(expected, expected + sizeof expected, value).ptr;
            QVERIFY2(ShortestText(value) == std::string(static_cast<const char*>(expected), end), (ShortestText(value) + " " + std::string(static_cast<const char*>(expected), end)).c_str());
        }
    }

    void csvCells()
    {
        QCOMPARE(CsvCell("Fringe, \"x\""), std::string("\"Fringe, \"\"x\"\"\""));
        QCOMPARE(CsvCell("two\nlines"), std::string("\"two\nlines\""));
        QCOMPARE(CsvCell("plain"), std::string("plain"));
    }
};

QTEST_GUILESS_MAIN(TestCliCalculators)
#include "tst_clicalculators.moc"
