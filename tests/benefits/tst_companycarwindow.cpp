// SPDX-License-Identifier: GPL-3.0-or-later
#include "benefits/BenefitValues.h"
#include "benefits/CompanyCarWindow.h"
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

// Tests the company car window as a user meets it, opened inside the main window and worked with
// keys and clicks. Desktop supplies that main window, and the calculator it opens works on the
// shared CompanyCarData, which the tests fill beforehand and read afterwards. Values pass from a
// field to the record when the field is left, and the taxable amounts follow on opening,
// Calculate, Print or Enter in the period field. Much of the code checks which actions store,
// which calculate and which let Escape bring back an earlier value.
const QString CarWindow = QStringLiteral("frmCompCar");

// The main window with the company car window registered, shown and active.
struct Desktop : CalculatorDesktop {
    // The factory binds each new window to the one shared record, so a reopened window finds the
    // values that the previous one left there.
    Desktop()
        : CalculatorDesktop(
            CarWindow, QStringLiteral("mnuCompCar"), [] { return new CompanyCarWindow(SharedValues<CompanyCarData>()); },
            QStringLiteral("frmCompHouse"), QStringLiteral("mnuCompHouse"))
    {
    }
};

}  // namespace

// The _data slots are not tests themselves: each supplies the rows for the slot of the same name
// without the suffix.
class CompanyCarWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row. The shared record would otherwise
    // carry values from one to the next. Tests that need other starting values set them before
    // they open the window, which reads the record at that point.
    void init() { SharedValues<CompanyCarData>() = CompanyCarData{}; }

    void controlsCarryTheirNamesAndCaptions()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Company Motor Vehicle"));
        // The ampersand marks the Alt shortcut. Both pairs use the same two words, so the marks
        // fall on different letters, E, m, l and y, which also stay clear of the O, C and P of the
        // buttons.
        QCOMPARE(Captions(*window, {"Check1", "Check2", "Check3", "Check4"}), (QStringList{"&Employer", "E&mployee", "Emp&loyer", "Emplo&yee"}));
        QCOMPARE(Captions(*window, {"cmdOk", "cmdCalculate", "cmdPrint"}), (QStringList{"&OK", "&Calculate", "&Print"}));
        // sidbEdit1(0) shows the taxable amount for the first car and sidbEdit1(1) the one for the
        // second. QVERIFY2 prints the name of a field that is not found.
        for (const char* name : {"silgEdit1", "silgEdit3", "sidbEdit1(0)", "sidbEdit1(1)"})
            QVERIFY2(Field(*window, name), name);
        QVERIFY(Field(*window, "sidbEdit1(0)")->isReadOnly());
        QCOMPARE(Field(*window, "silgEdit1")->maximum(), 9999999.0);
        // This limit does not stop 13 from being typed; periodOutsideItsRangeIsRefused covers what
        // happens then.
        QCOMPARE(Field(*window, "silgEdit3")->maximum(), 12.0);
        QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("Text1"))->isReadOnly());

        const QStringList labels = LabelTexts(*window);
        // The list lookup compares whole strings, so the padding spaces in these captions must
        // match exactly.
        for (const char* text : {"Car value                      R", "Fuel costs (Paid by)", "Maintenance (Paid by)", "Period of use",
                                 "months", "The taxable amount is    R", "and for the second car   R  "})
            QVERIFY2(labels.contains(QLatin1String(text)), text);

        QVERIFY(HasFixedBorder(*window));
    }

    void openingCalculatesFromTheRecord_data()
    {
        QTest::addColumn<double>("fuel");
        QTest::addColumn<double>("maintenance");
        QTest::addColumn<double>("months");
        // One character for each of Check1 to Check4, with x for ticked and - for not ticked. The
        // first pair is fuel and the second maintenance, the employer before the employee in both.
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("firstCar");
        QTest::addColumn<QString>("secondCar");
        // A car of 200 000 counts for 2.5% a month, 5 000, so 12 months give 60 000. The second
        // car counts for 4%, 8 000 a month, which gives 96 000.
        QTest::newRow("both by employer") << 1.0 << 1.0 << 12.0 << "x-x-"
                                          << "60000"
                                          << "96000";
        // Fuel paid by the employee takes off 0.22% a month: 440 for 12 months is 5 280, so 60 000
        // becomes 54 720 and 96 000 becomes 90 720.
        QTest::newRow("fuel by employee") << 2.0 << 1.0 << 12.0 << "-xx-"
                                          << "54720"
                                          << "90720";
        // Maintenance takes off a further 0.18% a month: 360 for 12 months is 4 320, which leaves
        // 50 400 and 86 400.
        QTest::newRow("both by employee") << 2.0 << 2.0 << 12.0 << "-x-x"
                                          << "50400"
                                          << "86400";
        // Zero months give zero amounts, and opening with such a period is accepted without a
        // correction.
        QTest::newRow("period 0") << 1.0 << 2.0 << 0.0 << "x--x"
                                  << "0"
                                  << "0";
    }
    void openingCalculatesFromTheRecord()
    {
        QFETCH(double, fuel);
        QFETCH(double, maintenance);
        QFETCH(double, months);
        QFETCH(QString, ticked);
        QFETCH(QString, firstCar);
        QFETCH(QString, secondCar);
        CompanyCarData& data = SharedValues<CompanyCarData>();
        data.CarValue = 200000;
        // The rows hold the payer as a number, 1 for the employer and 2 for the employee, and it
        // is cast back to the enum here.
        data.FuelPaidBy = static_cast<PaidBy>(fuel);
        data.MaintenancePaidBy = static_cast<PaidBy>(maintenance);
        data.MonthsOfUse = months;
        Desktop desktop;
        QWidget* window = desktop.open();
        QCOMPARE(Field(*window, "silgEdit1")->text(), QStringLiteral("200000"));
        QCOMPARE(Field(*window, "silgEdit3")->value(), months);
        QCOMPARE(Ticked(*window), ticked);
        QCOMPARE(Field(*window, "sidbEdit1(0)")->text(), firstCar);
        QCOMPARE(Field(*window, "sidbEdit1(1)")->text(), secondCar);
        // Opening writes its result to the record as well as to the field.
        QCOMPARE(data.TaxableFirstCar, firstCar.toDouble());
        // Setting the boxes while the window loads must not change who pays in the record.
        QCOMPARE(data.FuelPaidBy, static_cast<PaidBy>(fuel));
        QCOMPARE(data.MaintenancePaidBy, static_cast<PaidBy>(maintenance));
    }

    void pairsAlwaysKeepOneBoxTicked_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<double>("fuel");
        QTest::addColumn<double>("maintenance");
        // Starting from fuel by the employee, maintenance by the employer: "-xx-".
        QTest::newRow("unticking fuel employee ticks employer") << "Check2"
                                                                << "x-x-" << 1.0 << 1.0;
        QTest::newRow("ticking fuel employer unticks employee") << "Check1"
                                                                << "x-x-" << 1.0 << 1.0;
        QTest::newRow("unticking maintenance employer ticks employee") << "Check3"
                                                                       << "-x-x" << 2.0 << 2.0;
        QTest::newRow("ticking maintenance employee unticks employer") << "Check4"
                                                                       << "-x-x" << 2.0 << 2.0;
    }
    void pairsAlwaysKeepOneBoxTicked()
    {
        QFETCH(QString, box);
        QFETCH(QString, ticked);
        QFETCH(double, fuel);
        QFETCH(double, maintenance);
        // Maintenance is not set because the record starts with the employer paying it, which
        // gives the "-xx-" that the rows start from.
        CompanyCarData& data = SharedValues<CompanyCarData>();
        data.CarValue = 200000;
        data.FuelPaidBy = PaidByEmployee;
        data.MonthsOfUse = 12;
        Desktop desktop;
        QWidget* window = desktop.open();
        // A click on a ticked box would leave its pair empty, so the partner gets ticked; a click
        // on an empty box clears the partner. Both ways the record follows at once and the other
        // pair stays as it was.
        QTest::mouseClick(window->findChild<QCheckBox*>(box), Qt::LeftButton);
        QCOMPARE(Ticked(*window), ticked);
        QCOMPARE(data.FuelPaidBy, static_cast<PaidBy>(fuel));
        QCOMPARE(data.MaintenancePaidBy, static_cast<PaidBy>(maintenance));
        // Nothing is recalculated until asked.
        QCOMPARE(Field(*window, "sidbEdit1(0)")->text(), QStringLiteral("54720"));
        QCOMPARE(data.TaxableFirstCar, 54720.0);
    }

    void uncheckedFuelReductionStopsAtTheNextCalculation()
    {
        CompanyCarData& data = SharedValues<CompanyCarData>();
        data.CarValue = 200000;
        data.FuelPaidBy = PaidByEmployee;
        data.MonthsOfUse = 12;
        Desktop desktop;
        QWidget* window = desktop.open();
        // Check2 starts ticked, so this click hands fuel back to the employer. The reduction of 5
        // 280 then drops out of both amounts at the next calculation, 54 720 becoming 60 000 and
        // 90 720 becoming 96 000.
        QTest::mouseClick(Box(*window, "Check2"), Qt::LeftButton);
        QTest::mouseClick(Button(*window, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(Field(*window, "sidbEdit1(0)")->text(), QStringLiteral("60000"));
        QCOMPARE(Field(*window, "sidbEdit1(1)")->text(), QStringLiteral("96000"));
        QCOMPARE(data.TaxableSecondCar, 96000.0);
    }

    void typedValuesAreStoredWithoutCalculating()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("200000"));
        TypeInto(Field(*window, "silgEdit3"), QStringLiteral("12"));
        CompanyCarData& data = SharedValues<CompanyCarData>();
        QCOMPARE(data.MonthsOfUse, 0.0);  // taken when the field is left
        // Tab leaves the period field, which stores the 12. The taxable amount stays 0, since
        // leaving a field does not calculate.
        QTest::keyClick(Field(*window, "silgEdit3"), Qt::Key_Tab);
        QCOMPARE(data.CarValue, 200000.0);
        QCOMPARE(data.MonthsOfUse, 12.0);
        QCOMPARE(data.TaxableFirstCar, 0.0);
        QCOMPARE(Field(*window, "sidbEdit1(0)")->text(), QStringLiteral("0"));

        // Print calculates what is on screen before it shows its panel.
        QTest::mouseClick(Button(*window, "cmdPrint"), Qt::LeftButton);
        QCOMPARE(data.TaxableFirstCar, 60000.0);
        QCOMPARE(Field(*window, "sidbEdit1(0)")->text(), QStringLiteral("60000"));
    }

    void periodOutsideItsRangeIsRefused_data()
    {
        QTest::addColumn<int>("leavingKey");
        // Both keys leave the field by different routes, and both must run into the same range
        // check.
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void periodOutsideItsRangeIsRefused()
    {
        QFETCH(int, leavingKey);
        MessageRecorder recorder;
        // A valid period to fall back on. It differs from 1, so the check at the end can tell the
        // earlier period from the first digit of 13.
        SharedValues<CompanyCarData>().MonthsOfUse = 6;
        Desktop desktop;
        QWidget* window = desktop.open();
        NumberField* period = Field(*window, "silgEdit3");
        TypeInto(period, QStringLiteral("13"));
        QTest::keyClick(period, Qt::Key(leavingKey));
        QVERIFY(recorder.messages.isEmpty());  // not while the key is being handled
        // The message is shown from the event loop once the key event is over, so the test waits
        // for it. The focus returns in the same delayed way, and is waited for below.
        QTRY_COMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages.first().text, QStringLiteral("The period of use may only be between 1 and 12 months"));
        QCOMPARE(recorder.messages.first().title, QStringLiteral("Incorrect period of use!"));
        QCOMPARE(recorder.messages.first().icon, QMessageBox::Critical);
        // For Enter this also shows that the refusal keeps the focus from ending up on OK, where a
        // valid period would send it.
        QTRY_COMPARE(QApplication::focusWidget(), period);
        // Back to the period it had before, not the "1" typed on the way.
        QCOMPARE(period->text(), QStringLiteral("6"));
        QCOMPARE(SharedValues<CompanyCarData>().MonthsOfUse, 6.0);
    }

    void enterCalculatesAndMovesToOk()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("200000"));
        TypeInto(Field(*window, "silgEdit3"), QStringLiteral("12"));
        // One key press does three things: it stores the period, calculates both amounts and moves
        // the focus to OK.
        QTest::keyClick(Field(*window, "silgEdit3"), Qt::Key_Return);
        QCOMPARE(Field(*window, "sidbEdit1(0)")->text(), QStringLiteral("60000"));
        QCOMPARE(Field(*window, "sidbEdit1(1)")->text(), QStringLiteral("96000"));
        QCOMPARE(QApplication::focusWidget(), Button(*window, "cmdOk"));
        QVERIFY(desktop.main.findCalculator(CarWindow));  // Enter does not press OK

        // Enter forgot the field: Escape now restores nothing.
        QTest::keyClick(Button(*window, "cmdOk"), Qt::Key_Escape);
        // Had the field still been remembered, Escape would have put back the 0 that it held when
        // the window opened.
        QCOMPARE(Field(*window, "silgEdit3")->value(), 12.0);
    }

    void escapeRestoresTheFieldBeingTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("held");
        QTest::newRow("car value") << "silgEdit1"
                                   << "250000" << 100000.0;
        QTest::newRow("period") << "silgEdit3"
                                << "9" << 6.0;
    }
    void escapeRestoresTheFieldBeingTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        // The value in the record before typing. It has to stay below a million, because
        // QString::number writes a double with six significant digits by default: 100000 comes out
        // in full, but 1000000 would become 1e+06 and not match the field.
        QFETCH(double, held);
        CompanyCarData& data = SharedValues<CompanyCarData>();
        data.CarValue = 100000;
        data.MonthsOfUse = 6;
        Desktop desktop;
        QWidget* window = desktop.open();
        auto* entry = window->findChild<NumberField*>(field);
        TypeInto(entry, typed);
        QCOMPARE(entry->text(), typed);
        // The text and the value of a field are separate: the text already reads 250000 while the
        // value stays at 100000 until the field is left.
        QCOMPARE(entry->value(), held);  // nothing taken while typing
        QTest::keyClick(entry, Qt::Key_Escape);
        QCOMPARE(entry->value(), held);
        QCOMPARE(entry->text(), QString::number(held));
        QCOMPARE(QApplication::focusWidget(), entry);
        QCOMPARE(data.CarValue, 100000.0);
        QCOMPARE(data.MonthsOfUse, 6.0);
    }

    void escapeDoesNothingAfterACheckBoxOrButton_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("check box") << "Check2";
        QTest::newRow("Calculate") << "cmdCalculate";
    }
    void escapeDoesNothingAfterACheckBoxOrButton()
    {
        QFETCH(QString, control);
        SharedValues<CompanyCarData>().CarValue = 100000;
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("250000"));
        // Looked up as a plain QWidget because the rows name a check box in one case and a button
        // in the other.
        auto* other = window->findChild<QWidget*>(control);
        QTest::mouseClick(other, Qt::LeftButton);
        // The click took the 250 000 and ended the entry, so Escape has no earlier value to return
        // to and the field and the record both keep the new one.
        QTest::keyClick(other, Qt::Key_Escape);
        QCOMPARE(Field(*window, "silgEdit1")->value(), 250000.0);
        QCOMPARE(SharedValues<CompanyCarData>().CarValue, 250000.0);
    }

    // Print is the one button that leaves the field for Escape to restore.
    void escapeStillRestoresAfterPrint()
    {
        SharedValues<CompanyCarData>().CarValue = 100000;
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("250000"));
        QTest::mouseClick(Button(*window, "cmdPrint"), Qt::LeftButton);
        // Going to Print stored the 250 000, yet the earlier 100 000 is still remembered. Escape
        // puts it back in both the field and the record, and returns the focus to the field.
        QTest::keyClick(Button(*window, "cmdPrint"), Qt::Key_Escape);
        QCOMPARE(Field(*window, "silgEdit1")->value(), 100000.0);
        QCOMPARE(SharedValues<CompanyCarData>().CarValue, 100000.0);
        QCOMPARE(QApplication::focusWidget(), Field(*window, "silgEdit1"));
    }

    void okClosesWithoutCalculating()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("200000"));
        TypeInto(Field(*window, "silgEdit3"), QStringLiteral("12"));
        // Closing keeps the typed car value but leaves the taxable amount at 0, so a calculation
        // happens only when the window is next opened.
        QVERIFY(desktop.closeWithOk(window));
        QCOMPARE(SharedValues<CompanyCarData>().CarValue, 200000.0);
        QCOMPARE(SharedValues<CompanyCarData>().TaxableFirstCar, 0.0);
    }

    void valuesSurviveCloseAndReopen()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("200000"));
        TypeInto(Field(*window, "silgEdit3"), QStringLiteral("12"));
        QTest::mouseClick(Box(*window, "Check2"), Qt::LeftButton);
        QTest::mouseClick(Box(*window, "Check4"), Qt::LeftButton);
        QVERIFY(desktop.closeWithOk(window));

        // The closed window is gone, so the pointer is replaced. The new window fills itself from
        // the record and calculates, which is why 50 400 and 86 400 appear although Calculate was
        // not pressed.
        window = desktop.open();
        QCOMPARE(Field(*window, "silgEdit1")->text(), QStringLiteral("200000"));
        QCOMPARE(Field(*window, "silgEdit3")->text(), QStringLiteral("12"));
        QCOMPARE(Ticked(*window), QStringLiteral("-x-x"));
        QCOMPARE(Field(*window, "sidbEdit1(0)")->text(), QStringLiteral("50400"));
        QCOMPARE(Field(*window, "sidbEdit1(1)")->text(), QStringLiteral("86400"));
    }

    void initialiseAllOpensWithTheEmployerPayingBoth()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        TypeInto(Field(*window, "silgEdit1"), QStringLiteral("200000"));
        TypeInto(Field(*window, "silgEdit3"), QStringLiteral("12"));
        QTest::mouseClick(Box(*window, "Check2"), Qt::LeftButton);
        QTest::mouseClick(Box(*window, "Check4"), Qt::LeftButton);
        // Gives the record amounts other than zero, so that the zeros further down show a real
        // reset.
        QTest::mouseClick(Button(*window, "cmdCalculate"), Qt::LeftButton);

        QVERIFY(desktop.initialiseAll());
        window = desktop.open();
        // The cleared record names the employer for both costs, so the boxes return to that
        // pattern and not to four empty ones.
        QCOMPARE(Ticked(*window), QStringLiteral("x-x-"));
        QCOMPARE(Field(*window, "silgEdit1")->text(), QStringLiteral("0"));
        QCOMPARE(Field(*window, "silgEdit3")->text(), QStringLiteral("0"));
        QCOMPARE(Field(*window, "sidbEdit1(0)")->text(), QStringLiteral("0"));
        QCOMPARE(Field(*window, "sidbEdit1(1)")->text(), QStringLiteral("0"));
    }

    void activatingPutsTheFocusOnTheCarValue()
    {
        Desktop desktop;
        QWidget* window = desktop.open();
        QCOMPARE(QApplication::focusWidget(), Field(*window, "silgEdit1"));
        // Moves the focus off the car value first. If the window merely returned to its last
        // focused field, the period would have it at the end and the final check would fail.
        Field(*window, "silgEdit3")->setFocus();
        desktop.openStandIn();
        QVERIFY(!window->isAncestorOf(QApplication::focusWidget()));
        desktop.open();
        QCOMPARE(QApplication::focusWidget(), Field(*window, "silgEdit1"));
    }
};

// Generates main() for the class above, with the application object that must exist before any
// widget is created.
QTEST_MAIN(CompanyCarWindowTest)
#include "tst_companycarwindow.moc"
