// SPDX-License-Identifier: GPL-3.0-or-later
// The working each calculator records as it computes: its result steps are the figures the
// window and the command line show, and each step's amount follows from the figures its rule
// names.

#include "batch/Calculators.h"
#include "cli/Output.h"
#include "batch/WorkingOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

using Given = std::vector<std::pair<std::string, std::string>>;

// Turns the command line's form into name and value pairs, "Age=40" into Age and 40, and keeps
// their order. Only the first equals sign separates, and an entry without one gets an empty value.
Given Typed(const QStringList& inputs)
{
    Given given;
    for (const QString& input : inputs)
        given.emplace_back(input.section(u'=', 0, 0).toStdString(), input.section(u'=', 1).toStdString());
    return given;
}

// The rates the settings store would give, so that every figure is worked.
const QStringList PayRates{"EmployeeUifRate=1", "EmployerUifRate=1", "SkillsLevyRate=1", "UifMonthlyLimit=12478"};
// No settings store is read in these tests, so the rates go in as ordinary inputs. The last four
// are the same as in PayRates; the four fund rates are needed only by the package calculators.
const QStringList PackageRates{"PensionRate=7.5",   "EmployerPensionRate=10", "ProvidentRate=2.5", "EmployerProvidentRate=4.25",
                               "EmployeeUifRate=1", "EmployerUifRate=1",      "SkillsLevyRate=1",  "UifMonthlyLimit=12478"};

// What one calculation returns, kept with the steps it recorded on the way, so that a test can
// hold the one against the other.
struct Run {
    CalculatorOutcome outcome;
    Working working;
};

// Goes through the same parsing as typed input and then runs the calculator with a place to record
// its steps. A case that is refused or lacks a setting stops the test program, since the rows are
// meant to be valid and there would be no figures to check.
Run Calculate(const std::string& name, const QStringList& inputs)
{
    const Calculator* calculator = FindCalculator(name);
    Q_ASSERT(calculator);
    const ParsedInputs parsed = ParseInputs(*calculator, Typed(inputs));
    if (!parsed.refusal.empty() || !parsed.missingSettings.empty())
        qFatal("inputs refused: %s", parsed.refusal.c_str());
    Run run;
    // The calculator gets pointers to the parsed texts and to the working, so both must exist
    // until run returns. The steps land in the same Run that is handed back with the outcome.
    run.outcome = calculator->run(CalculatorArgs(calculator->inputs, parsed.values, &parsed.texts, &run.working));
    return run;
}

// The outcome holds bare values without names. The description lists the names in the same order,
// so the position found there is the position of the value. An outcome with fewer values than
// names ends in an exception from at(), not in a stray read.
double OutputOf(const std::string& calculator, const CalculatorOutcome& outcome, const std::string& output)
{
    const Calculator* described = FindCalculator(calculator);
    for (std::size_t i = 0; i < described->outputs.size(); ++i)
        if (described->outputs[i].name == output)
            return outcome.outputs.at(i);
    qFatal("no output %s", output.c_str());
}

// Finds the first step with exactly this English title, or null when there is none. The pointer
// leads into the working passed in, so that working has to outlive it.
const WorkingStep* Step(const Working& working, const char* what)
{
    for (const WorkingStep& step : working.steps())
        if (step.what.english == what)
            return &step;
    return nullptr;
}

// Evaluates a rule as it reads: "R 10 000 × 12", "18% of R 135 586.50 (the band up to
// R 140 000)", "R 25 200 + 25% of (R 150 000 − R 140 000)", "R 150, capped at the UIF limit
// R 124.78", "R 1 234.56, down to the rand, not below 0". Words between figures are passed over; "of" takes a
// percentage of what follows.
class RuleReader {
public:
    // Splits a rule into a sum, cut into tokens, and a tail of words that value() applies
    // afterwards. Asides go first, or their figures would be read as part of the sum: "18% of R
    // 135 586.50 (the band up to R 140 000)" must leave the three tokens 18%, of and R 135 586.50.
    // A bracket that opens with a capital R or a digit is kept as arithmetic.
    explicit RuleReader(QString rule)
    {
        // An aside in brackets, "(the band up to R 140 000)", is words, not a sum.
        rule.remove(QRegularExpression(QStringLiteral(" ?\\([a-z][^()]*\\)")));
        // Only the first comma followed by a space divides the rule. No English figure contains
        // one, as thousands are parted by a space and decimals by a point.
        const qsizetype comma = rule.indexOf(QStringLiteral(", "));
        tail_ = comma < 0 ? QString() : rule.mid(comma + 2);
        const QString head = comma < 0 ? rule : rule.left(comma);
        // The order of the alternatives matters: rand amounts and grouped numbers are tried before
        // plain ones, or "12 000" would become 12 and 000. Rand amounts must be grouped in threes,
        // since "R 10000" would be cut after "R 100". A hyphen directly before R is the sign of
        // that amount; subtraction is written with the longer minus sign. Words that match nothing
        // are skipped.
        static const QRegularExpression token(
            QStringLiteral("-?R \\d{1,3}(?: \\d{3})*(?:\\.\\d+)?|\\d{1,3}(?: \\d{3})+(?:\\.\\d+)?|\\d+(?:\\.\\d+)?%?|[-+−×÷()]|\\bof\\b"));
        for (auto match = token.globalMatch(head); match.hasNext();)
            tokens_ << match.next().captured();
    }

