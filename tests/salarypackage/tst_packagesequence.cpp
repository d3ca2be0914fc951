// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypackage/PackageSequence.h"
#include "taxyear/TaxYear.h"

#include <QTest>

#include <algorithm>

namespace {

// Runs PackageSequence on small monthly packages and checks whether it calculated, whether the
// once-off note is shown, the once-off figure and the message. A data row supplies both inputs and
// expected results; the test copies the inputs into a SalaryPackageValues, runs the sequence once
// and compares the outcome. Figures are looked up by name through FigureNamed, which aborts the
// program on an unknown name, so a renamed figure cannot pass for a zero.
double FigureNamed(const PackageOutcome& outcome, std::string_view name)
{
    const auto figure = std::find_if(outcome.figures.begin(), outcome.figures.end(), [&](const NamedOutput& f) { return f.name == name; });
    if (figure == outcome.figures.end())
        qFatal("no figure %s", std::string(name).c_str());
    return figure->value;
}

}  // namespace

class PackageSequenceTest : public QObject {
    Q_OBJECT
private slots:
    void onceOffNoteAndMessage_data()
    {
        QTest::addColumn<bool>("grossUp");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("carValue");
        QTest::addColumn<double>("carCostCC");
        QTest::addColumn<double>("travelAllowance");
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<bool>("noteShown");
        QTest::addColumn<double>("onceOff");
        QTest::addColumn<QString>("message");
        // The once-off figure is the car's full value, but only while CarCostCC is zero: 250 000
        // here, and 0 in the next row, where a cost of 4 000 also hides the note.
        QTest::newRow("forward, car costing nothing a month") << false << 30000.0 << 250000.0 << 0.0 << 0.0 << true << true << 250000.0 << "";
        QTest::newRow("forward, car with a monthly cost") << false << 30000.0 << 250000.0 << 4000.0 << 0.0 << true << false << 0.0 << "";
        QTest::newRow("gross-up, car costing nothing a month") << true << 10000.0 << 200000.0 << 0.0 << 0.0 << true << true << 200000.0 << "";
        // A run that calculates nothing shows no once-off cost, whatever the car.
        QTest::newRow("forward without a package") << false << 0.0 << 250000.0 << 0.0 << 0.0 << false << false << 0.0 << "";
        QTest::newRow("gross-up without a net") << true << 0.0 << 250000.0 << 0.0 << 0.0 << false << false << 0.0 << "";
        // The travel allowance of 5 000 exceeds the net of 1 000. Unlike the two rows above, which
        // stop silently, this one must also give its message, compared word for word.
        QTest::newRow("gross-up with benefits above the net")
            << true << 1000.0 << 250000.0 << 0.0 << 5000.0 << false << false << 0.0 << "Fringe benefits more than salary required!";
    }

    void onceOffNoteAndMessage()
    {
        QFETCH(bool, grossUp);
        QFETCH(double, amount);
        QFETCH(double, carValue);
        QFETCH(double, carCostCC);
        QFETCH(double, travelAllowance);
        // The row's single amount goes to NetRequired for a gross-up and to PackageAmount for a
        // forward run; the other field keeps its default.
        SalaryPackageValues values;
        values.Age = 40;
        (grossUp ? values.NetRequired : values.PackageAmount) = amount;
        values.CarValue = carValue;
        values.CarCostCC = carCostCC;
        values.TravelAllowance = travelAllowance;

        const PackageOutcome outcome = PackageSequence(CurrentTaxYear(), values, PackagePeriod::Monthly, grossUp, nullptr);
        QTEST(outcome.calculated, "calculated");
        QTEST(outcome.onceOffNoteShown, "noteShown");
        QTEST(FigureNamed(outcome, "OnceOff"), "onceOff");
        QTEST(QString::fromStdString(outcome.message), "message");
    }
};

QTEST_APPLESS_MAIN(PackageSequenceTest)
#include "tst_packagesequence.moc"
