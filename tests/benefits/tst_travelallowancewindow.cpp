// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/BenefitValues.h"
#include "benefits/TravelAllowanceWindow.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "widgets/DateField.h"
#include "widgets/NumberField.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// Tests the travel allowance window in its two modes: deemed cost, worked from vehicle value,
// distance and period, and actual cost, worked from the costs entered. Most tests give the window
// a TravelStore of their own, type into named fields and compare the figures shown with the store;
// the closing test uses the main window and the shared store. Number fields hold typed text back
// until they are left or a calculation takes it, so it matters which field was typed last. A
// refusal caused by leaving a field is reported after the focus has moved, so tests wait for its
// message.
QString Text(const QWidget& window, const char* name)
{
    return Child<QLineEdit>(window, name)->text();
}

// The order is fixed: the worked case compares these fields by index with its list of expected
// texts, so a name added or moved here needs the same change there.
const char* const DeemedFigures[] = {"numBusinessDistance", "numPrivateDistance",  "numTotalDistance", "numFixedCost",
                                     "numPeriodDays",       "numFractionDistance", "numYearDays",      "numFixedCostPerKm",
                                     "numFuelRate",         "numMaintenanceRate",  "numTotalRate",     "numDeductionClaim"};

// Value 150 000, business km 10 000, readings 35 000 and 5 000.
void TypeWorkedCase(QWidget& window)
{
    Type(window, "silgEdit1", "150000");
    Type(window, "silgEdit3", "35000");
    Type(window, "silgEdit4", "5000");
    // Business km comes last on purpose. Typing in the next field takes the one before it, so on
    // return this value alone is still held in its field and the caller decides how it gets taken.
    Type(window, "silgEdit5", "10000");
}

// Tab out of the field, which takes what was typed in it.
void Leave(QWidget& window, const char* name)
{
    QTest::keyClick(Child(window, name), Qt::Key_Tab);
}

// The worked case typed and calculated: its deemed deduction claim as shown.
QString CalculatedWorkedCase(TravelAllowanceWindow& window)
{
    TypeWorkedCase(window);
    // calculate() is called directly below, without a click or a key, so the business km is first
    // taken by leaving its field.
    Leave(window, "silgEdit5");
    window.calculate();
    return Text(window, "numDeductionClaim");
}
}  // namespace

class TravelAllowanceWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheResetState()
    {
        // The store is declared before the window because the window works on it by reference: it
        // has to outlive the window, and the test sees the window's changes in it.
        TravelStore store;
        TravelAllowanceWindow window(store);
        // Needed before the checks below: isVisible() is false for every child until the window
        // itself is shown, and focus moves only count in an active window.
        QVERIFY(ShowActive(window));
        QCOMPARE(window.objectName(), QStringLiteral("frmCarAll1"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Travel Allowance"));
        QVERIFY(Child<QRadioButton>(window, "Option3")->isChecked());
        QVERIFY(!Child<QRadioButton>(window, "Option4")->isChecked());
        QVERIFY(Child<QCheckBox>(window, "Check1")->isChecked());
        QVERIFY(Child<QCheckBox>(window, "Check2")->isChecked());
        QCOMPARE(Text(window, "dtCarAlStartDate"), QStringLiteral("01/03/2010"));
        QCOMPARE(Text(window, "dtCarAlEndDate"), QStringLiteral("28/02/2011"));
        QCOMPARE(Text(window, "silgEdit12"), QStringLiteral("365"));
        // The period counts both end dates, so 01/03/2010 to 28/02/2011 is 365 days, and the store
        // has it before any calculation.
        QCOMPARE(store.slot(1).Days, 365.0);
        for (const char* name : DeemedFigures)
            QCOMPARE(Child<NumberField>(window, name)->value(), 0.0);
        QCOMPARE(Text(window, "numFixedCostPerKm"), QStringLiteral("0.0"));
        QCOMPARE(Text(window, "numDeductionClaim"), QStringLiteral("0"));
        // Deemed mode: the costs are closed, the period shows, the deemed results show.
        for (const char* name : {"silgEdit1", "silgEdit2", "silgEdit3", "silgEdit4", "silgEdit5"})
            QVERIFY(Child(window, name)->isEnabled());
        for (const char* name : {"silgEdit6", "silgEdit7", "silgEdit8", "silgEdit9", "silgEdit10", "silgEdit11"})
            QVERIFY(!Child(window, name)->isEnabled());
        QVERIFY(!Child(window, "silgEdit14")->isVisible());
        QVERIFY(Child(window, "silgEdit12")->isVisible());
        QVERIFY(Child(window, "numDeductionClaim")->isVisible());
        QVERIFY(!Child(window, "numActualDeductionClaim")->isVisible());
        // The opening bracket is escaped so that it matches as a plain character in names such as
        // "Label2(...".
        const QList<QLabel*> label2 = window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label2\\(")));
        // Besides checking the text, this fails on an empty list, which the loop below would let
        // through.
        QVERIFY(std::any_of(label2.begin(), label2.end(), [](const QLabel* l) { return l->text() == " (if kept)"; }));
        for (const QLabel* label : label2)
            QVERIFY2(label->isVisible(), qPrintable(label->text()));
        QCOMPARE(Child<QPushButton>(window, "cmdOk")->text(), QStringLiteral("&OK"));
        QCOMPARE(Child<QPushButton>(window, "cmdCalculate")->text(), QStringLiteral("&Calculate"));
        QCOMPARE(Child<QPushButton>(window, "cmdPrint")->text(), QStringLiteral("&Print"));
    }

    // A trigger is either the object name of a button to click or the name of a key. The test
    // handles the two keys by name and passes anything else to Child as a button.
    void workedDeemedCase_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("Calculate button") << "cmdCalculate";
        QTest::newRow("Print button") << "cmdPrint";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Alt+C") << "Alt+C";
    }
    void workedDeemedCase()
    {
        QFETCH(QString, trigger);
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        TypeWorkedCase(window);
        QCOMPARE(store.slot(1).VehicleValue, 150000.0);
        QCOMPARE(store.slot(1).BusinessKm, 0.0);  // still being typed: each way to calculate takes it first
        // The spy has to be connected before the trigger, or the signal from Print would be
        // missed.
        QSignalSpy printing(&window, &TravelAllowanceWindow::printRequested);
        if (trigger == QLatin1String("Enter"))
            QTest::keyClick(Child(window, "silgEdit5"), Qt::Key_Return);
        else if (trigger == QLatin1String("Alt+C"))
            QTest::keyClick(Child(window, "silgEdit5"), Qt::Key_C, Qt::AltModifier);  // the focus stays
        else
            QTest::mouseClick(Child<QPushButton>(window, trigger.toLatin1().constData()), Qt::LeftButton);
        // The claim is 10000 km at 265.7633 cents, which is 26576.33. The fixed cost of 50749 over
        // 30000 km gives 169.1633 of those cents, fuel 68.6 and maintenance 28.0.
        QTRY_COMPARE(store.Result.DeductionClaim, 26576.33);
        QCOMPARE(store.slot(1).BusinessKm, 10000.0);
        QCOMPARE(printing.size(), trigger == QLatin1String("cmdPrint") ? 1 : 0);

        // The stored total rate is rounded to one decimal, but the claim is not worked from it:
        // 10000 km at 265.8 cents would be 26580.
        QCOMPARE(store.Result.TotalRate, 265.8);
        // One text for each entry of DeemedFigures, in the same order. Distances: 35000 less 5000
        // is 30000 in total, less 10000 for business leaves 20000 private.
        const QStringList shown{"10000", "20000", "30000", "50749", "365", "30000", "365", "169.2", "68.6", "28.0", "265.8", "26576"};
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(Text(window, DeemedFigures[i]), shown[i]);
        if (trigger == QLatin1String("Enter"))
            QCOMPARE(QApplication::focusWidget(), Child(window, "cmdOk"));
    }

    void deemedFiguresNeedValueAndBusinessKm()
    {
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        QCOMPARE(CalculatedWorkedCase(window), QStringLiteral("26576"));
        // Only the business km is taken away. The vehicle value and both readings stay, so the
        // zeros below come from this one missing input.
        Type(window, "silgEdit5", "0");
        Leave(window, "silgEdit5");
        window.calculate();
        // Every figure goes to 0, even the total distance and the days, which the remaining inputs
        // could still supply.
        for (const char* name : DeemedFigures)
            QCOMPARE(Child<NumberField>(window, name)->value(), 0.0);
        // The store keeps the figures of its last computation.
        QCOMPARE(store.Result.DeductionClaim, 26576.33);
    }

    void untickingMaintenanceRecalculatesAtOnce()
    {
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        CalculatedWorkedCase(window);
        // No calculate() follows, so the new figures must come from the box itself.
        Child<QCheckBox>(window, "Check2")->click();
        QCOMPARE(store.IncludeMaintenance, std::int16_t(0));
        QCOMPARE(Text(window, "numMaintenanceRate"), QStringLiteral("0.0"));
        QCOMPARE(Text(window, "numTotalRate"), QStringLiteral("237.8"));
        // The expected claim is built from the unrounded fixed cost rate and comes to 23776.33;
        // the 237.8 shown would give 23780. QCOMPARE allows doubles a small relative difference.
        QCOMPARE(store.Result.DeductionClaim, 10000 * (169.1633 + 68.6) / 100);
    }

    // A box drives the calculation however it changes: a click, a program's setChecked, or a
    // screen reader's toggle action (which never clicks).
    void boxesRecalculateHoweverToggled_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("rateField");  // the rate the box adds in
        // Three ways of changing a box times two boxes makes six rows, each named after both.
        for (const char* how : {"click", "setChecked", "toggle action"}) {
            QTest::newRow(qPrintable(QStringLiteral("maintenance, %1").arg(QLatin1String(how)))) << "Check2" << how << "numMaintenanceRate";
            QTest::newRow(qPrintable(QStringLiteral("fuel, %1").arg(QLatin1String(how)))) << "Check1" << how << "numFuelRate";
        }
    }
    void boxesRecalculateHoweverToggled()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        QFETCH(QString, rateField);
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        CalculatedWorkedCase(window);
        // The rate is read from the window while the box is ticked, so one test body serves fuel
        // and maintenance. The check after it makes sure there is a rate to lose, or the
        // comparison with "0.0" would prove nothing.
        const QString ticked = Text(window, qPrintable(rateField));
        QVERIFY(ticked != QStringLiteral("0.0"));
        auto* check = Child<QCheckBox>(window, box);
        // A reference, not a copy: it is read again after each change and must follow the store.
        const std::int16_t& flag = box == QLatin1String("Check1") ? store.IncludeFuel : store.IncludeMaintenance;
        // The box starts ticked, so false has to come first. A click or toggle action only flips
        // the state and would not match the other order, and setChecked(true) on a ticked box
        // changes nothing and sends no signal.
        for (const bool tick : {false, true}) {
            if (how == QLatin1String("click")) {
                check->click();
            } else if (how == QLatin1String("setChecked")) {
                check->setChecked(tick);
            } else {
                // The toggle goes through the interface Qt offers to assistive tools. The
                // interface and its action list are checked first, since doAction() gives no sign
                // when an action is not there.
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(check);
                QVERIFY(accessible && accessible->actionInterface());
                QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
                accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            }
            QCOMPARE(check->isChecked(), tick);
            QCOMPARE(flag, std::int16_t(tick ? 1 : 0));
            QCOMPARE(Text(window, qPrintable(rateField)), tick ? ticked : QStringLiteral("0.0"));
        }
    }

    void actualModeLayoutAndResults()
    {
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        // Choosing the mode stores the flag, opens the cost fields, closes the dates and swaps the
        // results at once, all before anything is calculated.
        Child<QRadioButton>(window, "Option4")->click();
        QCOMPARE(store.slot(1).AccurateRecord, std::int16_t(1));
        for (const char* name : {"silgEdit6", "silgEdit7", "silgEdit8", "silgEdit9", "silgEdit10", "silgEdit11"})
            QVERIFY(Child(window, name)->isEnabled());
        QVERIFY(!Child(window, "dtCarAlStartDate")->isEnabled());
        QVERIFY(!Child(window, "dtCarAlEndDate")->isEnabled());
        QVERIFY(Child(window, "silgEdit14")->isVisible());
        for (const QLabel* label : window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label2\\("))))
            QVERIFY2(!label->isVisible(), qPrintable(label->text()));
        QVERIFY(!Child(window, "numDeductionClaim")->isVisible());
        QVERIFY(Child(window, "numActualDeductionClaim")->isVisible());
        QCOMPARE(Text(window, "numActualDeductionClaim"), QStringLiteral("0"));  // choosing does not calculate

        // Readings of 25000 and 5000 give 20000 km, of which 5000 are business. The private 15000
        // km carry 22500 of the 30000 costs, leaving 7500 for business, and the claim is held to
        // the allowance of 6000.
        Type(window, "silgEdit2", "6000");
        Type(window, "silgEdit3", "25000");
        Type(window, "silgEdit4", "5000");
        Type(window, "silgEdit5", "5000");
        Type(window, "silgEdit6", "30000");
        // The costs of 30000 were typed last and not left, so the click has to take them too.
        QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(Text(window, "numActualBusinessKm"), QStringLiteral("5000"));
        QCOMPARE(Text(window, "numActualTotalKm"), QStringLiteral("20000"));
        QCOMPARE(Text(window, "numActualTotalCosts"), QStringLiteral("30000"));
        QCOMPARE(Text(window, "numActualPrivateUse"), QStringLiteral("22500"));
        QCOMPARE(Text(window, "numActualTravelExpenses"), QStringLiteral("6000"));
        QCOMPARE(Text(window, "numActualDeductionClaim"), QStringLiteral("6000"));

        // Switching back must close the costs and bring the deemed results into view again.
        Child<QRadioButton>(window, "Option3")->click();
        QVERIFY(!Child(window, "silgEdit6")->isEnabled());
        QVERIFY(Child(window, "numDeductionClaim")->isVisible());
    }

    // An actual-cost calculation leaves the hidden deemed figures as they were while the deemed
    // cost still has its inputs, and puts 0 in each once it has lost one.
    void deemedFiguresAfterAnActualCalculation_data()
    {
        QTest::addColumn<QString>("businessKm");
        QTest::addColumn<QStringList>("deemedShown");  // numFixedCost, numTotalRate, numDeductionClaim
        QTest::addColumn<QString>("actualClaim");
        // Costs of 30000 over 30000 km come to 1 a km, so 10000 business km give a claim of 10000.
        // No allowance is entered here, and the claim is not held to 0.
        QTest::newRow("deemed inputs kept") << "10000" << QStringList{"50749", "265.8", "26576"} << "10000";
        // With 0 business km the claim is not 0: at 1 a km, 12000 corresponds to 12000 of the
        // 30000 km.
        QTest::newRow("business km cleared") << "0" << QStringList{"0", "0.0", "0"} << "12000";
    }
    void deemedFiguresAfterAnActualCalculation()
    {
        QFETCH(QString, businessKm);
        QFETCH(QStringList, deemedShown);
        QFETCH(QString, actualClaim);
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        QCOMPARE(CalculatedWorkedCase(window), QStringLiteral("26576"));

        Child<QRadioButton>(window, "Option4")->click();
        // The first row types the same 10000 again, so both rows take the same steps and differ
        // only in the value.
        Type(window, "silgEdit5", businessKm);
        Type(window, "silgEdit6", "30000");
        QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(Text(window, "numActualDeductionClaim"), actualClaim);
        // The order follows the texts in the deemedShown column. These fields are hidden in actual
        // mode, but their text can still be read.
        const char* const deemed[] = {"numFixedCost", "numTotalRate", "numDeductionClaim"};
        for (int i = 0; i < deemedShown.size(); ++i)
            QCOMPARE(Text(window, deemed[i]), deemedShown[i]);
    }

    void wearAndTearExcludesLeasePayments()
    {
        TravelStore store;
        // Set before the window is built, so that it opens in actual mode with the cost fields
        // enabled.
        store.slot(1).AccurateRecord = 1;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        MessageRecorder recorder;
        // One amount alone is accepted. The next Type moves the focus on, which puts the 500 in
        // the store before the second amount is entered.
        Type(window, "silgEdit10", "500");
        QVERIFY(recorder.messages.isEmpty());
        Type(window, "silgEdit11", "7");
        Leave(window, "silgEdit11");
        QVERIFY(recorder.messages.isEmpty());  // not while the focus is moving
        // The event loop has to run before the message appears, and QTRY_COMPARE lets it.
        QTRY_COMPARE(recorder.messages.size(), 1);
        const ShownMessage shown = recorder.messages.first();
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.title, QStringLiteral("Single Payment"));
        QCOMPARE(shown.text, QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted"));
        // The amount entered second is the one dropped: 7 becomes 0 in field and store, while the
        // 500 stays.
        QCOMPARE(Child<NumberField>(window, "silgEdit11")->value(), 0.0);
        QCOMPARE(store.slot(1).LeasePayments, 0.0);
        QCOMPARE(store.slot(1).WearAndTear, 500.0);
        // The user is taken back to the refused field, although Tab had already moved on.
        QTRY_COMPARE(QApplication::focusWidget(), Child(window, "silgEdit11"));
    }

    void escapeRestoresTheFieldAsEntered()
    {
        TravelStore store;
        store.slot(1).VehicleValue = 1000;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit1", "555");
        QCOMPARE(store.slot(1).VehicleValue, 1000.0);  // nothing is taken while typing
        // Escape brings back the value the field had when it was entered. The store never saw 555,
        // so there is nothing to undo there.
        QTest::keyClick(Child(window, "silgEdit1"), Qt::Key_Escape);
        QCOMPARE(Text(window, "silgEdit1"), QStringLiteral("1000"));
        QCOMPARE(store.slot(1).VehicleValue, 1000.0);
        QCOMPARE(QApplication::focusWidget(), Child(window, "silgEdit1"));

        // After a button has had the focus, Escape leaves everything alone.
        Type(window, "silgEdit2", "42");
        // Moving the focus to the button takes the 42. Escape pressed afterwards must not bring
        // back the old allowance.
        Child(window, "cmdCalculate")->setFocus();
        QTest::keyClick(Child(window, "cmdCalculate"), Qt::Key_Escape);
        QCOMPARE(store.slot(1).Allowance, 42.0);
    }

    // The keys column holds what is typed, for dates the bare digits of day, month and year, and
    // afterEscape the text the field must then show. The other fields go back to their old text;
    // the period keeps the typed 100, yet the store still has 365 days.
    void escapeRestoresOtherFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("afterEscape");
        QTest::addColumn<double>("days");
        QTest::newRow("car text") << "Text1"
                                  << "Polo"
                                  << "Golf" << 365.0;
        QTest::newRow("lease payments") << "silgEdit11"
                                        << "800"
                                        << "0" << 365.0;
        QTest::newRow("start date") << "dtCarAlStartDate"
                                    << "01062010"
                                    << "01/03/2010" << 365.0;
        QTest::newRow("end date") << "dtCarAlEndDate"
                                  << "30112010"
                                  << "28/02/2011" << 365.0;
        QTest::newRow("the period is left alone") << "silgEdit12"
                                                  << "100"
                                                  << "100" << 365.0;
    }
    void escapeRestoresOtherFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, afterEscape);
        QFETCH(double, days);
        TravelStore store;
        store.CarName = "Golf";
        // Actual mode opens the lease payments for typing. The date rows need the opposite and
        // switch to deemed mode after the window is shown.
        store.slot(1).AccurateRecord = 1;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        if (field.startsWith(QLatin1String("dt")))
            Child<QRadioButton>(window, "Option3")->click();  // the dates are open in the deemed mode
        const QByteArray name = field.toLatin1();
        Type(window, name.constData(), keys);
        QTest::keyClick(Child(window, name.constData()), Qt::Key_Escape);
        QCOMPARE(Text(window, name.constData()), afterEscape);
        // Escape restores the text without moving the focus.
        QCOMPARE(QApplication::focusWidget(), Child(window, name.constData()));
        QCOMPARE(store.CarName, std::string("Golf"));
        QCOMPARE(store.slot(1).LeasePayments, 0.0);
        QCOMPARE(store.slot(1).Days, days);
        // For the other rows a calculation follows, to show that nothing of the abandoned text was
        // kept: the restored dates still give 365 days. The period row ends before this, with 100
        // still in its field.
        if (field != QLatin1String("silgEdit12")) {
            window.calculate();
            QCOMPARE(store.slot(1).Days, 365.0);
        }
    }

    void datesSetThePeriod()
    {
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        MessageRecorder recorder;
        Type(window, "dtCarAlStartDate", "01062010");
        // The end date may not come before the start date.
        Type(window, "dtCarAlEndDate", "01052010");
        // Giving the focus to a button leaves the date field, and it is this that has the end date
        // checked.
        Child(window, "cmdCalculate")->setFocus();
        QTRY_COMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Incorrect Date"));
        QCOMPARE(recorder.messages.first().icon, QMessageBox::Critical);
        // The lower bound in the message is the start date just typed, not the 01/03/2010 the
        // window opened with.
        QCOMPARE(recorder.lastText(), QStringLiteral("The date entered is not correct please enter a date between "
                                                     "01/06/2010 and 28/02/2011"));
        QCOMPARE(QApplication::focusWidget(), Child(window, "dtCarAlEndDate"));
        QCOMPARE(Text(window, "dtCarAlEndDate"), QStringLiteral("28/02/2011"));
        window.calculate();
        // From 01/06/2010 to 28/02/2011, both days counted, is 273 days. The refused end date has
        // no part in it.
        QCOMPARE(Text(window, "silgEdit12"), QStringLiteral("273"));
        QCOMPARE(store.slot(1).Days, 273.0);

        // Nor the start date after the end date.
        recorder.clear();
        // This end date is acceptable and is taken. It makes the start date typed next too late,
        // although 01/12/2010 lies within the two dates named in the message.
        Type(window, "dtCarAlEndDate", "30112010");
        Type(window, "dtCarAlStartDate", "01122010");
        Child(window, "cmdCalculate")->setFocus();
        QTRY_COMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.lastText(), QStringLiteral("The date entered is not correct please enter a date between "
                                                     "01/03/2010 and 28/02/2011"));
        QCOMPARE(QApplication::focusWidget(), Child(window, "dtCarAlStartDate"));
        // It returns to the start date accepted earlier in this test, not to the one the window
        // opened with.
        QCOMPARE(Text(window, "dtCarAlStartDate"), QStringLiteral("01/06/2010"));
    }

    // Travel End Date 28/02/2011, Home, 01052010 with the Start date 01/06/2010: the field goes
    // back to 28/02/2011, never to a date formed on the way (01/02/2011), and Calculate uses it.
    void refusedEndDateKeepsTheDateItHad_data()
    {
        QTest::addColumn<int>("leavingKey");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void refusedEndDateKeepsTheDateItHad()
    {
        QFETCH(int, leavingKey);
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        MessageRecorder recorder;
        Type(window, "dtCarAlStartDate", "01062010");
        auto* end = Child<DateField>(window, "dtCarAlEndDate");
        end->setFocus();
        // Home puts the cursor at the front, so the digits overwrite the date from the left. After
        // "01" the field reads 01/02/2011, which is a valid date within the bounds and could be
        // mistaken for the value to return to.
        QTest::keyClick(end, Qt::Key_Home);
        QTest::keyClicks(end, QStringLiteral("01052010"));
        QTest::keyClick(end, Qt::Key(leavingKey));
        // The text is already back before the message is waited for.
        QCOMPARE(end->text(), QStringLiteral("28/02/2011"));
        QTRY_COMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.lastText(), QStringLiteral("The date entered is not correct please enter a date between "
                                                     "01/06/2010 and 28/02/2011"));
        QCOMPARE(QApplication::focusWidget(), end);
        QCOMPARE(Text(window, "silgEdit12"), QStringLiteral("365"));  // Enter did not calculate
        // The restored date is accepted without a second message, and the period is worked from
        // it.
        QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(Text(window, "silgEdit12"), QStringLiteral("273"));
        QCOMPARE(recorder.messages.size(), 1);
    }

    void calculateRefusesAnEndBeforeTheStart()
    {
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        MessageRecorder recorder;
        // Set, not typed: typing cannot get past the fields' bounds.
        Child<DateField>(window, "dtCarAlStartDate")->setValue(40330);
        // 40330 is 01/06/2010, as the message shows, and 40300 is 30 days earlier.
        Child<DateField>(window, "dtCarAlEndDate")->setValue(40300);
        QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
        // There is no waiting here: Calculate itself makes this check and reports it during the
        // click, unlike a refusal on leaving a field.
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Incorrect Date"));
        QCOMPARE(recorder.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(recorder.lastText(), QStringLiteral("The date entered is not correct please enter a date between "
                                                     "01/06/2010 and 28/02/2011"));
        QCOMPARE(QApplication::focusWidget(), Child(window, "dtCarAlEndDate"));
        QCOMPARE(store.slot(1).Days, 365.0);  // nothing calculated
    }

    void enterOnAFocusedButtonPressesIt()
    {
        TravelStore store;
        store.slot(1).VehicleValue = 150000;  // a deemed case, so that Print has figures to print
        store.slot(1).BusinessKm = 10000;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        QSignalSpy printing(&window, &TravelAllowanceWindow::printRequested);
        auto* print = Child<QPushButton>(window, "cmdPrint");
        print->setFocus();
        // Return must act as a press of Print here, not as the calculate key it is in an input
        // field.
        QTest::keyClick(print, Qt::Key_Return);
        QCOMPARE(printing.size(), 1);
        auto* panel = Child(window, "Frame1");
        QVERIFY(panel->isVisible());
        // Tab stays on the print panel; Enter there presses its focused button.
        auto* cancel = Child<QPushButton>(window, "cmdCancel");
        // Four Tabs at most, so a panel that never reaches Cancel fails at the comparison below
        // instead of looping for ever. The focus must stay inside the panel at every step.
        for (int i = 0; i < 4 && QApplication::focusWidget() != cancel; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
        }
        QCOMPARE(QApplication::focusWidget(), cancel);
        QTest::keyClick(cancel, Qt::Key_Return);
        QVERIFY(!panel->isVisible());
    }

    void badDateWhileHiddenResetsTheDate()
    {
        TravelStore store;
        TravelAllowanceWindow window(store);
        // The window is never shown in this test, so no focus change can carry the refusal.
        MessageRecorder recorder;
        auto* start = Child<DateField>(window, "dtCarAlStartDate");
        start->setValue(40300);
        // The signal is sent by hand to stand for a refused date. The start date is first moved to
        // 40300, so its return to 40238, which is 01/03/2010, shows a reset and not just an
        // unchanged value.
        emit start->outOfRange(41000);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(start->value(), 40238);
        window.calculate();
        QCOMPARE(store.slot(1).Days, 365.0);
    }

    void closingCalculatesAndKeepsTheInputs()
    {
        // Declared first, so it is in place before the main window is created and goes away after
        // it.
        TempDataFolder data;
        // This class has no init() slot, so the shared store is reset here. The assignment has to
        // come before a window is opened on it.
        SharedValues<TravelStore>() = TravelStore{};
        MainWindow main;
        main.registerCalculator("frmCarAll1", [] { return new TravelAllowanceWindow(SharedValues<TravelStore>()); });
        QVERIFY(ShowActive(main));
        QWidget* window = main.openCalculator("frmCarAll1");
        QVERIFY(window);
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        // The window has a fixed size: no maximise button, and equal minimum and maximum sizes.
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(sub->minimumSize(), sub->maximumSize());

        TypeWorkedCase(*window);
        Type(*window, "Text1", "Company bakkie");
        // The result is cleared just before closing, so the claim found afterwards must have been
        // calculated by closing. The name typed last is still in its field, and OK has to take
        // that as well.
        SharedValues<TravelStore>().Result = TravelResult{};
        QTest::mouseClick(Child<QPushButton>(*window, "cmdOk"), Qt::LeftButton);
        // The window goes away through the event loop, so its absence is waited for.
        QTRY_VERIFY(!main.findCalculator("frmCarAll1"));
        QCOMPARE(SharedValues<TravelStore>().Result.DeductionClaim, 26576.33);

        window = main.openCalculator("frmCarAll1");
        QCOMPARE(Text(*window, "silgEdit1"), QStringLiteral("150000"));
        QCOMPARE(Text(*window, "silgEdit5"), QStringLiteral("10000"));
        QCOMPARE(Text(*window, "Text1"), QStringLiteral("Company bakkie"));
        // The reopened window shows the claim at once, without Calculate being pressed.
        QCOMPARE(Text(*window, "numDeductionClaim"), QStringLiteral("26576"));

        // A change to a box as well as to the fields, so the reset below has to restore a tick and
        // not only clear numbers.
        Child<QCheckBox>(*window, "Check2")->click();
        QCOMPARE(SharedValues<TravelStore>().IncludeMaintenance, std::int16_t(0));
        main.initialiseAll();
        // Resetting also closes the window, so it is opened again before anything is read.
        QTRY_VERIFY(!main.findCalculator("frmCarAll1"));
        window = main.openCalculator("frmCarAll1");
        QCOMPARE(Text(*window, "silgEdit1"), QStringLiteral("0"));
        QCOMPARE(Text(*window, "Text1"), QString());
        QVERIFY(Child<QCheckBox>(*window, "Check2")->isChecked());
        QCOMPARE(Text(*window, "numDeductionClaim"), QStringLiteral("0"));
    }
};

// Runs the slots under a QApplication. The include after it compiles the meta-object code for the
// class above, without which the test slots could not be found.
QTEST_MAIN(TravelAllowanceWindowTest)
#include "tst_travelallowancewindow.moc"