    // Works the sum and then applies the phrases of the tail in the fixed order below, whatever
    // their order in the text. "R 1 234.56, down to the rand, not below 0" gives 1234.56 and then
    // 1234. Reading uses up the tokens, so a reader gives its value once.
    double value()
    {
        double result = sum();
        if (tail_.contains(QStringLiteral("down to the rand")))
            result = std::floor(result);
        // The small addition makes up for binary fractions: a product that lands on 599999.9999999
        // instead of 600000 still goes down to 600000 and does not lose a unit in the sixth
        // decimal.
        if (tail_.contains(QStringLiteral("down to six decimals")))
            result = std::floor(result * 1e6 + 1e-6) / 1e6;
        if (tail_.contains(QStringLiteral("to one decimal")))
            result = std::round(result * 10) / 10;
        if (tail_.contains(QStringLiteral("in cents")))
            result *= 100;
        if (tail_.contains(QStringLiteral("not below 0")))
            result = std::max(result, 0.0);
        // The cap is whatever follows the last "R " of the tail, so it has to be the tail's
        // closing figure; words after it would make the conversion give 0. "R 12 215, capped at
        // the UIF limit R 12 000" gives the smaller of the two, 12000.
        if (tail_.contains(QStringLiteral("capped at")) || tail_.contains(QStringLiteral("at most")))
            result = std::min(result, Figure(tail_.section(QStringLiteral("R "), -1)));
        return result;
    }
    bool finished() const { return at_ == tokens_.size(); }

private:
    // Strips spaces, the R and the percent sign, so "-R 1 234.50" becomes -1234.5 and "18%"
    // becomes 18; dividing by 100 is left to factor(). The conversion expects a decimal point in
    // every locale, which is why only the English rules are read this way. Text that is not a
    // number gives 0.
    static double Figure(QString text)
    {
        text.remove(u' ').remove(u'R').remove(u'%');
        return text.toDouble();
    }

    // The lowest level of the reader: products are worked first and then added or subtracted from
    // left to right. "R 25 200 + 25% of (R 150 000 − R 140 000)" becomes 25200 + 0.25 × 10000 =
    // 27700.
    double sum()
    {
        double result = product();
        while (at_ < tokens_.size() && (tokens_[at_] == u"+" || tokens_[at_] == u"−")) {
            // Takes the operator and steps past it, so that product() starts at the figure that
            // follows.
            const bool plus = tokens_[at_++] == u"+";
            const double next = product();
            result = plus ? result + next : result - next;
        }
        return result;
    }

    // Multiplication, division and "of" rank equally and run from left to right. As a percentage
    // arrives here as a fraction, "of" is plain multiplication: 7.5% of R 12 215 is 0.075 × 12215
    // = 916.125.
    double product()
    {
        double result = factor();
        while (at_ < tokens_.size() && (tokens_[at_] == u"×" || tokens_[at_] == u"÷" || tokens_[at_] == u"of")) {
            const QString op = tokens_[at_++];
            const double next = factor();
            result = op == u"÷" ? result / next : result * next;
        }
        return result;
    }

    // Reads one figure, or a whole sum in brackets by calling sum() again, which lets brackets
    // nest.
    double factor()
    {
        // value() gives an empty string past the last token, so a rule that breaks off after an
        // operator reads a 0 there and not beyond the list.
        const QString token = tokens_.value(at_++);
        if (token == u"(") {
            const double inner = sum();
            // sum() stops at the first token it cannot use, which in a well-formed rule is the
            // closing bracket, and this steps over it.
            ++at_;  // ")"
            return inner;
        }
        return token.endsWith(u'%') ? Figure(token) / 100 : Figure(token);
    }

    // The part of the rule before the first comma, as figures, operators and brackets.
    QStringList tokens_;
    // The words after the first comma; empty when the rule is a sum alone.
    QString tail_;
    // The next token to read. The three parsing methods share it and only move it forward.
    qsizetype at_ = 0;
};

}  // namespace

