// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/BenefitValues.h"
#include "benefits/CarComparisonWindow.h"
#include "benefits/TravelAllowanceWindow.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Drives the car comparison window through its fields, buttons and activations, and checks both
// the figures it shows and the records behind it. A test sets up a ComparisonData and a
// TravelStore, opens the window on them, types into controls found by name, then calculates with
// the Calculate button or by making the window active again. The small helpers below wrap those
// shared steps. Without a taxable income neither trigger calculates anything. The last test puts
// the window inside the main window, on the shared records that the travel allowance window also
// uses.
QString Text(const QWidget& window, const char* name)
{
    return Child<QLineEdit>(window, name)->text();
}

void Calculate(QWidget& window)
{
    QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
}

// Another window takes the activation, then the comparison window gets it back.
void Reactivate(QWidget& window)
{
    // Stays alive until the helper returns, so the activation comes back through the second
    // ShowActive and not because this window was destroyed.
    QWidget other;
    QVERIFY(ShowActive(other));
    QVERIFY(ShowActive(window));
}

// The result fields, in the order in which companyCarAndAllowanceFigures lists its expected texts.
// That test indexes this array by the length of its own list, so the list must not grow longer
// than the array.
const char* const Figures[] = {"silgEdit2", "silgEdit4", "silgEdit5", "silgEdit6", "silgEdit7", "silgEdit19"};
}  // namespace

