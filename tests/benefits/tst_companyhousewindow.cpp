// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/BenefitValues.h"
#include "benefits/CompanyHouseWindow.h"
#include "shell/AboutBox.h"
#include "shell/MainWindow.h"
#include "support/CalculatorDesktop.h"
#include "widgets/NumberField.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the company house window through a test desktop and checks the controls on screen, the
// shared CompanyHouseData record and the taxable amount against one another. Each test starts from
// a reset record, builds a Desktop, opens the window and then types, clicks or reopens. A typed
// value reaches the record when the focus leaves its field, a box choice at once, and the amount
// is worked out on opening and on Calculate. Tests that need given inputs at opening therefore
// fill the record before calling open().
const QString HouseWindow = QStringLiteral("frmCompHouse");

// The main window with the company house window registered, shown and active.
struct Desktop : CalculatorDesktop {
    // Every window the lambda makes is bound to the same shared record. A reopened window thus
    // finds what the last one left, and a test can fill or read the record from outside.
    Desktop()
        : CalculatorDesktop(
            HouseWindow, QStringLiteral("mnuCompHouse"), [] { return new CompanyHouseWindow(SharedValues<CompanyHouseData>()); },
            QStringLiteral("frmCompCar"), QStringLiteral("mnuCompCar"))
    {
    }
};

}  // namespace

class CompanyHouseWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot before each test function and again before each data row, so ahead of
    // any Desktop. The shared record outlives the windows, and without the reset one row's salary
    // and rent would leak into the next.
    void init() { SharedValues<CompanyHouseData>() = CompanyHouseData{}; }

    void controlsCarryTheirNamesAndCaptions()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Company House"));
        QCOMPARE(Captions(*window, {"Check1", "Check2", "Check3", "Check4"}), (QStringList{"&Unfurnished", "&Furnished", "&Self", "E&mployer"}));
        QCOMPARE(Captions(*window, {"cmdOk", "cmdCalculate", "cmdPrint"}), (QStringList{"&OK", "&Calculate", "&Print"}));
        const QList<std::pair<const char*, double>> limits{{"silgEdit1", 999999}, {"silgEdit2", 99}, {"silgEdit3", 999999}, {"silgEdit4", 12}};
        for (const auto& [name, maximum] : limits) {
            // The pointer is tested before it is used, so a missing field ends the test with its
            // name instead of crashing on the next line.
            QVERIFY2(Field(*window, name), name);
            QCOMPARE(Field(*window, name)->maximum(), maximum);
            // The minimum is 0 for the months too, although their refusal message asks for 1 to
            // 12: a fresh record holds 0 and the field has to show it.
            QCOMPARE(Field(*window, name)->minimum(), 0.0);
        }
        QVERIFY(Field(*window, "sidbEdit1")->isReadOnly());

        // The labels are matched as whole strings, so the runs of blanks inside and after a
        // caption count.
        const QStringList labels = LabelTexts(*window);
        for (const char* text : {"Salary                           R", "p.a.", "Accommodation", "Fuel/Power paid for by ...", "Number of rooms",
                                 "Rent paid (if any)           R", "Period occupied            ", "months.", "The taxable amount is    R"})
            QVERIFY2(labels.contains(QLatin1String(text)), text);

        QVERIFY(HasFixedBorder(*window));
    }

    // Each row gives the record's contents before opening and what must come out. The enum values
    // travel as doubles and are cast back in the test. The ticked column has one character for
    // each of Check1 to Check4, x for ticked and - for clear, so "x-x-" is unfurnished with power
    // paid by self.
    void openingCalculatesFromTheRecord_data()
    {
        QTest::addColumn<double>("accommodation");
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("rooms");
        QTest::addColumn<double>("rent");
        QTest::addColumn<double>("months");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::newRow("unfurnished, self, 3 rooms") << 1.0 << 1.0 << 3.0 << 0.0 << 12.0 << "x-x-"
                                                    << "12000" << 12000.0;
        QTest::newRow("furnished, self, 4 rooms") << 2.0 << 1.0 << 4.0 << 0.0 << 12.0 << "-xx-"
                                                  << "13600" << 13600.0;
        QTest::newRow("furnished, employer, 3 rooms") << 2.0 << 2.0 << 3.0 << 0.0 << 12.0 << "-x-x"
                                                      << "14400" << 14400.0;
        // A full year of these inputs gives 12000, so six months give 6000, and the rent of 5000
        // leaves 1000.
        QTest::newRow("six months with rent") << 1.0 << 1.0 << 3.0 << 5000.0 << 6.0 << "x-x-"
                                              << "1000" << 1000.0;
        // 12000 less 15000 is -3000. The record keeps the negative amount while the field shows 0,
        // hence separate columns for shown and stored.
        QTest::newRow("rent above the benefit shows 0") << 1.0 << 1.0 << 3.0 << 15000.0 << 12.0 << "x-x-"
                                                        << "0" << -3000.0;
    }
    void openingCalculatesFromTheRecord()
    {
        QFETCH(double, accommodation);
        QFETCH(double, power);
        QFETCH(double, rooms);
        QFETCH(double, rent);
        QFETCH(double, months);
        QFETCH(QString, ticked);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        // A reference to the shared record, filled before open() because opening reads it and
        // calculates. The comparisons at the end see what the window wrote there.
        CompanyHouseData& data = SharedValues<CompanyHouseData>();
        data.Salary = 100000;
        data.Accommodation = static_cast<Furnishing>(accommodation);
        data.PowerPaidBy = static_cast<PowerPayer>(power);
        data.Rooms = rooms;
        data.RentPaid = rent;
        data.MonthsOccupied = months;
        Desktop desktop;
        QWidget* window = desktop.open();
        QCOMPARE(Field(*window, "silgEdit1")->text(), QStringLiteral("100000"));
        QCOMPARE(Field(*window, "silgEdit2")->value(), rooms);
        QCOMPARE(Field(*window, "silgEdit3")->value(), rent);
        QCOMPARE(Field(*window, "silgEdit4")->value(), months);
        QCOMPARE(Ticked(*window), ticked);
        QCOMPARE(Field(*window, "sidbEdit1")->text(), shown);
        QCOMPARE(data.TaxableAmount, stored);
        // Setting the boxes from the record while opening must not write a different choice back
        // to it.
        QCOMPARE(data.Accommodation, static_cast<Furnishing>(accommodation));
        QCOMPARE(data.PowerPaidBy, static_cast<PowerPayer>(power));
    }

    // Each of the four boxes is clicked from the same start. Unticking the ticked box of a pair
    // and ticking its partner must end in the same state, so the rows come in twos with equal
    // results.
    void pairsAlwaysKeepOneBoxTicked_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<double>("accommodation");
        QTest::addColumn<double>("power");
        // Starting unfurnished, power by self: "x-x-".
        QTest::newRow("unticking unfurnished ticks furnished") << "Check1"
                                                               << "-xx-" << 2.0 << 1.0;
        QTest::newRow("ticking furnished unticks unfurnished") << "Check2"
                                                               << "-xx-" << 2.0 << 1.0;
        QTest::newRow("unticking self ticks employer") << "Check3"
                                                       << "x--x" << 1.0 << 2.0;
        QTest::newRow("ticking employer unticks self") << "Check4"
                                                       << "x--x" << 1.0 << 2.0;
    }
    void pairsAlwaysKeepOneBoxTicked()
    {
        QFETCH(QString, box);
        QFETCH(QString, ticked);
        QFETCH(double, accommodation);
        QFETCH(double, power);
        CompanyHouseData& data = SharedValues<CompanyHouseData>();
        data.Salary = 100000;
        data.Rooms = 3;
        data.MonthsOccupied = 12;
        Desktop desktop;
        QWidget* window = desktop.open();
        auto* clicked = window->findChild<QCheckBox*>(box);
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(Ticked(*window), ticked);
        QCOMPARE(data.Accommodation, static_cast<Furnishing>(accommodation));
        QCOMPARE(data.PowerPaidBy, static_cast<PowerPayer>(power));
        // Calculate was not pressed, and the field still reads the 12000 from opening.
        QCOMPARE(Field(*window, "sidbEdit1")->text(), QStringLiteral("12000"));

        // Clicking again swaps back.
        QTest::mouseClick(clicked, Qt::LeftButton);
        // The same box is clicked, now in its opposite state, so every row covers both directions
        // of its pair.
        QCOMPARE(Ticked(*window), QStringLiteral("x-x-"));
        QCOMPARE(data.Accommodation, Unfurnished);
        QCOMPARE(data.PowerPaidBy, PowerPaidBySelf);
    }

    void calculateUsesWhatWasTyped()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("100000"));
        TypeInto(Field(*window, "silgEdit2"), QStringLiteral("3"));
        TypeInto(Field(*window, "silgEdit3"), QStringLiteral("5000"));
        TypeInto(Field(*window, "silgEdit4"), QStringLiteral("6"));
        CompanyHouseData& data = SharedValues<CompanyHouseData>();
        QCOMPARE(data.MonthsOccupied, 0.0);  // taken when the field is left
        // The months were typed last and their field still has the focus. Tab leaves it, which
        // puts the 6 in the record without calculating.
        QTest::keyClick(Field(*window, "silgEdit4"), Qt::Key_Tab);
        QCOMPARE(data.Salary, 100000.0);
        QCOMPARE(data.Rooms, 3.0);
        QCOMPARE(data.RentPaid, 5000.0);
        QCOMPARE(data.MonthsOccupied, 6.0);
        QCOMPARE(Field(*window, "sidbEdit1")->text(), QStringLiteral("0"));  // not yet calculated

        QTest::mouseClick(Button(*window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(Field(*window, "sidbEdit1")->text(), QStringLiteral("1000"));
        QCOMPARE(data.TaxableAmount, 1000.0);
        // The rate is stored as a fraction. The result of 1000 plus 5000 rent is 6000 for six
        // months, or 12000 a year, which is 0.15 of 80000 and not of the whole salary of 100000.
        QCOMPARE(data.RateFactor, 0.15);

        TypeInto(Field(*window, "silgEdit3"), QStringLiteral("15000"));
        // There is no Tab this time, so the click itself has to bring the typed rent into the
        // calculation: 6000 less 15000 is -9000, shown as 0.
        QTest::mouseClick(Button(*window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(Field(*window, "sidbEdit1")->text(), QStringLiteral("0"));
        QCOMPARE(data.TaxableAmount, -9000.0);
    }

    void periodOutsideItsRangeIsRefused()
    {
        // Created before the desktop, so it is in place for any message and is destroyed after the
        // windows.
        MessageRecorder recorder;
        Desktop desktop;
        QWidget* window = desktop.open();
        NumberField* period = Field(*window, "silgEdit4");
        // Remembered before typing, since the field must return to this text and the record must
        // agree with it.
        const QString before = period->text();
        TypeInto(period, QStringLiteral("24"));
        QTest::keyClick(period, Qt::Key_Tab);
        QVERIFY(recorder.messages.isEmpty());  // not while the focus is moving
        // The message is shown from the event loop after the focus change, so the test has to wait
        // for it.
        QTRY_COMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().text, QStringLiteral("The period of use may only be between 1 and 12 months"));
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Incorrect period of use!"));
        QCOMPARE(recorder.messages.first().icon, QMessageBox::Critical);
        QTRY_COMPARE(QApplication::focusWidget(), period);
        // Back to the period it had before, not the "2" typed on the way.
        QCOMPARE(period->text(), before);
        QCOMPARE(SharedValues<CompanyHouseData>().MonthsOccupied, before.toDouble());
    }

    void okClosesWithoutCalculating()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("100000"));
        TypeInto(Field(*window, "silgEdit4"), QStringLiteral("12"));
        QVERIFY(desktop.closeWithOk(window));
        QCOMPARE(SharedValues<CompanyHouseData>().Salary, 100000.0);
        // Closing has taken the salary but left the amount at the 0 of the empty record.
        QCOMPARE(SharedValues<CompanyHouseData>().TaxableAmount, 0.0);
    }

    void valuesSurviveCloseAndReopen()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("100000"));
        TypeInto(Field(*window, "silgEdit2"), QStringLiteral("4"));
        TypeInto(Field(*window, "silgEdit3"), QStringLiteral("600"));
        TypeInto(Field(*window, "silgEdit4"), QStringLiteral("12"));
        QTest::mouseClick(Box(*window, "Check2"), Qt::LeftButton);
        QVERIFY(desktop.closeWithOk(window));

        window = desktop.open();
        QCOMPARE(Field(*window, "silgEdit1")->text(), QStringLiteral("100000"));
        QCOMPARE(Field(*window, "silgEdit2")->text(), QStringLiteral("4"));
        QCOMPARE(Field(*window, "silgEdit3")->text(), QStringLiteral("600"));
        QCOMPARE(Field(*window, "silgEdit4")->text(), QStringLiteral("12"));
        QCOMPARE(Ticked(*window), QStringLiteral("-xx-"));
        // Calculate was never pressed, so this figure comes from reopening: 13600 for four
        // furnished rooms with power by self, less the rent of 600.
        QCOMPARE(Field(*window, "sidbEdit1")->text(), QStringLiteral("13000"));
    }

    void initialiseAllOpensUnfurnishedWithPowerBySelf()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("100000"));
        TypeInto(Field(*window, "silgEdit2"), QStringLiteral("4"));
        TypeInto(Field(*window, "silgEdit4"), QStringLiteral("12"));
        QTest::mouseClick(Box(*window, "Check2"), Qt::LeftButton);
        QTest::mouseClick(Box(*window, "Check4"), Qt::LeftButton);
        QTest::mouseClick(Button(*window, "cmdCalculate"), Qt::LeftButton);

        // All inputs and both pairs were moved off their defaults and a result was calculated
        // first, except the rent, so the reset has something to undo. The window is then opened
        // anew and the old pointer is not used again.
        QVERIFY(desktop.initialiseAll());
        window = desktop.open();
        QCOMPARE(Ticked(*window), QStringLiteral("x-x-"));
        for (const char* name : {"silgEdit1", "silgEdit2", "silgEdit3", "silgEdit4", "sidbEdit1"})
            QCOMPARE(Field(*window, name)->text(), QStringLiteral("0"));
    }

    void activatingPutsTheFocusOnTheSalary()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        QCOMPARE(QApplication::focusWidget(), Field(*window, "silgEdit1"));
        // The focus is moved off the salary first. Otherwise a window that merely kept its old
        // focus would pass as well.
        Field(*window, "silgEdit3")->setFocus();
        desktop.openStandIn();
        QVERIFY(!window->isAncestorOf(QApplication::focusWidget()));
        desktop.open();
        QCOMPARE(QApplication::focusWidget(), Field(*window, "silgEdit1"));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The moc
// output is included below the class because a Q_OBJECT class declared in a .cpp file needs its
// full definition there.
QTEST_MAIN(CompanyHouseWindowTest)
#include "tst_companyhousewindow.moc"