// Works on the calculators directly, with no window and no process in between: a test runs a case
// through Calculate and holds the recorded steps against the outputs, against their own rules or
// against known figures.
class WorkingTest : public QObject {
    Q_OBJECT
private slots:
    // The window/command-line parity cases: every result step is the output it names, and
    // the calculator's first output has its step.
    void resultStepsAreTheShownFigures_data()
    {
        // The calculator under its command-line name, which FindCalculator looks up.
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");

        // The rates are appended to the typed inputs with +, which binds tighter than <<, so a row
        // still streams two columns.
        QTest::newRow("gross-up monthly, car")
            << "grossup-monthly"
            << QStringList{"Age=40",        "NetRequired=15000", "CarValue=200000",   "MedAidEmployee=1500",
                           "MainMembers=2", "ExtraMembers=1",    "RaDeduction=800.55"}
                   + PackageRates;
        QTest::newRow("gross-up annual, 66 with directive")
            << "grossup-annual"
            << QStringList{"Age=66", "NetRequired=300000", "MedAidEmployee=24000", "MedDeductions=5000", "RaDeduction=20000", "Directive=y"}
                   + PackageRates;
        QTest::newRow("forward monthly") << "forward-monthly"
                                         << QStringList{"Age=35", "PackageAmount=25000.45", "TravelAllowance=3000", "OtherFringe=500",
                                                        "OtherAmount0=1000"}
                                                + PackageRates;
        QTest::newRow("forward annual, car cost")
            << "forward-annual"
            << QStringList{"Age=50", "PackageAmount=400000", "CarValue=250000", "CarCostCC=60000", "MedAidEmployer=12000"} + PackageRates;
        QTest::newRow("annual, part of the year at 67")
            << "annual"
            << QStringList{"Age=67", "Salary=150000", "Bonus=12000", "MedicalAid=9000", "StartDate=01/06/2010", "EndDate=28/02/2011"};
        QTest::newRow("annual, travel allowance") << "annual" << QStringList{"Age=40", "Salary=200000", "TravelAllowance=30000", "Bonus=10000"};
        QTest::newRow("monthly, travel allowance")
            << "monthly"
            << QStringList{"Age=40",         "Salary=18000", "Commissions=1500",     "Bonus=3000", "TravelAllowance=2500",
                           "MedicalAid=800", "Pension=1200", "RetirementAnnuity=500"}
                   + PayRates;
        // From 10 to 31 March is 22 of 31 days, counted with both ends, so the part-month path is
        // taken.
        QTest::newRow("monthly, part of the month")
            << "monthly" << QStringList{"Age=30", "Salary=9000", "StartDate=10/03/2010", "EndDate=31/03/2010"} + PayRates;
        QTest::newRow("weekly, short week") << "weekly"
                                            << QStringList{"Age=30", "Salary=3250.55", "TravelAllowance=400.10", "NormalWorkWeek=5", "ThisWorkWeek=3"}
                                                   + PayRates;
        QTest::newRow("daily") << "daily" << QStringList{"Age=45", "Salary=812.35", "Bonus=100.05"} + PayRates;
        QTest::newRow("travel, deemed") << "travel" << QStringList{"VehicleValue=200000", "CloseKm=22447", "BusinessKm=10000"};
        QTest::newRow("travel, deemed, part year without fuel")
            << "travel" << QStringList{"IncludeFuel=0", "VehicleValue=185000", "Allowance=30000",      "CloseKm=48000",
                                       "OpenKm=21000",  "BusinessKm=15000",    "StartDate=01/06/2010", "EndDate=30/11/2010"};
        QTest::newRow("travel, actual costs") << "travel"
                                              << QStringList{"AccurateRecord=1",      "CloseKm=60000",    "OpenKm=25000",
                                                             "BusinessKm=21000",      "FuelOil=18000",    "RepairsMaintenance=4500",
                                                             "InsuranceLicence=6200", "WearAndTear=30000"};
        QTest::newRow("car comparison") << "car-comparison"
                                        << QStringList{"TaxableIncome=250000", "CarValue=180000", "VehicleValue=180000", "Allowance=60000",
                                                       "CloseKm=40000",        "OpenKm=10000",    "BusinessKm=18000"};
        QTest::newRow("company car, employee pays fuel") << "company-car" << QStringList{"CarValue=185000", "FuelPaidBy=2", "MonthsOfUse=8"};
        QTest::newRow("company house, rent above the benefit")
            << "company-house" << QStringList{"Salary=10000", "RentPaid=5000", "MonthsOccupied=12"};
        QTest::newRow("company house, furnished, power by employer")
            << "company-house"
            << QStringList{"Salary=250000", "Accommodation=2", "PowerPaidBy=2", "Rooms=5", "RentPaid=6000", "MonthsOccupied=10"};
    }