// Qt Test runs the private slots as separate tests. Apart from the last one, they use local
// records, so nothing carries over between them.
class CarComparisonWindowTest : public QObject {
    Q_OBJECT
private slots:
    void noIncomeChangesNothing()
    {
        ComparisonData data;
        TravelStore store;
        CarComparisonWindow window(data, store);
        QVERIFY(ShowActive(window));
        QCOMPARE(window.objectName(), QStringLiteral("frmCarComparison"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Car Comparison"));
        Type(window, "silgEdit3", "200000");
        Type(window, "silgEdit8", "150000");
        Type(window, "silgEdit10", "30000");
        // The income in silgEdit1 is still 0, so the click calculates nothing. The car value is
        // stored all the same, because taking a field and calculating are separate steps.
        Calculate(window);
        QCOMPARE(data.CarValue, 200000.0);
        for (const char* name : Figures)
            QCOMPARE(Text(window, name), QStringLiteral("0"));
        // A calculation by this window leaves SelectedSlot at 3, so 0 shows that none has run.
        QCOMPARE(store.SelectedSlot, std::int16_t(0));
        QCOMPARE(store.Result.DeductionClaim, 0.0);
    }

    void companyCarAndAllowanceFigures()
    {
        // The records are declared before the window so that they outlive it; the window works on
        // them directly, which is why the checks below can read its changes here.
        ComparisonData data;
        TravelStore store;
        CarComparisonWindow window(data, store);
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit1", "200000");
        Type(window, "silgEdit3", "200000");
        QCOMPARE(data.TaxableIncome, 200000.0);
        Calculate(window);
        // The car adds 2.5% of 200 000 a month, 60 000 a year, or 96 000 at 4%. Tax is 29 940 on
        // the income alone, 46 890 with the first amount added and 57 690 with the second. With no
        // allowance typed yet, silgEdit19 equals the plain tax.
        const QStringList shown{"29940", "60000", "96000", "46890", "57690", "29940"};
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(Text(window, Figures[i]), shown[i]);

        // Deemed case: 25 000 km without a record gives 7 000 business km at the R 150 000 rates.
        Type(window, "silgEdit8", "150000");
        Type(window, "silgEdit9", "50000");
        Type(window, "silgEdit10", "30000");
        Type(window, "silgEdit11", "5000");
        Calculate(window);
        QCOMPARE(store.Result.BusinessDistance, 7000.0);
        QCOMPARE(store.Result.DeductionClaim, 20971.72);
        // The allowance of 50 000 less the claim of 20 971.72 adds 29 028.28 to the income of 200
        // 000. The tax on 229 028.28 is 37 598.48, shown without its cents.
        QCOMPARE(Text(window, "silgEdit19"), QStringLiteral("37598"));
        QCOMPARE(store.slot(3).VehicleValue, 150000.0);
    }

    void figuresShownInWholeRand()
    {
        // Income 57 075: tax 10 273.50 less 10 260 leaves 13.50.
        ComparisonData data;
        // The income is in the record before the window opens, so becoming active is enough to
        // calculate and no click is needed.
        data.TaxableIncome = 57075;
        TravelStore store;
        CarComparisonWindow window(data, store);
        QVERIFY(ShowActive(window));
        QCOMPARE(Text(window, "silgEdit1"), QStringLiteral("57075"));
        QCOMPARE(Text(window, "silgEdit2"), QStringLiteral("13"));   // rounded down
        QCOMPARE(Text(window, "silgEdit19"), QStringLiteral("14"));  // a tie goes to the even rand

        // Income below the rebate: no tax.
        Type(window, "silgEdit1", "50000");
        Calculate(window);
        QCOMPARE(Text(window, "silgEdit2"), QStringLiteral("0"));
    }

    void typedFiguresStandUntilTheNextCalculation()
    {
        ComparisonData data;
        TravelStore store;
        CarComparisonWindow window(data, store);
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit2", "999");
        Type(window, "silgEdit4", "12345");
        Type(window, "silgEdit6", "777");
        Reactivate(window);  // no income: nothing is calculated
        QCOMPARE(Text(window, "silgEdit2"), QStringLiteral("999"));
        QCOMPARE(Text(window, "silgEdit4"), QStringLiteral("12345"));

        Type(window, "silgEdit1", "200000");
        Type(window, "silgEdit3", "100000");
        // With an income present the same activation now overwrites the typed figures: 100 000 at
        // 2.5% for 12 months gives 30 000.
        Reactivate(window);
        QCOMPARE(Text(window, "silgEdit2"), QStringLiteral("29940"));
        QCOMPARE(Text(window, "silgEdit4"), QStringLiteral("30000"));
        QCOMPARE(Text(window, "silgEdit6"), QStringLiteral("37890"));
    }

    void actualCostClearsTheVehicleValue()
    {
        ComparisonData data;
        TravelStore store;
        CarComparisonWindow window(data, store);
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit1", "200000");
        // Choosing the option writes AccurateRecord to slot 3 at once, while the results wait for
        // Calculate.
        Child<QRadioButton>(window, "Option4")->click();
        QCOMPARE(store.slot(3).AccurateRecord, std::int16_t(1));
        QCOMPARE(store.SelectedSlot, std::int16_t(0));  // choosing does not calculate
        Type(window, "silgEdit8", "150000");
        Type(window, "silgEdit9", "30000");
        Type(window, "silgEdit13", "40000");
        Calculate(window);
        QCOMPARE(store.slot(3).VehicleValue, 0.0);
        QCOMPARE(store.Result.PrivateUse, 0.0);
        // The claim stops at the allowance of 30 000 although the costs typed in silgEdit13 are 40
        // 000. No allowance is left to tax, so silgEdit19 matches silgEdit2 below.
        QCOMPARE(store.Result.DeductionClaim, 30000.0);
        QCOMPARE(Text(window, "silgEdit19"), Text(window, "silgEdit2"));
        QCOMPARE(Text(window, "silgEdit8"), QStringLiteral("150000"));
        // Calculating cleared the vehicle value in the store but left the field alone. Activation
        // reloads the fields from the store, and that is when the 0 appears.
        Reactivate(window);
        QCOMPARE(Text(window, "silgEdit8"), QStringLiteral("0"));
        QVERIFY(Child<QRadioButton>(window, "Option4")->isChecked());
    }

    void wearAndTearExcludesLeasePayments()
    {
        ComparisonData data;
        TravelStore store;
        CarComparisonWindow window(data, store);
        QVERIFY(ShowActive(window));
        MessageRecorder recorder;
        Type(window, "silgEdit17", "500");
        Type(window, "silgEdit18", "7");
        QTest::keyClick(Child(window, "silgEdit18"), Qt::Key_Tab);
        QVERIFY(recorder.messages.isEmpty());  // not while the focus is moving
        // The message arrives through the event loop after the Tab key has been handled, so the
        // test has to wait for it. The second amount is the one refused: the 500 stays and the 7
        // goes back to 0.
        QTRY_COMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Single Payment"));
        QCOMPARE(recorder.lastText(), QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted"));
        QCOMPARE(Text(window, "silgEdit18"), QStringLiteral("0"));
        QCOMPARE(store.slot(3).LeasePayments, 0.0);
        QCOMPARE(store.slot(3).WearAndTear, 500.0);
        QTRY_COMPARE(QApplication::focusWidget(), Child(window, "silgEdit18"));
    }

    void calculatesOnEveryActivationInTheMainWindow()
    {
        TempDataFolder folder;
        // The shared records outlive a single window, so both are set to known values before
        // anything is opened.
        SharedValues<TravelStore>() = TravelStore{};
        SharedValues<ComparisonData>() = ComparisonData{200000, 200000};
        MainWindow main;
        main.registerCalculator("frmCarAll1", [] { return new TravelAllowanceWindow(SharedValues<TravelStore>()); });
        main.registerCalculator("frmCarComparison",
                                [] { return new CarComparisonWindow(SharedValues<ComparisonData>(), SharedValues<TravelStore>()); });
        QVERIFY(ShowActive(main));
        QWidget* window = main.openCalculator("frmCarComparison");
        QVERIFY(window);
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        // Inside the main window the calculator has a fixed size: no maximise or minimise button,
        // and equal size limits.
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(sub->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(sub->minimumSize(), sub->maximumSize());
        QCOMPARE(Text(*window, "silgEdit4"), QStringLiteral("60000"));

        // Unticking fuel in the travel allowance window reaches slot 3 at the next activation.
        SharedValues<TravelStore>().slot(3) = TravelSlot{150000, 0, 30000, 5000};
        QWidget* travel = main.openCalculator("frmCarAll1");
        Child<QCheckBox>(*travel, "Check1")->click();
        QCOMPARE(SharedValues<TravelStore>().IncludeFuel, std::int16_t(0));
        SharedValues<ComparisonData>().CarValue = 100000;
        // The window is still open, so this call activates it again and the same pointer stays
        // valid. Activation picks up both the new car value and the slot 3 values set above.
        main.openCalculator("frmCarComparison");
        QCOMPARE(Text(*window, "silgEdit4"), QStringLiteral("30000"));
        QCOMPARE(Text(*window, "silgEdit10"), QStringLiteral("30000"));
        QCOMPARE(SharedValues<TravelStore>().SelectedSlot, std::int16_t(3));
        QCOMPARE(SharedValues<TravelStore>().Result.FuelRate, 0.0);

        // Its figures outlive the window, but not Initialise All.
        QTest::mouseClick(Child<QPushButton>(*window, "cmdOk"), Qt::LeftButton);
        // Closing completes in the event loop, hence the wait. The old pointer must not be used
        // after this, so window is assigned again.
        QTRY_VERIFY(!main.findCalculator("frmCarComparison"));
        window = main.openCalculator("frmCarComparison");
        QCOMPARE(Text(*window, "silgEdit1"), QStringLiteral("200000"));
        QCOMPARE(Text(*window, "silgEdit11"), QStringLiteral("5000"));
        main.initialiseAll();
        QTRY_VERIFY(!main.findCalculator("frmCarComparison"));
        window = main.openCalculator("frmCarComparison");
        QCOMPARE(Text(*window, "silgEdit1"), QStringLiteral("0"));
        QCOMPARE(Text(*window, "silgEdit11"), QStringLiteral("0"));
        // Initialise All has cleared the income too, so reopening calculates nothing and the
        // figure stays 0.
        QCOMPARE(Text(*window, "silgEdit4"), QStringLiteral("0"));
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CarComparisonWindowTest)
#include "tst_carcomparisonwindow.moc"
