// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTestSupport.h"
#include "payperiod/MakePayPeriodWindow.h"
#include "printing/ReportPreview.h"
#include "stores/ProgramPaths.h"
#include "support/TestSupport.h"
#include "widgets/EntryFields.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// findChild searches the whole tree of children by object name. The panel belongs to the window,
// so the pointer is good only as long as the window is, and it is null when no child has that
// name.
QWidget* Panel(const QWidget& window)
{
    return window.findChild<QWidget*>(QStringLiteral("fraPrint"));
}

}  // namespace

// Drives the pay period windows by object name as a user would: type a salary, click cmdPrint to
// bring up the panel, then confirm or cancel there. The outcome is read back from outside the
// window, from the record in the report database and from the previews that are open. The tests
// share no data, because the folder is made anew for each run.
class PayPeriodPrintPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and again before each data row, so the report record starts
    // empty. The checks for an empty Employee or a SalNum of 0 depend on that.
    void init() { folder_ = std::make_unique<TempDataFolder>(); }
    void cleanup()
    {
        // Tests count the open previews, so one left over would spoil the next row's count of 1.
        // They are closed while the folder still exists.
        ClosePreviews();
        folder_.reset();
    }

    // Print calculates what was typed, shows the panel and prints the window under its title.
    void printShowsThePanelAndPrintsTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("salaryField");
        QTest::addColumn<double>("taxPrinted");  // -1: not looked at here
        QTest::addColumn<QString>("title");
        QTest::newRow("annual") << "frmAnnual"
                                << "IRP5Ann"
                                << "silgEdit2" << -1.0 << "Annual - To export printout click on the suitcase button or goto Help";
        // The one row that checks the tax. 3407.5 belongs to the 20000 typed last, so a total left
        // from the earlier 10000 would not match.
        QTest::newRow("monthly") << "frmMonthly"
                                 << "IRP5Mon"
                                 << "silgEdit10" << 3407.5 << "Monthly - To export printout click on the suitcase button or goto Help";
        QTest::newRow("weekly") << "frmWeekly"
                                << "IRP5Week"
                                << "sidbEdit2" << -1.0 << "Weekly - To export printout click on the suitcase button or goto Help";
        QTest::newRow("daily") << "frmDaily"
                               << "IRP5Day"
                               << "sidbEdit1" << -1.0 << "Daily - To export printout click on the suitcase button or goto Help";
    }
    void printShowsThePanelAndPrintsTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, table);
        QFETCH(QString, salaryField);
        QFETCH(double, taxPrinted);
        QFETCH(QString, title);
        MessageRecorder messages;
        const auto window = MakePayPeriodWindow(name);
        // The window must be active, not merely shown: QApplication::focusWidget() is null without
        // an active window, and the focus check below would fail.
        QVERIFY(ShowActive(*window));
        QWidget* panel = Panel(*window);
        QVERIFY(panel);
        // A child of an unshown window is not visible either, so this says something about the
        // panel only after ShowActive.
        QVERIFY(!panel->isVisible());

        Type(*window, salaryField, QStringLiteral("10000"));
        Click(*window, QStringLiteral("cmdCalculate"));
        // Opened before printing but read afterwards: field() looks up the value when called, so
        // the later checks see what cmdVR wrote.
        const ReportDbFixture db(ReportDbPath());
        // Typed without clicking cmdCalculate. The window now holds results for 10000 beside a
        // salary of 20000, and cmdPrint has to bring them together.
        Type(*window, salaryField, QStringLiteral("20000"));

        Click(*window, QStringLiteral("cmdPrint"));
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(panel->isVisible());
        // The panel must lie wholly within the window. If it sticks out at an edge, the failure
        // text gives both sizes.
        QVERIFY2(window->rect().contains(panel->geometry()),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(panel->width()).arg(panel->height()).arg(window->width()).arg(window->height())));
        auto* nameBox = window->findChild<TextField*>(QStringLiteral("Text1"));
        QVERIFY(nameBox && nameBox->isVisible());
        // keyClicks below sends its keys straight to the box whether it has the focus or not, so
        // the focus needs this check of its own.
        QCOMPARE(QApplication::focusWidget(), nameBox);
        // Option1 is the English choice, and the starting one. It gives the " For : " label
        // expected in the record below, leading space included.
        QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
        QTest::keyClicks(nameBox, QStringLiteral("J Smith"));

        Click(*window, QStringLiteral("cmdVR"));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!panel->isVisible());
        QCOMPARE(db.field(table, QStringLiteral("Employee")).toString(), QStringLiteral(" For : J Smith"));
        QCOMPARE(db.field(table, QStringLiteral("SalNum")).toDouble(), 20000.0);
        if (taxPrinted >= 0)  // the 20 000 was calculated before the panel showed
            QCOMPARE(db.field(table, QStringLiteral("TotalNum")).toDouble(), taxPrinted);
        const QList<ReportPreview*> previews = OpenPreviews();
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first()->windowTitle(), title);
        QVERIFY(previews.first()->document().toPlainText().contains(QStringLiteral("For : J Smith")));
    }

    // The annual, weekly and daily windows calculate what was typed since their last Calculate
    // before they print, as the monthly window does.
    void otherWindowsPrintWhatIsOnScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("salaryField");
        QTest::addColumn<QString>("totalField");
        QTest::newRow("weekly") << "frmWeekly"
                                << "IRP5Week"
                                << "sidbEdit2"
                                << "sidbEdit1";
        // The two field names swap roles between weekly and daily: sidbEdit2 takes the salary in
        // the weekly window and shows the total in the daily one.
        QTest::newRow("daily") << "frmDaily"
                               << "IRP5Day"
                               << "sidbEdit1"
                               << "sidbEdit2";
        QTest::newRow("annual") << "frmAnnual"
                                << "IRP5Ann"
                                << "silgEdit2"
                                << "numAns(2)";
    }
    void otherWindowsPrintWhatIsOnScreen()
    {
        QFETCH(QString, name);
        QFETCH(QString, table);
        QFETCH(QString, salaryField);
        QFETCH(QString, totalField);
        MessageRecorder messages;
        const auto window = MakePayPeriodWindow(name);
        QVERIFY(ShowActive(*window));
        // High enough to give tax in all three pay periods. The later salary of 1 gives none, so a
        // total that was not calculated again cannot pass for the new one.
        Type(*window, salaryField, QStringLiteral("90000"));
        Click(*window, QStringLiteral("cmdCalculate"));
        Click(*window, QStringLiteral("cmdPrint"));
        Click(*window, QStringLiteral("cmdVR"));
        const ReportDbFixture db(ReportDbPath());
        const double first = db.field(table, QStringLiteral("TotalNum")).toDouble();
        // Without a total above 0 here, the 0.0 expected after the second print would prove
        // nothing.
        QVERIFY(first > 0);

        Type(*window, salaryField, QStringLiteral("1"));
        // No cmdCalculate this time: the new total has to come from cmdPrint itself.
        Click(*window, QStringLiteral("cmdPrint"));
        Click(*window, QStringLiteral("cmdVR"));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(db.field(table, QStringLiteral("SalNum")).toDouble(), 1.0);
        QCOMPARE(db.field(table, QStringLiteral("TotalNum")).toDouble(), 0.0);
        // The total on screen changes too, so the window and the record agree after printing.
        QCOMPARE(Child<QLineEdit>(*window, totalField)->text(), QStringLiteral("0.00"));
    }

    // The name is kept from print to print, and the language chosen too.
    void nameAndLanguageStayWhileTheWindowIsOpen()
    {
        MessageRecorder messages;
        AnnualWindow window;
        QVERIFY(ShowActive(window));
        const ReportDbFixture db(ReportDbPath());
        const QString table = QStringLiteral("IRP5Ann");

        // Without a name the label stands alone.
        Click(window, QStringLiteral("cmdPrint"));
        Click(window, QStringLiteral("cmdVR"));
        // The record keeps the label with its trailing space even when no name follows it.
        QCOMPARE(db.field(table, QStringLiteral("Employee")).toString(), QStringLiteral(" For : "));

        Click(window, QStringLiteral("cmdPrint"));
        auto* nameBox = window.findChild<TextField*>(QStringLiteral("Text1"));
        QTest::keyClicks(nameBox, QStringLiteral("J Smit"));
        // The values follow the box key by key, without waiting for cmdVR: "J Smit", then "J Smi"
        // after Backspace, then "J Smith" once "th" is added.
        QCOMPARE(window.values().In.EmployeeName, std::string("J Smit"));
        QTest::keyClick(nameBox, Qt::Key_Backspace);
        QCOMPARE(window.values().In.EmployeeName, std::string("J Smi"));
        QTest::keyClicks(nameBox, QStringLiteral("th"));
        // click() acts as a user's click does and emits clicked, which setChecked() would not.
        window.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
        Click(window, QStringLiteral("cmdVR"));
        QCOMPARE(db.field(table, QStringLiteral("Employee")).toString(), QStringLiteral("Vir : J Smith"));
        // The language reaches more than the label: the same field reads "Annual Check" when
        // Option1 is chosen again below.
        QCOMPARE(db.field(table, QStringLiteral("TypeAM")).toString(), QStringLiteral("Jaarlikse Inkomste"));

        Click(window, QStringLiteral("cmdPrint"));
        // nameBox was found during the previous print. It is still good because the panel is
        // hidden and shown again, not built anew.
        QCOMPARE(nameBox->text(), QStringLiteral("J Smith"));
        QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
        window.findChild<QRadioButton*>(QStringLiteral("Option1"))->click();
        Click(window, QStringLiteral("cmdVR"));
        QCOMPARE(db.field(table, QStringLiteral("Employee")).toString(), QStringLiteral(" For : J Smith"));
        QCOMPARE(db.field(table, QStringLiteral("TypeAM")).toString(), QStringLiteral("Annual Check"));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));

        // A new window starts with no name.
        DailyWindow daily;
        // The annual window is still open with "J Smith" in it, so an empty name here shows that
        // the name is held per window and not shared.
        QCOMPARE(daily.values().In.EmployeeName, std::string());
        QCOMPARE(daily.findChild<TextField*>(QStringLiteral("Text1"))->text(), QString());
    }

    // The name and salary are both filled in before cmdCancel, so an empty record means that
    // cancelling held the write back, not that there was nothing to write.
    void cancelWritesNothing()
    {
        MessageRecorder messages;
        WeeklyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, QStringLiteral("sidbEdit2"), QStringLiteral("3000"));
        Click(window, QStringLiteral("cmdPrint"));
        QTest::keyClicks(window.findChild<TextField*>(QStringLiteral("Text1")), QStringLiteral("J Smith"));
        Click(window, QStringLiteral("cmdCancel"));
        QVERIFY(!Panel(window)->isVisible());
        const ReportDbFixture db(ReportDbPath());
        // QString() compares equal to an empty string as well as a null one, so a field that was
        // not set passes either way.
        QCOMPARE(db.field(QStringLiteral("IRP5Week"), QStringLiteral("Employee")).toString(), QString());
        QCOMPARE(db.field(QStringLiteral("IRP5Week"), QStringLiteral("SalNum")).toDouble(), 0.0);
        QVERIFY(OpenPreviews().isEmpty());
        QVERIFY(messages.messages.isEmpty());
    }

    // The dates run from 15 March to 10 April 2010. They are in the right order, so the change of
    // month is what is refused, and it is refused at cmdPrint, before the panel shows.
    void monthlyDatesInTwoMonthsShowNoPanel()
    {
        MessageRecorder messages;
        MonthlyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, QStringLiteral("dtMEndDate"), QStringLiteral("10042010"));
        Type(window, QStringLiteral("dtMStartDate"), QStringLiteral("15032010"));
        Click(window, QStringLiteral("cmdPrint"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().title, QStringLiteral("Incorrect Date"));
        QCOMPARE(messages.lastText(), QStringLiteral("The Start and End dates entered must be for the same Month"));
        QVERIFY(!Panel(window)->isVisible());
        // An empty TypeAM shows that the refused print left the record alone.
        QCOMPARE(ReportDbFixture(ReportDbPath()).field(QStringLiteral("IRP5Mon"), QStringLiteral("TypeAM")).toString(), QString());
    }

    // The hourglass shows while the record is written and the engine starts, and goes after.
    void hourglassWhilePrintingAndFailureShown()
    {
        MessageRecorder messages;
        {
            // The fixture has a scope of its own so that it is gone before the window works with
            // the database. Dropping a column that the daily record needs makes the write fail.
            const ReportDbFixture db(ReportDbPath());
            QVERIFY(db.exec(QStringLiteral("ALTER TABLE IRP5Day DROP COLUMN SDLNum")));
        }
        DailyWindow window;
        QVERIFY(ShowActive(window));
        Type(window, QStringLiteral("sidbEdit1"), QStringLiteral("500"));
        Click(window, QStringLiteral("cmdPrint"));
        bool hourglass = false;
        // The cursor has to be sampled while the message is up, because it is back to normal once
        // the click returns. The lambda writes to a local variable, which must outlive that click.
        messages.onShow = [&hourglass](const ShownMessage&) { hourglass = HourglassShows(); };
        Click(window, QStringLiteral("cmdPD"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
        // The message names the missing column, so the database's own reason reaches the user.
        QVERIFY(messages.lastText().contains(QStringLiteral("SDLNum")));
        QVERIFY(hourglass);
        // overrideCursor() is null only when each cursor set has been restored, so the failing
        // path must restore it too.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!Panel(window)->isVisible());
        QVERIFY(OpenPreviews().isEmpty());
        // The 500 that was typed did not get into the record: a failed write leaves no part of
        // itself behind.
        QCOMPARE(ReportDbFixture(ReportDbPath()).field(QStringLiteral("IRP5Day"), QStringLiteral("SalNum")).toDouble(), 0.0);
    }

private:
    // A pointer, because one test object serves all the tests while the folder has to be replaced
    // between them.
    std::unique_ptr<TempDataFolder> folder_;
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(PayPeriodPrintPanelTest)
#include "tst_payperiodprintpanel.moc"