    // Checks that the working and the answer cannot drift apart. Steps on the way are only checked
    // for their texts; a step that names an output must stand in the result section and carry that
    // output's value.
    void resultStepsAreTheShownFigures()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        const std::string name = calculator.toStdString();
        const Run run = Calculate(name, inputs);
        // An outcome can hold a failure or a message about the inputs, and either one would leave
        // figures not worth comparing.
        QVERIFY(run.outcome.failure.empty() && run.outcome.checkMessage.empty());

        QStringList named;
        for (const WorkingStep& step : run.working.steps()) {
            // Title and rule are both needed in both languages, for steps on the way as well as
            // for results.
            QVERIFY2(!step.what.english.empty() && !step.what.afrikaans.empty() && !step.rule.english.empty() && !step.rule.afrikaans.empty(),
                     step.what.english.c_str());
            if (step.output.empty())
                continue;
            QCOMPARE(step.section, WorkingSection::Result);
            // Compared with == on purpose: QCOMPARE lets nearly equal doubles pass, whereas here
            // the step has to record the very value that is put out, not a rounded or reworked
            // one.
            QVERIFY2(OutputOf(name, run.outcome, step.output) == step.amount,
                     qPrintable(QStringLiteral("%1: the working says %2, the output is %3")
                                    .arg(QString::fromStdString(step.output))
                                    .arg(step.amount, 0, 'f', 6)
                                    .arg(OutputOf(name, run.outcome, step.output), 0, 'f', 6)));
            // Collected for the last check, as a calculator that recorded no result step at all
            // would otherwise pass the loop.
            named << QString::fromStdString(step.output);
        }
        // The figure each window leads with has its result step.
        static const QHash<QString, QString> lead{{"grossup-monthly", "TaxDeducted"},
                                                  {"grossup-annual", "TaxDeducted"},
                                                  {"forward-monthly", "GrossSal"},
                                                  {"forward-annual", "TotCostComp"},
                                                  {"annual", "Total"},
                                                  {"monthly", "Tax"},
                                                  {"weekly", "Tax"},
                                                  {"daily", "Tax"},
                                                  {"travel", "DeductionClaim"},
                                                  {"car-comparison", "TaxWithAllowance"},
                                                  {"company-car", "TaxableFirstCar"},
                                                  {"company-house", "TaxableAmount"}};
        // A calculator missing from the table gives an empty name. Steps without an output are
        // never collected, so that fails as well and a new calculator needs its entry above.
        QVERIFY2(named.contains(lead.value(calculator)), qPrintable(named.join(u' ')));
    }

    // The gross-up's worked case: the salary found, why one rand less is not enough, and the
    // forward working of that salary.
    void grossUpWorkedMonthlyCase()
    {
        // The UIF limit is 12000 here, below the salary of 12215 that is found, so that the cap
        // takes effect. Both provident rates are 0 to leave pension as the only fund.
        const Run run = Calculate("grossup-monthly", {"Age=40", "NetRequired=10000", "PensionRate=7.5", "EmployerPensionRate=10",
                                                      "ProvidentRate=0", "EmployerProvidentRate=0", "EmployeeUifRate=1",
                                                      "EmployerUifRate=1", "SkillsLevyRate=1", "UifMonthlyLimit=12000"});
        const Working& w = run.working;
        // Stops with the step's title when it is missing, so that a renamed step is reported by
        // name and not as a crash on a null pointer.
        const auto amount = [&](const char* what) {
            const WorkingStep* step = Step(w, what);
            if (!step)
                qFatal("no step %s", what);
            return step->amount;
        };
        // The search answers in whole rand: 12215 is the first salary whose take-home pay reaches
        // the 10000 asked for.
        QCOMPARE(amount("Gross salary found"), 12215.0);
        // At 12214 pension is 916.05, tax 1178.63 and UIF 120, which leaves 9999.32 and so falls
        // short. Amounts keep their fractions of a cent, so they are rounded before they are
        // compared.
        QCOMPARE(std::round(amount("Take-home pay of one rand less") * 100) / 100, 9999.32);
        QVERIFY(Step(w, "Take-home pay of one rand less")->rule.english.find("R 12 214 is not enough") != std::string::npos);
        QCOMPARE(amount("Pension fund, employee"), 916.125);
        // Twelve times the salary less pension: (12215 − 916.125) × 12 = 135586.50.
        QCOMPARE(amount("Yearly taxable amount"), 135586.5);
        // 18% of 135586.50, as the whole amount falls within the first band.
        QCOMPARE(std::round(amount("Yearly tax before rebates") * 100) / 100, 24405.57);
        QCOMPARE(amount("Primary rebate"), 10260.0);
        // (24405.57 − 10260) ÷ 12 = 1178.7975, which rounds to 1178.80.
        QCOMPARE(std::round(amount("Tax for the month") * 100) / 100, 1178.80);
        // 1% of the capped 12000; on the full salary it would be 122.15.
        QCOMPARE(amount("UIF contribution, employee"), 120.0);
        QCOMPARE(amount("UIF contribution, employer"), 120.0);
        QCOMPARE(QString::fromStdString(Step(w, "Remuneration for UIF")->rule.english),
                 QStringLiteral("R 12 215, capped at the UIF limit R 12 000"));
        // 12215 − 916.125 − 1178.7975 − 120 = 10000.0775, just above what was asked for.
        QCOMPARE(std::round(amount("Take-home pay") * 100) / 100, 10000.08);
        // The three limits are recorded even though this case has no retirement annuity.
        for (const char* limit : {"R/A limit A", "R/A limit B", "R/A limit C"})
            QVERIFY2(Step(w, limit), limit);
        // Only the answer's pass is recorded, not every salary the search tried.
        QCOMPARE(
            std::count_if(w.steps().begin(), w.steps().end(), [](const WorkingStep& step) { return step.what.english == "Gross salary"; }), 1);
        // Both languages, each with its own decimal sign.
        QCOMPARE(QString::fromStdString(Step(w, "Pension fund, employee")->rule.afrikaans), QStringLiteral("7,5% van R 12 215"));
        QCOMPARE(QString::fromStdString(Step(w, "Pension fund, employee")->rule.english), QStringLiteral("7.5% of R 12 215"));
    }

    // Each step of the monthly working follows from the figures its rule states.
    void stepsFollowFromTheirRules_data()
    {
        // Cases chosen so that the rules differ in form: bonuses, part periods, ages on both sides
        // of 65, capped contributions and each way of working travel.
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("monthly, bonus and travel")
            << "monthly"
            << QStringList{"Age=40",         "Salary=18000", "Commissions=1500",     "Bonus=3000", "TravelAllowance=2500",
                           "MedicalAid=800", "Pension=1200", "RetirementAnnuity=500"}
                   + PayRates;
        QTest::newRow("monthly, 70, part of the month")
            << "monthly" << QStringList{"Age=70", "Salary=60000", "MedicalAid=2000", "StartDate=10/03/2010", "EndDate=31/03/2010"} + PayRates;
        QTest::newRow("gross-up monthly worked case")
            << "grossup-monthly"
            << QStringList{"Age=40",           "NetRequired=10000",       "PensionRate=7.5",   "EmployerPensionRate=10",
                           "ProvidentRate=0",  "EmployerProvidentRate=0", "EmployeeUifRate=1", "EmployerUifRate=1",
                           "SkillsLevyRate=1", "UifMonthlyLimit=12000"};
        QTest::newRow("weekly, bonus") << "weekly"
                                       << QStringList{"Age=30", "Salary=3250.55", "Bonus=2000", "NormalWorkWeek=5", "ThisWorkWeek=3"} + PayRates;
        QTest::newRow("annual, travel allowance and bonus")
            << "annual" << QStringList{"Age=40", "Salary=200000", "TravelAllowance=30000", "Bonus=10000"};
        QTest::newRow("company car") << "company-car" << QStringList{"CarValue=185000", "FuelPaidBy=2", "MonthsOfUse=8"};
        // At 66 the medical aid amount counts, whereas under 65 it would be set aside and leave no
        // sum to read.
        QTest::newRow("daily, bonus") << "daily" << QStringList{"Age=66", "Salary=850.40", "Bonus=300", "MedicalAid=40"} + PayRates;
        QTest::newRow("gross-up annual") << "grossup-annual"
                                         << QStringList{"Age=40", "NetRequired=150000", "MedAidEmployee=600", "MainMembers=1"} + PackageRates;
        QTest::newRow("forward monthly, car, travel, medical aid and R/A") << "forward-monthly"
                                                                           << QStringList{"Age=45",
                                                                                          "PackageAmount=30000",
                                                                                          "CarValue=180000",
                                                                                          "CarCostCC=2000",
                                                                                          "TravelAllowance=1500",
                                                                                          "MedAidEmployee=800",
                                                                                          "MedAidEmployer=600",
                                                                                          "MainMembers=1",
                                                                                          "ExtraMembers=2",
                                                                                          "RaDeduction=500"}
                                                                                  + PackageRates;
        QTest::newRow("forward annual, 67") << "forward-annual"
                                            << QStringList{"Age=67", "PackageAmount=400000", "MedDeductions=9000", "OtherAmount0=1200"} + PackageRates;
        // Shared by the travel rows and the car comparison: 50000 less 20000 is 30000 km, of which
        // 12000 are for business. The rows then differ only in what they add to it.
        const QStringList trip{"VehicleValue=150000", "Allowance=60000", "CloseKm=50000", "OpenKm=20000", "BusinessKm=12000"};
        QTest::newRow("travel, deemed costs") << "travel" << trip + QStringList{"StartDate=01/06/2010"};
        QTest::newRow("travel, deemed costs, no fuel or maintenance") << "travel" << trip + QStringList{"IncludeFuel=0", "IncludeMaintenance=0"};
        QTest::newRow("travel, actual costs") << "travel"
                                              << trip
                                                     + QStringList{"AccurateRecord=1", "FuelOil=15000", "RepairsMaintenance=5000",
                                                                   "InsuranceLicence=6000", "WearAndTear=20000"};
        // The comparison takes the travel inputs under the same names, so the trip can be appended
        // as it stands.
        QTest::newRow("car comparison") << "car-comparison" << QStringList{"TaxableIncome=300000", "CarValue=200000"} + trip;
        QTest::newRow("company house") << "company-house" << QStringList{"Salary=250000", "Accommodation=2", "PowerPaidBy=2",
                                                                         "Rooms=5",       "RentPaid=1000",   "MonthsOccupied=10"};
    }

    // Reads each English rule back as arithmetic and compares the result with the step's amount,
    // so a rule that quotes a wrong figure or leaves out a term fails even if the amount is right.
    void stepsFollowFromTheirRules()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        const Run run = Calculate(calculator.toStdString(), inputs);
        // Counts the rules really recomputed, for the check after the loop.
        int read = 0;
        for (const WorkingStep& step : run.working.steps()) {
            const QString rule = QString::fromStdString(step.rule.english);
            // Steps that state a choice rather than a sum ("the first whole rand ...", "as worked above").
            if (!rule.startsWith(u'R') && !rule.startsWith(u'(') && !rule.front().isDigit() && !rule.startsWith(QStringLiteral("the primary")))
                continue;
            // A rule that opens with "the primary" starts in words, so only what follows "rebate "
            // is given to the reader; the others are read from their first character.
            RuleReader reader(rule.startsWith(QStringLiteral("the primary")) ? rule.section(QStringLiteral("rebate "), 1) : rule);
            const double recomputed = reader.value();
            // Half a unit of the last place shown, for whole rand and for cents. A rule quotes
            // rounded figures while the amount may keep more decimals, so the two need not agree
            // exactly.
            const double tolerance = step.decimals == 0 ? 0.5 : 0.005;
            QVERIFY2(std::fabs(recomputed - step.amount) <= tolerance, qPrintable(QStringLiteral("%1: \"%2\" gives %3, the step says %4")
                                                                                      .arg(QString::fromStdString(step.what.english), rule)
                                                                                      .arg(recomputed, 0, 'f', 6)
                                                                                      .arg(step.amount, 0, 'f', 6)));
            ++read;
        }
        // Skipped steps cannot fail, so at least half of them must have been read: of 14 steps, 7
        // are enough and 6 are not. This catches a change of wording that would quietly empty the
        // test.
        QVERIFY2(read * 2 >= static_cast<int>(run.working.steps().size()), "most steps state a sum to recompute");
    }

    // An amount given that a rule sets aside is named, with why, and leaves the amount column at 0.
    void inputsSetAsideAreNamed_data()
    {
        // The column "named" holds the step's full title, amount included, because Step() compares
        // titles as a whole. The column "why" holds only the start of the rule.
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("why");
        // The test function compares with this same text to decide whether to repeat the case at
        // 65. If one is reworded without the other, that second half no longer runs.
        const QString medical = QStringLiteral("not taken into account under 65");
        QTest::newRow("annual") << "annual" << QStringList{"Age=40", "Salary=120000", "MedicalAid=5000"}
                                << "Medical aid contributions R 5 000" << medical;
        QTest::newRow("monthly") << "monthly" << QStringList{"Age=40", "Salary=10000", "MedicalAid=1000"} + PayRates
                                 << "Medical aid contributions R 1 000" << medical;
        // 64 is the last age at which the amount is set aside; the test repeats the row at 65, so
        // the two sides of the boundary are both tried.
        QTest::newRow("weekly") << "weekly" << QStringList{"Age=64", "Salary=3000", "MedicalAid=250"} + PayRates
                                << "Medical aid contributions R 250" << medical;
        QTest::newRow("daily") << "daily" << QStringList{"Age=18", "Salary=800", "MedicalAid=40"} + PayRates
                               << "Medical aid contributions R 40" << medical;
        QTest::newRow("forward, medical deductions under 65")
            << "forward-monthly" << QStringList{"Age=40", "PackageAmount=20000", "MedDeductions=500"} + PackageRates
            << "Medical deductions R 500" << medical;
        QTest::newRow("gross-up, medical deductions under 65")
            << "grossup-annual" << QStringList{"Age=40", "NetRequired=150000", "MedDeductions=900"} + PackageRates
            << "Medical deductions R 900" << medical;
        // This row and the next mirror each other: without an accurate record the typed costs are
        // set aside, and with one it is the vehicle value.
        QTest::newRow("travel, costs without a record")
            << "travel" << QStringList{"VehicleValue=150000", "CloseKm=50000", "OpenKm=20000", "BusinessKm=12000", "FuelOil=15000"}
            << "Actual costs typed R 15 000"
            << "not taken into account without an accurate record";
        QTest::newRow("travel, vehicle value with a record")
            << "travel"
            << QStringList{"AccurateRecord=1", "VehicleValue=150000", "CloseKm=50000", "OpenKm=20000", "BusinessKm=12000", "FuelOil=15000"}
            << "Vehicle value R 150 000"
            << "not taken into account";
        // Accommodation is not given, so its default applies and the rooms do not count. The title
        // has no R, since this input is a number and not an amount.
        QTest::newRow("company house, rooms of an unfurnished house")
            << "company-house" << QStringList{"Salary=250000", "Rooms=5", "MonthsOccupied=12"} << "Rooms 5"
            << "not taken into account: the number of rooms counts only";
    }

    void inputsSetAsideAreNamed()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QString, named);
        QFETCH(QString, why);
        const Run run = Calculate(calculator.toStdString(), inputs);
        // The converted title is a temporary that lasts until the end of this statement, which is
        // enough because Step() only compares it. The step found belongs to run, which lives until
        // the function ends.
        const WorkingStep* step = Step(run.working, named.toUtf8().constData());
        QVERIFY2(step, qPrintable(named));
        // Marks the step as words and not a sum, so the 0 checked next is an amount left out and
        // not a result of 0.
        QVERIFY(step->prose);
        QCOMPARE(step->amount, 0.0);
        // Only the beginning is compared, as a rule may go on to explain more, as the one about
        // the number of rooms does.
        QVERIFY2(QString::fromStdString(step->rule.english).startsWith(why), step->rule.english.c_str());
        QVERIFY(!step->rule.afrikaans.empty());
        // From 65 the medical amounts count and nothing is set aside.
        if (why == QStringLiteral("not taken into account under 65")) {
            QStringList senior = inputs;
            // Replaces the whole age entry and leaves the other inputs alone; the pattern is
            // anchored so that it matches only an entry that begins with Age=.
            senior.replaceInStrings(QRegularExpression(QStringLiteral("^Age=.*")), QStringLiteral("Age=65"));
            // The title must be gone altogether, not merely have another rule. The temporary
            // working ends with this statement, so the pointer is only tested for null.
            QVERIFY(!Step(Calculate(calculator.toStdString(), senior).working, named.toUtf8().constData()));
        }
    }

    // The car comparison concludes: which of the two costs less in tax, and by how much, on the
    // figures the window shows.
    void carComparisonConcludes_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("conclusion");
        // The vehicle and the odometer are the same in both rows. Car value, allowance and
        // business kilometres tip the result one way or the other.
        const QStringList trip{"VehicleValue=180000", "CloseKm=40000", "OpenKm=10000"};
        QTest::newRow("the allowance") << QStringList{"TaxableIncome=250000", "CarValue=180000", "Allowance=60000", "BusinessKm=18000"} + trip
                                       << "The travel allowance costs less in tax than the company car, by";
        // A cheap car against a large allowance with only 1000 of 30000 km for business, so that
        // the company car comes out ahead.
        QTest::newRow("the car") << QStringList{"TaxableIncome=250000", "CarValue=50000", "Allowance=200000", "BusinessKm=1000"} + trip
                                 << "The company car costs less in tax than the travel allowance, by";
    }

    void carComparisonConcludes()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, conclusion);
        const Run run = Calculate("car-comparison", inputs);
        // The conclusion has to be the last step recorded, after both tax figures it compares.
        const WorkingStep& last = run.working.steps().back();
        QCOMPARE(QString::fromStdString(last.what.english), conclusion);
        QCOMPARE(last.section, WorkingSection::Result);
        const double car = OutputOf("car-comparison", run.outcome, "TaxFirstCar");
        const double allowance = OutputOf("car-comparison", run.outcome, "TaxWithAllowance");
        // The sentence says which of the two is cheaper, so the amount is the bare difference
        // without a sign. It is taken from the outputs and so agrees with the figures shown.
        QCOMPARE(last.amount, std::fabs(car - allowance));
        // With equal taxes neither sentence would be true, so the rows must give a real
        // difference.
        QVERIFY(last.amount > 0);
    }

    // A limit below 0 says it allows nothing; one above 0 says nothing of the kind.
    void negativeLimitAllowsNothing_data()
    {
        // The package amount is all that differs between the two rows: the larger one drives the
        // limit below 0 and the smaller one does not.
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("negative");
        QTest::newRow("pension above the limit") << "PackageAmount=50000" << true;
        QTest::newRow("pension below the limit") << "PackageAmount=2000" << false;
    }

    void negativeLimitAllowsNothing()
    {
        QFETCH(QString, package);
        QFETCH(bool, negative);
        const Run run = Calculate("forward-monthly", QStringList{"Age=40", package, "RaDeduction=500"} + PackageRates);
        const WorkingStep* limit = Step(run.working, "R/A limit A");
        // Checked before it is used, as Step() gives null for a title it does not find.
        QVERIFY(limit);
        // The same flag settles the sign of the amount and the presence of the note, so the second
        // row also proves that the note is absent when the limit is not negative.
        QCOMPARE(limit->amount < 0, negative);
        // The argument chooses the language, false for English and true for Afrikaans, and both
        // must carry the note in the same cases.
        QCOMPARE(QString::fromStdString(limit->rule.shown(false)).endsWith(QStringLiteral("(below 0: this limit allows nothing)")), negative);
        QCOMPARE(QString::fromStdString(limit->rule.shown(true)).endsWith(QStringLiteral("(onder 0: hierdie perk laat niks toe nie)")), negative);
    }

    // --json's working and --explain's text come from the same steps.
    void jsonAndTextCarryEveryStep()
    {
        const Run run = Calculate("monthly", QStringList{"Age=40", "Salary=10000"} + PayRates);
        // Passing the working is what adds the "working" array to the calculator's JSON.
        const QJsonObject json =
            QJsonDocument::fromJson(QByteArray::fromStdString(FormatJson(*FindCalculator("monthly"), run.outcome, &run.working))).object();
        const QJsonArray steps = json.value(QStringLiteral("working")).toArray();
        QCOMPARE(steps.size(), qsizetype(run.working.steps().size()));
        const QJsonObject first = steps.first().toObject();
        // QJsonObject returns its keys in alphabetical order, hence the order here. The first step
        // is not a result and so has no "output" key, while the last one has.
        QCOMPARE(first.keys(), (QStringList{"amount", "rule", "section", "step"}));
        QCOMPARE(first.value(QStringLiteral("rule")).toString(), QStringLiteral("R 10 000"));
        // The amount is a JSON number, whereas the rule is text with the amount written out.
        QCOMPARE(first.value(QStringLiteral("amount")).toDouble(), 10000.0);
        QCOMPARE(steps.last().toObject().value(QStringLiteral("output")).toString(), QStringLiteral("Sdl"));

        const QStringList lines = QString::fromStdString(FormatWorkingText(run.working, false)).split(u'\n');
        // Takes the first line with this title, or an empty string when there is none, in which
        // case the next comparison fails.
        const QString yearly = lines.filter(QStringLiteral("Annual equivalent")).value(0);
        // simplified() reduces the padding between the columns to single spaces, so the wording is
        // checked here and the alignment separately.
        QCOMPARE(yearly.simplified(), QStringLiteral("Annual equivalent R 10 000 × 12 120 000.00"));
        // Amounts end in one column.
        const QString tax = lines.filter(QStringLiteral("Tax deduction")).value(0);
        // Two lines of equal length end in the same column, though their titles, rules and amounts
        // differ in width. The lengths are taken before simplified() could remove the padding.
        QCOMPARE(tax.size(), yearly.size());
        // true asks for the Afrikaans text of the same steps.
        QVERIFY(QString::fromStdString(FormatWorkingText(run.working, true)).contains(QStringLiteral("Jaarlikse ekwivalent")));
    }
};

QTEST_MAIN(WorkingTest)
#include "tst_working.moc"
