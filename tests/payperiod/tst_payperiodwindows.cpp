// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainWindow.h"
#include "payperiod/MakePayPeriodWindow.h"
#include "support/SetupPanelChecks.h"
#include "support/TestSupport.h"
#include "stores/ProgramPaths.h"
#include "stores/SettingsStore.h"
#include "widgets/DateField.h"
#include "widgets/EntryFields.h"
#include "widgets/Messages.h"
#include "widgets/StoredRates.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// Works for number, date and result fields alike, since all of them are found as QLineEdit. It
// returns the text on screen, so a test that also needs the number behind it reads values()
// separately.
QString Shown(const QWidget& window, const QString& name)
{
    return Child<QLineEdit>(window, name)->text();
}

// Gives an empty string when nothing has the focus, so a comparison with an expected name fails
// with a readable mismatch instead of dereferencing null.
QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}
}  // namespace

// Drives the annual, monthly, weekly and daily tax windows as a user would: typing into named
// fields, moving the focus, pressing buttons, then reading back the result fields, the recorded
// message boxes and the settings store. Field names are looked up as strings, so renaming a widget
// breaks these tests at run time, not at compile time. A MessageRecorder is created before the
// window under test wherever messages matter, so that a message raised while the window is being
// built is counted too. The expected amounts hang together across tests, for instance 11340.00 a
// year and 945.00 a month.
class PayPeriodWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row, so a row that
    // rewrites or damages the settings store cannot influence the next one.
    void init() { folder_ = std::make_unique<TempDataFolder>(); }
    // Runs after the test function has returned, when the windows it held as locals are already
    // destroyed, so the folder goes away last.
    void cleanup() { folder_.reset(); }

    // The result field differs per window, and the same name can change its role: sidbEdit1 is the
    // weekly result but the daily salary, while sidbEdit2 is the weekly salary and the daily
    // result. The annual window has three numAns fields and none of the contribution fields the
    // others share.
    void openingShowsDefaultsAndZeroResults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("defaults");  // field=text
        const QStringList contributions{"numMAns1", "numMAns2", "numMAns3"};
        QTest::newRow("annual") << "frmAnnual"
                                << "Annual" << QStringList{"numAns(0)", "numAns(1)", "numAns(2)"}
                                << QStringList{"dtStartDate=01/03/2010", "dtEndDate=28/02/2011", "silgEdit2=0"};
        QTest::newRow("monthly") << "frmMonthly"
                                 << "Monthly" << QStringList{"numMAns"} + contributions
                                 << QStringList{"dtMStartDate=01/03/2010", "dtMEndDate=31/03/2010", "numMTAAns=0"};
        QTest::newRow("weekly") << "frmWeekly"
                                << "Weekly" << QStringList{"sidbEdit1"} + contributions
                                << QStringList{"silgEdit21=7", "silgEdit22=7", "sidbEdit2=0.00"};
        QTest::newRow("daily") << "frmDaily"
                               << "Daily" << QStringList{"sidbEdit2"} + contributions << QStringList{"sidbEdit1=0.00", "silgEdit23=0"};
    }
    // Checks a window as built, without showing it: defaults, titles, fixed size and button
    // captions. The annual window then leaves early because it has no Setup panel; the other three
    // must also show the starting rates.
    void openingShowsDefaultsAndZeroResults()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, results);
        QFETCH(QStringList, defaults);
        // Created before the window so that a complaint about unreadable rates during construction
        // would be recorded and fail the check further down.
        MessageRecorder recorder;
        const auto window = MakePayPeriodWindow(name);
        QCOMPARE(window->objectName(), name);
        // QTEST compares directly with the data column, which is why caption is not fetched with
        // the others.
        QTEST(window->windowTitle(), "caption");
        for (const QString& result : results)
            QCOMPARE(Shown(*window, result), QStringLiteral("0.00"));
        // Splits "field=text" at the equals sign: "silgEdit21=7" checks that silgEdit21 shows 7.
        // Field names in the table must therefore not contain an equals sign.
        for (const QString& pair : defaults)
            QCOMPARE(Shown(*window, pair.section(u'=', 0, 0)), pair.section(u'=', 1));
        QVERIFY(recorder.messages.isEmpty());

        // Fixed before it is shown, so the frame that holds it can take its size.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // Equal minimum and maximum sizes alone would also hold for two empty sizes, so a real
        // size is asked for as well.
        QVERIFY(!window->minimumSize().isEmpty());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        auto* calculate = window->findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
        QCOMPARE(calculate->text(), QStringLiteral("&Calculate"));
        QVERIFY(calculate->isDefault());
        QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("cmdOk"))->text(), QStringLiteral("&OK"));
        QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->text(), QStringLiteral("&Print"));

        auto* setup = window->findChild<QWidget*>(QStringLiteral("Frame3"));
        auto* settings = window->findChild<QPushButton*>(QStringLiteral("cmdSettings"));
        // Only the annual window works without contribution rates, so it must have neither the
        // panel nor the button that opens it.
        if (name == QLatin1String("frmAnnual")) {
            QVERIFY(!setup);
            QVERIFY(!settings);
            return;
        }
        QVERIFY(setup && !setup->isVisible());
        QCOMPARE(settings->text(), QStringLiteral("&Settings"));
        QCOMPARE(Shown(*window, "numEmpEUIF"), QStringLiteral("1.000"));
        QCOMPARE(Shown(*window, "numEmpRUIF"), QStringLiteral("1.000"));
        QCOMPARE(Shown(*window, "numUIFLimit"), QStringLiteral("12478"));
        QCOMPARE(Shown(*window, "numSkillPercent"), QStringLiteral("1.000"));
    }

    // Covers three calculations in one window: a full year under 65, the same year at 70 with
    // medical aid, and a part year. In each case the third result is the sum of the first two.
    void annualCalculatesOnEnter()
    {
        AnnualWindow window;
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit2", "120000");
        Type(window, "silgEdit5", "5000");
        // Enter in a field starts the calculation through the default button. The first two
        // results add up to the third: 540.00 + 10800.00 = 11340.00.
        QTest::keyClick(Child<QLineEdit>(window, "silgEdit2"), Qt::Key_Return);
        QCOMPARE(Shown(window, "numAns(0)"), QStringLiteral("540.00"));
        QCOMPARE(Shown(window, "numAns(1)"), QStringLiteral("10800.00"));
        QCOMPARE(Shown(window, "numAns(2)"), QStringLiteral("11340.00"));
        // Under 65 the medical aid is not deducted, but the amount typed is kept: from 65 it counts.
        QCOMPARE(window.values().In.Medical, 5000.0);
        QCOMPARE(Shown(window, "silgEdit5"), QStringLiteral("5000"));
        // Only the age changes here. The 5000 typed earlier must still be in effect, so this fails
        // if the under-65 calculation had wiped the medical amount.
        Type(window, "silgEdit1", "70");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "numAns(0)"), QStringLiteral("0.00"));
        QCOMPARE(Shown(window, "numAns(1)"), QStringLiteral("4765.00"));
        QCOMPARE(Shown(window, "numAns(2)"), QStringLiteral("4765.00"));
        // Back under 65, so the medical amount still in its field does not disturb the part-year
        // figure that follows.
        Type(window, "silgEdit1", "40");

        // 1 March to 31 August is 184 of the year's 365 days. The 60 000 is scaled to a year, 60
        // 000 × 365 / 184 = about 119 022, and the yearly tax of about 11 163.91 is scaled back by
        // 184 / 365 to 5627.84.
        Type(window, "dtEndDate", "31082010");
        Type(window, "silgEdit2", "60000");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "numAns(2)"), QStringLiteral("5627.84"));
    }

    // Each date limits the other: Start may not pass End and End may not precede Start. A refused
    // date is replaced by the last accepted one, in the field and in values(), and the focus goes
    // back to that field.
    void annualDateBoundsFollowEachOther()
    {
        MessageRecorder recorder;
        QString focusDuringMessage;
        AnnualWindow window;
        QVERIFY(ShowActive(window));
        // End has to be brought forward first. With End still at 28/02/2011, the 1 July start
        // typed next would be accepted.
        Type(window, "dtEndDate", "30062010");
        Type(window, "dtStartDate", "01072010");
        // Leaving the field is what triggers the check. The message arrives later, through the
        // event loop, so the count has to be waited for.
        Child<QLineEdit>(window, "silgEdit2")->setFocus();
        QTRY_COMPARE(recorder.messages.size(), 1);  // once the focus has moved
        QCOMPARE(recorder.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(recorder.messages[0].title, QStringLiteral("Incorrect Date"));
        // The start of 01/07/2010 is refused for lying after the end of 30/06/2010, yet the text
        // names the whole tax year as the range.
        QCOMPARE(recorder.messages[0].text, QStringLiteral("The date entered is not correct please enter a date between "
                                                           "01/03/2010 and 28/02/2011"));
        QCOMPARE(FocusName(), QStringLiteral("dtStartDate"));
        QCOMPARE(Shown(window, "dtStartDate"), QStringLiteral("01/03/2010"));
        // Dates are kept as day numbers: 40238 is 1 March 2010, so 31 March 2010 is 40268.
        QCOMPARE(window.values().StartDate, 40238);

        Type(window, "dtStartDate", "01062010");
        // One day before the new start of 01/06/2010. For the end date the message does name the
        // current start as its lower limit, unlike the message for the start date above.
        Type(window, "dtEndDate", "31052010");
        Child<QLineEdit>(window, "silgEdit2")->setFocus();
        QTRY_COMPARE(recorder.messages.size(), 2);
        QCOMPARE(recorder.messages[1].text, QStringLiteral("The date entered is not correct please enter a date between "
                                                           "01/06/2010 and 28/02/2011"));
        QCOMPARE(FocusName(), QStringLiteral("dtEndDate"));
        QCOMPARE(Shown(window, "dtEndDate"), QStringLiteral("30/06/2010"));
    }

    // Follows a half month from typed values to tax, taxable travel and contribution, then checks
    // how the medical field behaves on either side of 65 and that a period of a single day is
    // accepted.
    void monthlyCalculatesTheDaysOfOneMonth()
    {
        MessageRecorder recorder;
        MonthlyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit10", "5000");
        Type(window, "silgEdit15", "700");
        Type(window, "silgEdit13", "2000");
        // Start is moved to April while End is still 31 March, and no message may follow: in this
        // window Start is not held back by End when the field is left. That differs from the
        // annual window.
        Type(window, "dtMStartDate", "01042010");
        Type(window, "dtMEndDate", "15042010");
        Click(window, "cmdCalculate");
        // Travel 2 000 taxes 1 600: 6 600 for half of April is 13 200 for the month, 158 400 a year.
        QCOMPARE(Shown(window, "numMAns"), QStringLiteral("814.17"));
        QCOMPARE(Shown(window, "numMTAAns"), QStringLiteral("1600"));
        // One percent of the 6 600 counted for the period, not of the 13 200 it stands for over a
        // full month.
        QCOMPARE(Shown(window, "numMAns1"), QStringLiteral("66.00"));
        // Under 65 the medical aid is not deducted: after Calculate the field shows the 0 the tax
        // was worked on, and the working names the 700 typed.
        QCOMPARE(Shown(window, "silgEdit15"), QStringLiteral("0"));
        QCOMPARE(window.values().In.Medical, 0.0);
        // The working is the step-by-step account kept by the window. The step is searched for by
        // its English text, so a change of that wording breaks this test even when the amounts are
        // right.
        const auto& steps = window.working().steps();
        const auto setAside = std::find_if(steps.begin(), steps.end(),
                                           [](const WorkingStep& step) { return step.what.english == "Medical aid contributions R 700"; });
        QVERIFY(setAside != steps.end());
        // The step is plain text with an amount of zero, so it explains what was left out without
        // adding to the sum.
        QVERIFY(setAside->prose);
        QCOMPARE(setAside->amount, 0.0);
        // From 65 it counts and stays as typed.
        Type(window, "silgEdit9", "70");
        // Has to be typed again because the calculation under 65 put 0 in the field.
        Type(window, "silgEdit15", "700");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "silgEdit15"), QStringLiteral("700"));
        QCOMPARE(window.values().In.Medical, 700.0);
        Type(window, "silgEdit9", "40");

        // Start now equals End, which both the field check and Calculate must accept as a valid
        // period.
        Type(window, "dtMStartDate", "15042010");
        Click(window, "cmdCalculate");  // a one-day period
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(window.values().StartDate, window.values().EndDate);
        // The exact tax is not spelled out here; the point is that the field shows the calculated
        // value with two decimals.
        QCOMPARE(Shown(window, "numMAns"), QString::number(window.values().Tax, 'f', 2));
    }

    // A travel allowance of eight digits gives a taxable part far above what a 16-bit integer can
    // hold. 99999999 × 0.8 is 79999999.2: the field shows the whole number, while values() must
    // keep the fraction.
    void monthlyTravelPortionBeyondSixteenBits()
    {
        MonthlyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit13", "99999999");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "numMTAAns"), QStringLiteral("79999999"));
        QCOMPARE(window.values().TaxableTravel, 99999999 * 0.8);
    }

    // Both rows hold dates that are valid by themselves, so they pass the checks made on leaving
    // the fields and are refused only when the pair is judged by Calculate or Print.
    void monthlyDateRules_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::newRow("start day after end day") << "16042010"
                                                 << "15042010"
                                                 << "The Start date entered must be before the End date"
                                                 << "dtMStartDate";
        QTest::newRow("different months") << "30042010"
                                          << "01052010"
                                          << "The Start and End dates entered must be for the same Month"
                                          << "dtMEndDate";
    }
    // A refused pair of dates must stop Calculate and Print alike, leave the previous results on
    // screen and send the focus to the date to correct. Good dates then let Print through, with a
    // calculation of its own first.
    void monthlyDateRules()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        MessageRecorder recorder;
        MonthlyWindow window;
        QVERIFY(ShowActive(window));
        QSignalSpy printWanted(&window, &PayPeriodWindow::printRequested);
        Type(window, "silgEdit10", "10000");
        Click(window, "cmdCalculate");
        // The reference value: 10 000 a month is 120 000 a year, and the annual tax of 11340.00
        // divided by 12 is 945.00.
        QCOMPARE(Shown(window, "numMAns"), QStringLiteral("945.00"));

        // The salary is changed on purpose without calculating. If a refused Calculate or Print
        // did work out the tax, the result would move from 945.00 to 3407.50.
        Type(window, "silgEdit10", "20000");
        // End goes first. If Start were already 16 April, the end of 15 April would be refused on
        // leaving its field and the pair would never reach Calculate.
        Type(window, "dtMEndDate", end);
        Type(window, "dtMStartDate", start);
        for (const char* button : {"cmdCalculate", "cmdPrint"}) {
            // Cleared for each button so that the count of one proves that this very button raised
            // the message.
            recorder.clear();
            Click(window, button);
            QCOMPARE(recorder.messages.size(), 1);
            QCOMPARE(recorder.messages[0].icon, QMessageBox::Critical);
            QCOMPARE(recorder.messages[0].title, QStringLiteral("Incorrect Date"));
            QTEST(recorder.messages[0].text, "text");
            QTEST(FocusName(), "focus");
            QCOMPARE(Shown(window, "numMAns"), QStringLiteral("945.00"));
            QCOMPARE(Shown(window, "numMAns1"), QStringLiteral("100.00"));
        }
        // Neither of the two refusals above may have asked for a print.
        QCOMPARE(printWanted.size(), 0);

        // Print with good dates calculates first.
        Type(window, "dtMStartDate", "01032010");
        // Here Start is typed before End, the reverse of the order above. With Start still in
        // April, an end of 31 March would be refused by the field itself.
        Type(window, "dtMEndDate", "31032010");
        recorder.clear();
        Click(window, "cmdPrint");
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(printWanted.size(), 1);
        // Nobody pressed Calculate after the dates were put right, so this figure for 20 000 can
        // only come from Print.
        QCOMPARE(Shown(window, "numMAns"), QStringLiteral("3407.50"));
    }

    // The lower limit in the message must be the start date now in force, 15/04/2010, not the
    // first day of the tax year. The typed end of 1 March 2011 is one day beyond the upper limit.
    void monthlyEndDateMessageNamesTheStartDate()
    {
        MessageRecorder recorder;
        MonthlyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, "dtMStartDate", "15042010");
        Type(window, "dtMEndDate", "01032011");
        Child<QLineEdit>(window, "silgEdit10")->setFocus();
        QTRY_COMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.lastText(), QStringLiteral("The date entered is not correct please enter a date between "
                                                     "15/04/2010 and 28/02/2011"));
        QCOMPARE(FocusName(), QStringLiteral("dtMEndDate"));
    }

    // Each text typed into a real field with the keyboard, then the field left (Tab, or a click
    // on Calculate): a text tavrin-cli takes is the value used, one it refuses brings a message
    // and the focus back to the field, and the value from before stays the one used.
    void typedTextsAreReadAsTheCommandLineReadsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("leaveByCalculate");
        QTest::addColumn<QString>("refusal");  // empty: taken without a message
        QTest::addColumn<QString>("shown");    // the field after leaving
        QTest::addColumn<QString>("result");   // field=text after Calculate (or the Setup panel's O&K)
        // Every row starts from a salary of 20 000 calculated: tax 3 407.50, UIF 124.78.
        const QString salary = QStringLiteral("Remuneration/salary: a whole number from 0 to 99999999, not \"%1\"");
        // Serves the rows for the end date as well: Start is still 01/03/2010 in them, so the
        // limits named for End are the same.
        const QString startDate = QStringLiteral("The date entered is not correct please enter a date between 01/03/2010 and 28/02/2011");
        QTest::newRow("monthly salary, cents") << "frmMonthly"
                                               << "silgEdit10"
                                               << "12345.67" << false << salary.arg("12345.67") << "20000"
                                               << "numMAns=3407.50";
        QTest::newRow("monthly salary, cents, Calculate") << "frmMonthly"
                                                          << "silgEdit10"
                                                          << "12345.67" << true << salary.arg("12345.67") << "20000"
                                                          << "numMAns=3407.50";
        // A whole-number field accepts decimals that are zero and shows the number without them.
        // The salary of 12345.67 above is refused as a whole, neither rounded nor cut to 12345.
        QTest::newRow("monthly salary, zero cents") << "frmMonthly"
                                                    << "silgEdit10"
                                                    << "10000.00" << false << ""
                                                    << "10000"
                                                    << "numMAns=945.00";
        QTest::newRow("monthly salary, zero cents, Calculate") << "frmMonthly"
                                                               << "silgEdit10"
                                                               << "10000.00" << true << ""
                                                               << "10000"
                                                               << "numMAns=945.00";
        // Nine digits, one more than the limit of 99999999. The field lets them be typed and
        // refuses them only when it is left.
        QTest::newRow("monthly salary, a digit too many") << "frmMonthly"
                                                          << "silgEdit10"
                                                          << "100000000" << false << salary.arg("100000000") << "20000"
                                                          << "numMAns=3407.50";
        QTest::newRow("age, a point") << "frmMonthly"
                                      << "silgEdit9"
                                      << "12.5" << false << "Age: a whole number from 0 to 999, not \"12.5\""
                                      << "0"
                                      << "numMAns=3407.50";
        // The salary of 20 000 lies above the limit, so the contribution is one percent of the
        // limit itself: 12478 gives 124.78 after the refusal, and 12000 gives 120.00 in the next
        // row.
        QTest::newRow("UIF monthly limit, a point") << "frmMonthly"
                                                    << "numUIFLimit"
                                                    << "12000.5" << false << "UIF monthly limit: a whole number from 0 to 999999, not \"12000.5\""
                                                    << "12478"
                                                    << "numMAns1=124.78";
        QTest::newRow("UIF monthly limit, whole") << "frmMonthly"
                                                  << "numUIFLimit"
                                                  << "12000" << false << ""
                                                  << "12000"
                                                  << "numMAns1=120.00";
        // A comma is taken as the decimal sign and shown as a point afterwards. One percent of
        // 1234.56 is 12.3456, shown as 12.35.
        QTest::newRow("weekly salary, decimal comma") << "frmWeekly"
                                                      << "sidbEdit2"
                                                      << "1234,56" << false << ""
                                                      << "1234.56"
                                                      << "numMAns1=12.35";
        // After the refusal the levy is still 1.000, and it is worked on the full 20 000, without
        // the limit that caps the UIF amounts: 200.00.
        QTest::newRow("weekly skills levy, a fourth decimal")
            << "frmWeekly"
            << "numSkillPercent"
            << "1.2345" << false << "Skills levy: a number from 0.000 to 100.000 with at most 3 decimals, not \"1.2345\""
            << "1.000"
            << "numMAns3=200.00";
        // June has 30 days. The date must be refused, not rolled over to 1 July.
        QTest::newRow("31 June") << "frmMonthly"
                                 << "dtMStartDate"
                                 << "31062010" << false << startDate << "01/03/2010"
                                 << "numMAns=3407.50";
        // 2011 is not a leap year, so the day does not exist although it is next to the upper
        // limit named in the message.
        QTest::newRow("29 February 2011, Calculate") << "frmMonthly"
                                                     << "dtMEndDate"
                                                     << "29022011" << true << startDate << "31/03/2010"
                                                     << "numMAns=3407.50";
        QTest::newRow("no separators") << "frmMonthly"
                                       << "dtMStartDate"
                                       << "31022011" << false << startDate << "01/03/2010"
                                       << "numMAns=3407.50";
        QTest::newRow("a one-digit month") << "frmMonthly"
                                           << "dtMStartDate"
                                           << "15/3/2010" << false << startDate << "01/03/2010"
                                           << "numMAns=3407.50";
    }
    // Calculates once with a good salary, types the row's text, leaves the field in the row's way,
    // checks the message or its absence, and calculates again. The last result shows which value
    // the window really used.
    void typedTextsAreReadAsTheCommandLineReadsThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(bool, leaveByCalculate);
        QFETCH(QString, refusal);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        MessageRecorder recorder;
        const auto window = MakePayPeriodWindow(name);
        QVERIFY(ShowActive(*window));
        // Only the salary field's name depends on the window; a row for a window other than these
        // two would need its own name here.
        Type(*window, name == QLatin1String("frmWeekly") ? "sidbEdit2" : "silgEdit10", "20000");
        Click(*window, "cmdCalculate");
        // The naming decides the route: fields starting with "num" sit on the Setup panel, which
        // has to be opened before they can be typed into. A row for such a field must leave it
        // with Tab, because Calculate is disabled while the panel is open.
        const bool setup = field.startsWith(QLatin1String("num"));
        if (setup)
            Click(*window, "cmdSettings");

        Type(*window, field, keys);
        // Fields starting with "dt" are dates. They are excluded from the typed-as-is check below,
        // and they report refusals with their own title and a Critical icon instead of the program
        // title and a Warning.
        const bool date = field.startsWith(QLatin1String("dt"));
        if (!date)
            QCOMPARE(Shown(*window, field), keys);  // taken as typed, no keystroke dropped
        if (leaveByCalculate)
            Click(*window, "cmdCalculate");
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (refusal.isEmpty()) {
            // Gives a message that was posted for later the chance to appear, so that the check
            // for none is meaningful.
            QCoreApplication::processEvents();
            QVERIFY(recorder.messages.isEmpty());
        } else {
            QTRY_COMPARE(recorder.messages.size(), 1);
            QCOMPARE(recorder.messages[0].icon, date ? QMessageBox::Critical : QMessageBox::Warning);
            QCOMPARE(recorder.messages[0].title, date ? QStringLiteral("Incorrect Date") : Messages::ProgramTitle);
            QCOMPARE(recorder.messages[0].text, refusal);
            // The focus comes back through the event loop as well, and is waited for like the
            // message.
            QTRY_COMPARE(FocusName(), field);
        }
        QCOMPARE(Shown(*window, field), shown);
        // The panel's own button takes the place of Calculate when the panel is open: it saves,
        // closes the panel and calculates.
        Click(*window, setup ? "cmdSetupOK" : "cmdCalculate");
        // The second attempt must add no message. A refused text has already been replaced by the
        // former value, so there is nothing left to complain about.
        QCOMPARE(recorder.messages.size(), refusal.isEmpty() ? 0 : 1);
        QCOMPARE(Shown(*window, result.section(u'=', 0, 0)), result.section(u'=', 1));
    }

    // Opens, walks and closes the panel using only the keyboard, and proves that the focus cannot
    // wander to the window's fields behind it.
    void keyboardOnTheSetupPanel()
    {
        MessageRecorder recorder;
        WeeklyWindow window;
        QVERIFY(ShowActive(window));
        auto* settings = Child<QPushButton>(window, "cmdSettings");
        settings->setFocus();
        QTest::keyClick(settings, Qt::Key_Return);  // Settings, not Calculate
        QVERIFY(Child(window, "Frame3")->isVisible());
        // Tab goes round the panel: its four fields, O&K and Close, never the fields behind it.
        const QStringList round{"numEmpEUIF", "numEmpRUIF", "numUIFLimit", "numSkillPercent", "cmdSetupOK", "cmdSetupClose", "numEmpEUIF"};
        QCOMPARE(FocusName(), round.first());
        for (qsizetype i = 1; i < round.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusName(), round[i]);
        }
        // Two steps back from the first field: over the edge to the Close button, then to the O&K
        // button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), QStringLiteral("cmdSetupOK"));
        // Enter acts on the focused button, here saving and closing. The untouched weekly defaults
        // of 7 and 7 days pass the calculation that follows, so no message appears.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!Child(window, "Frame3")->isVisible());
        QVERIFY(recorder.messages.isEmpty());
    }

    // Enter both leaves the field, which checks the date, and asks for a calculation. When the
    // date is refused, the calculation has to be dropped, or the user would get two messages for
    // one mistake.
    void enterOnARefusedDateOnlyReportsIt()
    {
        MessageRecorder recorder;
        MonthlyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, "dtMStartDate", "15042010");
        Type(window, "dtMEndDate", "01032011");
        QTest::keyClick(Child<QLineEdit>(window, "dtMEndDate"), Qt::Key_Return);
        QTRY_COMPARE(recorder.messages.size(), 1);
        // Lets a second message that might be waiting in the event loop come out before the count
        // is checked again.
        QCoreApplication::processEvents();
        // Calculate would have added "...must be for the same Month": End is still 31/03/2010.
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.lastText(), QStringLiteral("The date entered is not correct please enter a date between "
                                                     "15/04/2010 and 28/02/2011"));
        QCOMPARE(Shown(window, "dtMEndDate"), QStringLiteral("31/03/2010"));
        // The day number of 31 March 2010: the value behind the field has gone back together with
        // its text.
        QCOMPARE(window.values().EndDate, 40268);
    }

    // Calculate checks the order of the dates on its own and does not rely on the fields having
    // done so, because values can also be set from code.
    void annualCalculateRefusesAnEndBeforeTheStart()
    {
        MessageRecorder recorder;
        AnnualWindow window;
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit2", "100000");
        Click(window, "cmdCalculate");
        const QString total = Shown(window, "numAns(2)");
        // Set, not typed: typing cannot get past the fields' bounds.
        Child<DateField>(window, "dtStartDate")->setValue(40330);
        // 40330 is 1 June 2010 and 40300 is 2 May 2010, so End lies 30 days before Start.
        Child<DateField>(window, "dtEndDate")->setValue(40300);
        Click(window, "cmdCalculate");
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(recorder.messages[0].title, QStringLiteral("Incorrect Date"));
        QCOMPARE(recorder.lastText(), QStringLiteral("The date entered is not correct please enter a date between "
                                                     "01/06/2010 and 28/02/2011"));
        QCOMPARE(FocusName(), QStringLiteral("dtEndDate"));
        // The total from before must still stand, as a refused calculation writes no results.
        QCOMPARE(Shown(window, "numAns(2)"), total);
    }

    // Tests how the days worked this week (silgEdit22) relate to the normal week (silgEdit21), and
    // that a refused combination leaves the last results in place. Medical aid is checked on the
    // way, since here, unlike in the monthly window, the typed amount stays in the field under 65.
    void weeklyWorkDayRule()
    {
        MessageRecorder recorder;
        WeeklyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit21", "5");
        Type(window, "silgEdit22", "5");
        Type(window, "sidbEdit2", "2000");
        Type(window, "silgEdit18", "1000");
        Click(window, "cmdCalculate");
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(Shown(window, "sidbEdit1"), QStringLiteral("162.69"));
        QCOMPARE(Shown(window, "numMAns1"), QStringLiteral("20.00"));
        // The medical field keeps what was typed though it is not deducted under 65.
        QCOMPARE(Shown(window, "silgEdit18"), QStringLiteral("1000"));
        QCOMPARE(window.values().In.Medical, 1000.0);
        // From 65 it counts: 1 000 a week is 52 000 a year, under the rebate.
        Type(window, "silgEdit14", "65");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "sidbEdit1"), QStringLiteral("0.00"));
        // Returning to 162.69 shows that the change at 65 came from the age alone and left nothing
        // behind.
        Type(window, "silgEdit14", "40");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "sidbEdit1"), QStringLiteral("162.69"));

        // The new salary makes a wrongly performed calculation visible: the results must stay at
        // 162.69 and 20.00, the figures for 2 000.
        Type(window, "sidbEdit2", "3000");
        Type(window, "silgEdit22", "6");
        Click(window, "cmdCalculate");
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(recorder.messages[0].title, QStringLiteral("Incorrect Number of Days"));
        QCOMPARE(recorder.messages[0].text, QStringLiteral("The number of 'Normal work-week' days must be = to or larger than 'This work-week'."));
        // With more days than the normal week the focus stays on the button; with zero days,
        // below, it goes to the field that is wrong.
        QCOMPARE(FocusName(), QStringLiteral("cmdCalculate"));
        QCOMPARE(Shown(window, "sidbEdit1"), QStringLiteral("162.69"));
        QCOMPARE(Shown(window, "numMAns3"), QStringLiteral("20.00"));

        Type(window, "silgEdit22", "0");
        Click(window, "cmdCalculate");
        QCOMPARE(recorder.messages.size(), 2);
        QCOMPARE(recorder.messages[1].title, QStringLiteral("Incorrect Number of Days"));
        QVERIFY(recorder.messages[1].text.contains(QStringLiteral("'This work-week'")));
        QCOMPARE(FocusName(), QStringLiteral("silgEdit22"));
        QCOMPARE(Shown(window, "sidbEdit1"), QStringLiteral("162.69"));

        // 1 200 for 3 of 5 days corresponds to 2 000 for a full week. The tax is therefore three
        // fifths of the 162.69 above: 97.62.
        Type(window, "silgEdit22", "3");
        Type(window, "sidbEdit2", "1200");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "sidbEdit1"), QStringLiteral("97.62"));
    }

    // The fields that take cents have partly different names in the two windows: the weekly list
    // starts with sidbEdit2, the daily one with sidbEdit1, because the other of the two is the
    // result field.
    void clearedCentsFieldBecomesZero_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("weekly") << "frmWeekly" << QStringList{"sidbEdit2", "sidbEdit3", "sidbEdit4", "sidbEdit6"};
        QTest::newRow("daily") << "frmDaily" << QStringList{"sidbEdit1", "sidbEdit3", "sidbEdit4", "sidbEdit6"};
    }
    // Leaving an amount field tidies its text to two decimals, and an emptied field turns into a
    // real zero instead of staying blank or falling back to the earlier number.
    void clearedCentsFieldBecomesZero()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, fields);
        const auto window = MakePayPeriodWindow(name);
        QVERIFY(ShowActive(*window));
        // The age field only serves as a place to move the focus to, so that the amount field is
        // left.
        QLineEdit* age = Child<QLineEdit>(*window, name == QLatin1String("frmWeekly") ? "silgEdit14" : "silgEdit23");
        for (const QString& fieldName : fields) {
            QLineEdit* field = Child<QLineEdit>(*window, fieldName);
            Type(*window, fieldName, "1234.5");
            age->setFocus();
            QCOMPARE(field->text(), QStringLiteral("1234.50"));
            // The cursor returns to the start with nothing selected.
            QCOMPARE(field->cursorPosition(), 0);
            QVERIFY(!field->hasSelectedText());

            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            age->setFocus();
            QCOMPARE(field->text(), QStringLiteral("0.00"));
            // The cast is unchecked, so the lists in the data function may hold only names of
            // NumberField widgets.
            QCOMPARE(static_cast<NumberField*>(field)->value(), 0.0);
        }
        // With the amounts emptied, the salary among them, the contributions must come out as
        // zero.
        Click(*window, "cmdCalculate");
        for (const char* result : {"numMAns1", "numMAns3"})
            QCOMPARE(Shown(*window, result), QStringLiteral("0.00"));
    }

    // Follows a change of rates from the panel into the store, into this window's results and into
    // windows opened later, while a window that was already open keeps its own rates.
    void setupPanelSavesAndRecalculates()
    {
        MessageRecorder recorder;
        // Built before the change and never shown. It reads its rates on construction, which is
        // what the comparison at the end depends on.
        WeeklyWindow openBefore;
        MonthlyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit10", "10000");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "numMAns1"), QStringLiteral("100.00"));

        Click(window, "cmdSettings");
        auto* panel = window.findChild<QWidget*>(QStringLiteral("Frame3"));
        QVERIFY(panel->isVisible());
        QVERIFY(window.rect().contains(panel->geometry()));
        // While the panel is open the window's own buttons are disabled, so no calculation or
        // print can run with half-edited rates. The input fields stay enabled.
        for (const char* button : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"})
            QVERIFY(!window.findChild<QPushButton*>(QLatin1String(button))->isEnabled());
        QVERIFY(Child<QLineEdit>(window, "silgEdit10")->isEnabled());
        Type(window, "numUIFLimit", "5000");
        Type(window, "numEmpRUIF", "2");
        QCOMPARE(window.values().Settings.EmployerUif, 1.0);  // taken when the field is left
        QTest::keyClick(Child<QLineEdit>(window, "numEmpRUIF"), Qt::Key_Tab);
        QCOMPARE(window.values().Settings.EmployerUif, 2.0);
        Click(window, "cmdSetupOK");
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY(!panel->isVisible());
        for (const char* button : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"})
            QVERIFY(window.findChild<QPushButton*>(QLatin1String(button))->isEnabled());
        // The salary of 10 000 is now above the limit of 5 000: one percent of 5 000 is 50.00, and
        // the employer's two percent is 100.00.
        QCOMPARE(Shown(window, "numMAns1"), QStringLiteral("50.00"));
        QCOMPARE(Shown(window, "numMAns2"), QStringLiteral("100.00"));

        const SetupRecord stored = SettingsStore(SettingsDbPath()).read().record;
        QCOMPARE(stored.UIFLimit, 5000.0);
        QCOMPARE(stored.EmployerUIF, 2.0);
        QCOMPARE(stored.EmployeeUIF, 1.0);
        // PensionCont is not a rate of this panel, so saving must leave it as it was.
        QCOMPARE(stored.PensionCont, 0.0);

        // An open window keeps what it read; a window opened now reads the new rates.
        QCOMPARE(Shown(openBefore, "numUIFLimit"), QStringLiteral("12478"));
        QCOMPARE(openBefore.values().Settings.UifMonthlyLimit, 12478.0);
        DailyWindow openAfter;
        QCOMPARE(Shown(openAfter, "numUIFLimit"), QStringLiteral("5000"));
        QCOMPARE(Shown(openAfter, "numEmpRUIF"), QStringLiteral("2.000"));
    }

    // The panel's button works in order: save, close, then calculate. When the calculation is
    // refused, the saved rates stay saved and the panel stays closed.
    void setupPanelChecksBeforeItCalculates()
    {
        MessageRecorder recorder;
        WeeklyWindow window;
        QVERIFY(ShowActive(window));
        // This week still stands at its default of 7 days, which is more than a normal week of 5,
        // so the calculation at the end must be refused.
        Type(window, "silgEdit21", "5");
        Click(window, "cmdSettings");
        Type(window, "numSkillPercent", "2");
        Click(window, "cmdSetupOK");
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].title, QStringLiteral("Incorrect Number of Days"));
        QCOMPARE(SettingsStore(SettingsDbPath()).read().record.SkillLevy, 2.0);
        QVERIFY(!window.findChild<QWidget*>(QStringLiteral("Frame3"))->isVisible());
    }

    // The same salary and medical amount are calculated at 40 and at 65. The field keeps its 100
    // in both cases, as in the weekly window.
    void dailyMedicalCountsFrom65()
    {
        DailyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, "silgEdit23", "40");
        Type(window, "sidbEdit1", "1000");
        Type(window, "silgEdit24", "100");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "sidbEdit2"), QStringLiteral("180.80"));
        Type(window, "silgEdit23", "65");
        Click(window, "cmdCalculate");
        QCOMPARE(Shown(window, "sidbEdit2"), QStringLiteral("129.06"));
        QCOMPARE(Shown(window, "silgEdit24"), QStringLiteral("100"));
    }

    // If saving fails, the panel has to stay open with the typed rates, so that nothing entered is
    // lost, and the message must name the file concerned.
    void setupPanelStaysWhenTheStoreFails()
    {
        MessageRecorder recorder;
        DailyWindow window;
        QVERIFY(ShowActive(window));
        Click(window, "cmdSettings");
        // Removed only after the window has read its rates, so that it is the save that fails, not
        // the reading at the start.
        QVERIFY(QFile::remove(SettingsDbPath()));
        Type(window, "numUIFLimit", "5000");
        Click(window, "cmdSetupOK");
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].icon, QMessageBox::Critical);
        QVERIFY(recorder.lastText().contains(SettingsDbPath()));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("Frame3"))->isVisible());
        QCOMPARE(Shown(window, "numUIFLimit"), QStringLiteral("5000"));
        // Still disabled because the panel is still open; a failed save must not release the
        // window's buttons.
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdCalculate"))->isEnabled());
    }

    // One stored rate out of its field's range spoils only itself: the panel shows the other
    // stored rates, marks that one and says why in a note in full view, and OK saves what the
    // fields show.
    void oneBadStoredRateKeepsTheOthers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QString>("badField");
        QTest::addColumn<QString>("held");  // as the note says it
        QTest::addColumn<QString>("range");
        QTest::addColumn<double>("shown");  // in the bad field: the rate a new store starts with
        QTest::newRow("monthly, UIF limit") << "frmMonthly"
                                            << "UIFLimit = 5000000"
                                            << "numUIFLimit"
                                            << "5000000"
                                            << "0 to 999999" << 12478.0;
        QTest::newRow("weekly, employer's UIF") << "frmWeekly"
                                                << "EmployerUIF = 150"
                                                << "numEmpRUIF"
                                                << "150"
                                                << "0 to 100" << 1.0;
        QTest::newRow("daily, text as the levy") << "frmDaily"
                                                 << "SkillLevy = 'two'"
                                                 << "numSkillPercent"
                                                 << "\"two\""
                                                 << "0 to 100" << 1.0;
    }
    // Gives the store known good rates, breaks one of them, and checks what the panel shows, what
    // it marks and what a save then writes. The good values differ from the starting rates, so a
    // panel that fell back to the defaults for everything would be noticed.
    void oneBadStoredRateKeepsTheOthers()
    {
        QFETCH(QString, name);
        QFETCH(QString, breakage);
        QFETCH(QString, badField);
        QFETCH(QString, held);
        QFETCH(QString, range);
        QFETCH(double, shown);
        // The order of the statements matters: the first fills in the good rates, the second then
        // spoils one column. Swapped, the good value would overwrite the damage.
        QVERIFY(ExecOnSettings({QStringLiteral("UPDATE Setup SET PensionCont = 7.5, EmployeeUIF = 0.5, EmployerUIF = 2, "
                                               "SkillLevy = 1.5, UIFLimit = 15000"),
                                QStringLiteral("UPDATE Setup SET ") + breakage}));
        // Includes the good value of the broken rate as well, so badField has to be passed along
        // to tell the helpers which entry is expected to show the starting rate instead.
        const QList<ShownRate> good{{"numEmpEUIF", SetupField::EmployeeUIF, 0.5},
                                    {"numEmpRUIF", SetupField::EmployerUIF, 2},
                                    {"numUIFLimit", SetupField::UIFLimit, 15000},
                                    {"numSkillPercent", SetupField::SkillLevy, 1.5}};
        MessageRecorder recorder;
        const auto window = MakePayPeriodWindow(name);
        QCOMPARE(recorder.messages.size(), 1);  // said once, on opening
        QVERIFY(ShowActive(*window));

        Click(*window, "cmdSettings");
        auto* panel = Child(*window, QStringLiteral("Frame3"));
        VerifyFaultyRateMarked(*window, *panel, good, badField, held, range, shown);
        // A failed check inside a helper only returns from the helper. Without this test the
        // function would carry on and click through a panel already known to be wrong.
        if (QTest::currentTestFailed())
            return;

        Click(*window, "cmdSetupOK");
        // Still the one message from opening: saving brings no new one, as the fields now hold
        // usable rates.
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(!panel->isVisible());
        VerifyShownRatesSaved(*window, good, badField, shown);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(SettingsStore(SettingsDbPath()).read().record.PensionCont, 7.5);  // not the pay-period windows' to write
    }

    // While the store cannot be read the window has no rates: it says so once on opening, and
    // Calculate and Print say so again rather than work with rates standing in for them. The
    // Setup panel shows the rates a new store starts with and may be left without saving; a
    // store put right is read again at the next Calculate.
    void unreadableSettingsRefuseToCalculate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("salaryField");
        QTest::addColumn<QString>("salary");
        QTest::addColumn<QString>("closeKey");
        QTest::addColumn<bool>("deepFolder");  // the message names a long path
        QTest::newRow("monthly, Escape") << "frmMonthly"
                                         << "silgEdit10"
                                         << "10000"
                                         << "Escape" << false;
        QTest::newRow("weekly, close button") << "frmWeekly"
                                              << "sidbEdit2"
                                              << "10000"
                                              << "cmdSetupClose" << false;
        QTest::newRow("daily, Escape, deep folder") << "frmDaily"
                                                    << "sidbEdit1"
                                                    << "10000"
                                                    << "Escape" << true;
    }
    // Damages the store before the window opens, then goes through the whole course: the message
    // on opening, refusals by Calculate and Print, the panel with starting rates left without
    // saving, and recovery once the file is good again.
    void unreadableSettingsRefuseToCalculate()
    {
        QFETCH(QString, name);
        QFETCH(QString, salaryField);
        QFETCH(QString, salary);
        QFETCH(QString, closeKey);
        QFETCH(bool, deepFolder);
        // Must come before the path is read, because moving the folder changes it.
        if (deepFolder)
            folder_->moveDeeper();
        const QString path = SettingsDbPath();
        const QString good = folder_->file(QStringLiteral("good.db"));
        // A good copy is set aside so that the store can be put right later while the window stays
        // open.
        QVERIFY(QFile::copy(path, good));
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The content is recognisable, so a later comparison can prove that the window has not
        // written to the file.
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();

        MessageRecorder recorder;
        const auto window = MakePayPeriodWindow(name);
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(recorder.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(recorder.messages[0].title, QStringLiteral("Tavrin 2011"));
        // The exact wording is kept because the later messages and the note on the panel are built
        // from it.
        const QString failure = recorder.lastText();
        QVERIFY2(failure.contains(path), qPrintable(failure));
        QVERIFY(ShowActive(*window));
        Type(*window, salaryField, salary);
        for (const char* button : {"cmdCalculate", "cmdPrint"}) {
            recorder.clear();
            Click(*window, button);
            QCOMPARE(recorder.messages.size(), 1);
            QCOMPARE(recorder.lastText(), UnreadRatesMessage(failure));
            QCOMPARE(recorder.messages[0].icon, QMessageBox::Critical);
            // Results of zero show that no calculation took place with substitute rates.
            for (const char* result : {"numMAns1", "numMAns2", "numMAns3"})
                QCOMPARE(Shown(*window, result), QStringLiteral("0.00"));
            QVERIFY(!Child(*window, QStringLiteral("fraPrint"))->isVisible());
        }

        recorder.clear();
        Click(*window, "cmdSettings");
        auto* panel = Child(*window, QStringLiteral("Frame3"));
        QVERIFY(panel->isVisible());
        QCOMPARE(Shown(*window, "numEmpEUIF"), QStringLiteral("1.000"));
        QCOMPARE(Shown(*window, "numUIFLimit"), QStringLiteral("12478"));
        // The note is found by its text among the visible labels and is then tested for being
        // fully readable, which matters most in the row with the long path.
        const QLabel* note = nullptr;
        for (const QLabel* label : panel->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == DefaultRatesNote(failure))
                note = label;
        QVERIFY(note);
        QCOMPARE(HiddenLabelProblem(*panel, *note), QString());
        // Saving stays possible although reading failed, so the user can write a fresh set of
        // rates.
        QVERIFY(Child<QPushButton>(*window, QStringLiteral("cmdSetupOK"))->isEnabled());
        // An edit that is to be thrown away: after the panel is left without saving, the field
        // must show 1.000 again, not 3.
        Type(*window, "numEmpEUIF", "3");
        QTest::keyClick(Child<QLineEdit>(*window, QStringLiteral("numEmpEUIF")), Qt::Key_Tab);
        // The column holds either the word Escape or the object name of a button to click,
        // depending on the row.
        if (closeKey == QLatin1String("Escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            Click(*window, closeKey);
        QVERIFY(!panel->isVisible());
        for (const char* button : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdPrint"})
            QVERIFY(Child<QPushButton>(*window, QLatin1String(button))->isEnabled());
        QCOMPARE(Shown(*window, "numEmpEUIF"), QStringLiteral("1.000"));
        QVERIFY(recorder.messages.isEmpty());
        QVERIFY(garbage.open(QIODevice::ReadOnly));
        // Byte for byte the same content: leaving the panel has not touched the store.
        QCOMPARE(garbage.readAll(), QByteArray(4096, 'x'));
        garbage.close();

        // QFile::copy does not overwrite an existing file, so the damaged one has to go first.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(good, path));
        // A rate other than the starting one is stored, so that the 2.000 shown after Calculate
        // proves the file was read again and the defaults were not simply used.
        QVERIFY(SettingsStore(path).write({{SetupField::EmployerUIF, 2}}).isEmpty());
        Click(*window, "cmdCalculate");
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.lastText()));
        QCOMPARE(Shown(*window, "numEmpRUIF"), QStringLiteral("2.000"));
        QVERIFY(Shown(*window, "numMAns1") != QStringLiteral("0.00"));
        QVERIFY(Shown(*window, "numMAns2") != QStringLiteral("0.00"));
    }

    // A store that cannot be read (here: locked by another program on opening, then an empty
    // field) but can be written takes the rates the panel shows, and the window calculates.
    void ratesSavedAfterAFailedReadAreUsed()
    {
        const QString path = SettingsDbPath();
        MessageRecorder recorder;
        // Declared outside the block because the window is built while the lock is held but must
        // outlive the connection that holds it.
        std::unique_ptr<PayPeriodWindow> window;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery lock(db);
            // An exclusive transaction on a second connection keeps the window from reading the
            // store while it is being built.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            window = MakePayPeriodWindow(QStringLiteral("frmWeekly"));
            lock.exec(QStringLiteral("ROLLBACK"));
            // The lock is gone, but the empty levy still keeps the stored rates from being read in
            // full.
            QVERIFY(lock.exec(QStringLiteral("UPDATE Setup SET SkillLevy = NULL")));
        }
        // Called after the block so that the database and query objects are already destroyed; Qt
        // warns about removing a connection that is still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(ShowActive(*window));
        Type(*window, "sidbEdit2", "10000");
        Click(*window, "cmdSettings");
        Type(*window, "numSkillPercent", "2");
        Click(*window, "cmdSetupOK");
        QCOMPARE(recorder.messages.size(), 1);
        const SetupRecord stored = SettingsStore(path).read().record;
        QCOMPARE(stored.SkillLevy, 2.0);
        // The rates not touched on the panel are written too, with the starting values it showed.
        QCOMPARE(stored.EmployeeUIF, 1.0);
        QCOMPARE(stored.UIFLimit, 12478.0);
        // Two percent of 10 000: the calculation used the levy just saved.
        QCOMPARE(Shown(*window, "numMAns3"), QStringLiteral("200.00"));
    }

    // Closing a window with its OK button destroys it, so the menu has to build a new one with
    // default values instead of bringing back the old one with its figures.
    void okClosesAndTheMenuOpensAfresh()
    {
        MainWindow main;
        main.registerCalculator(QStringLiteral("frmWeekly"), [] { return new WeeklyWindow; });
        main.show();
        auto* item = main.findChild<QAction*>(QStringLiteral("mnuWeekly"));
        item->trigger();
        // QPointer turns null when the window is deleted, which makes the deletion visible without
        // touching freed memory.
        QPointer<QWidget> first = main.findCalculator(QStringLiteral("frmWeekly"));
        QVERIFY(first);
        Type(*first, "sidbEdit2", "2000");
        Click(*first, "cmdOk");
        // The window is deleted only once events are processed, so the test waits for it.
        QTRY_VERIFY(!first);
        QVERIFY(!main.findCalculator(QStringLiteral("frmWeekly")));

        item->trigger();
        QWidget* second = main.findCalculator(QStringLiteral("frmWeekly"));
        QVERIFY(second);
        QCOMPARE(Shown(*second, "sidbEdit2"), QStringLiteral("0.00"));
    }

    // Looks for an anchor in the help file named exactly like each window's object name. Renaming
    // a window or an anchor on one side only makes this fail and prints the name.
    void everyWindowHasItsHelpTopic()
    {
        QFile help(HelpFilePath());
        QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(HelpFilePath()));
        const QString text = QString::fromUtf8(help.readAll());
        for (const char* name : {"frmAnnual", "frmMonthly", "frmWeekly", "frmDaily"})
            QVERIFY2(text.contains(QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(name))), name);
    }

private:
    // Holds the data folder for the running test function or row; filled by init and emptied by
    // cleanup.
    std::unique_ptr<TempDataFolder> folder_;
};

// Supplies a main with a QApplication, which widgets need. The moc include after it is required
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(PayPeriodWindowsTest)
#include "tst_payperiodwindows.moc"
