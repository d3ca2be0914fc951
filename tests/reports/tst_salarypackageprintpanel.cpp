// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTestSupport.h"
#include "salarypackage/SalaryPackageFigures.h"
#include "salarypackage/SalaryPackageWindow.h"
#include "stores/ProgramPaths.h"
#include "support/TestSupport.h"
#include "widgets/EntryFields.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Drives the salary package window as a user does: amounts are typed, Print calculates and opens a
// panel for the taxpayer's name, and the panel's buttons either print or cancel. A print passes
// the window's values to the one record of the SalPackage table and then opens a preview, so the
// tests compare the window, the record and the preview. The last test needs no window and checks
// the step that turns window values into print values. Each test runs in a data folder of its own,
// made before it and removed after it. The metatype declaration lets SalaryPackageKind be a test
// data column.
Q_DECLARE_METATYPE(SalaryPackageKind)

namespace {

const QString Table = QStringLiteral("SalPackage");

// Finds the print panel by its object name. The result is null if the window has no such child,
// which the first test checks before it uses the panel.
QWidget* Panel(const QWidget& window)
{
    return window.findChild<QWidget*>(QStringLiteral("Frame1"));
}

// The buttons the print panel disables while it shows.
bool WindowButtonsEnabled(const QWidget& window)
{
    // The result of findChild is used unchecked, so these names must match the object names of
    // buttons in the window.
    for (const char* name : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl"})
        if (!window.findChild<QPushButton*>(QLatin1String(name))->isEnabled())
            return false;
    return true;
}

// This is not the opposite of WindowButtonsEnabled: if only some of the buttons are disabled, both
// return false. A test that expects one state therefore also fails on a half-finished change.
bool WindowButtonsDisabled(const QWidget& window)
{
    for (const char* name : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl"})
        if (window.findChild<QPushButton*>(QLatin1String(name))->isEnabled())
            return false;
    return true;
}

// Reads a field of the record as text. A NULL gives an empty string, so a blank field passes
// however it is stored.
QString Text(const ReportDbFixture& db, const QString& field)
{
    return db.field(Table, field).toString();
}

// Reads a field of the record as a number. A NULL gives 0.0, just as a stored zero does.
double Number(const ReportDbFixture& db, const QString& field)
{
    return db.field(Table, field).toDouble();
}

}  // namespace

class SalaryPackagePrintPanelTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test and each data row, so every run starts with a blank
    // record.
    void init() { folder_ = std::make_unique<TempDataFolder>(); }
    void cleanup()
    {
        // Previews left open by a test are closed while their data folder still exists, and are
        // not counted by the next test.
        ClosePreviews();
        folder_.reset();
    }

    // Print calculates, shows the panel and prints the fresh figures with the window's
    // heading; only the forward windows write CostToComp, so a gross-up print leaves the
    // one there from before.
    void printShowsThePanelAndPrintsTheWindow_data()
    {
        QTest::addColumn<SalaryPackageKind>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("salaryText");
        // The test puts 4321 into CostToComp before it prints. The Tavrin rows expect to find it
        // untouched, and the Morvel rows expect the typed amount in its place.
        QTest::addColumn<double>("costToComp");
        QTest::addColumn<QString>("title");
        QTest::newRow("frmTavrinMon") << SalaryPackageKind::TavrinMon << "10000"
                                      << "Tavrin Salary Package Calculation : Monthly"
                                      << "Net monthly salary required" << 4321.0
                                      << "Tavrin2011 Monthly - To export printout click on the suitcase button or goto Pellix Help";
        QTest::newRow("frmTavrinAnn") << SalaryPackageKind::TavrinAnn << "120000"
                                      << "Tavrin Salary Package Calculation : Annual"
                                      << "Net annual salary required" << 4321.0
                                      << "Tavrin2011 Annual - To export printout click on the suitcase button or goto Pellix Help";
        QTest::newRow("frmMorvelMon") << SalaryPackageKind::MorvelMon << "10000"
                                      << "Morvel Salary Package Calculation : Monthly"
                                      << "Net monthly salary required" << 10000.0
                                      << "Morvel2011 Monthly - To export printout click on the suitcase button or goto Pellix Help";
        QTest::newRow("frmMorvelAnn") << SalaryPackageKind::MorvelAnn << "120000"
                                      << "Morvel Salary Package Calculation : Annual"
                                      << "Net annual salary required" << 120000.0
                                      << "Morvel2011 Annual - To export printout click on the suitcase button or goto Pellix Help";
    }
    void printShowsThePanelAndPrintsTheWindow()
    {
        QFETCH(SalaryPackageKind, kind);
        QFETCH(QString, amount);
        QFETCH(QString, heading);
        QFETCH(QString, salaryText);
        QFETCH(double, costToComp);
        QFETCH(QString, title);
        const ReportDbFixture db(ReportDbPath());
        // A blank field could not show whether the print left CostToComp alone or wrote a zero, so
        // it gets a value that no row types.
        QVERIFY(db.exec(QStringLiteral("UPDATE SalPackage SET CostToComp = 4321")));
        MessageRecorder messages;
        SalaryPackageWindow window(kind);
        QVERIFY(ShowActive(window));
        QWidget* panel = Panel(window);
        QVERIFY(panel && !panel->isVisible());

        Type(window, QStringLiteral("numNetMonSalReq"), amount);
        Click(window, QStringLiteral("cmdPrint"));
        // Only Print has been clicked so far, so a tax figure above zero shows that Print did the
        // calculation itself.
        QVERIFY(window.values().TaxDeducted > 0);  // calculated before the panel showed
        QVERIFY(panel->isVisible());
        // A child widget is clipped to its parent, so a panel reaching past the window's edge
        // would be partly hidden.
        QVERIFY(window.rect().contains(panel->geometry()));
        QVERIFY(WindowButtonsDisabled(window));
        // Print stays enabled while the panel shows, which is why it is not in the lists of the
        // two helpers above.
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->isEnabled());
        // A null result is the expected one here: the panel has no such radio button.
        QVERIFY(!window.findChild<QRadioButton*>(QStringLiteral("Option1")));
        auto* nameBox = window.findChild<TextField*>(QStringLiteral("Text1"));
        QVERIFY(nameBox);
        // The name can be typed straight away. An application has a focus widget only while one of
        // its windows is active, so this relies on ShowActive above.
        QCOMPARE(QApplication::focusWidget(), nameBox);
        QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("lblName"))->text(), QStringLiteral("Taxpayer's name :(max50Chrs."));
        QTest::keyClicks(nameBox, QStringLiteral("J Smith"));

        // This button accepts the panel: the record is written, the panel closes and the preview
        // opens, all before the click returns.
        Click(window, QStringLiteral("cmdVR"));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!panel->isVisible());
        QVERIFY(WindowButtonsEnabled(window));
        QCOMPARE(Text(db, QStringLiteral("MonAnn")), heading);
        QCOMPARE(Text(db, QStringLiteral("MonAnnSal")), salaryText);
        QCOMPARE(Text(db, QStringLiteral("TPName")), QStringLiteral("J Smith"));
        // NetMonSal takes the typed amount in every kind of window, while CostToComp depends on
        // the direction.
        QCOMPARE(Number(db, QStringLiteral("NetMonSal")), amount.toDouble());
        QCOMPARE(Number(db, QStringLiteral("CostToComp")), costToComp);
        // The calculated figures are compared with what the window holds and not with fixed
        // numbers, so a change in the tax figures does not break this test.
        QCOMPARE(Number(db, QStringLiteral("TaxDeduct")), window.values().TaxDeducted);
        QCOMPARE(Number(db, QStringLiteral("UIFContCC")), window.values().UifEmployer);
        QCOMPARE(Number(db, QStringLiteral("GSal")), window.values().GrossOrTakeHome);
        QCOMPARE(Number(db, QStringLiteral("TotCostComp")), window.values().TotalCostToCompany);
        const QList<ReportPreview*> previews = OpenPreviews();
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first()->windowTitle(), title);
        QVERIFY(previews.first()->document().toPlainText().contains(QStringLiteral("J Smith")));
    }

    // What the window shows goes to the record: the other expenses with an overtyped
    // cost-to-company amount, the directive, the members' texts and the once-off note.
    void recordFollowsTheWindow()
    {
        MessageRecorder messages;
        SalaryPackageWindow window(SalaryPackageKind::MorvelMon);
        QVERIFY(ShowActive(window));
        const ReportDbFixture db(ReportDbPath());
        Type(window, QStringLiteral("numNetMonSalReq"), QStringLiteral("30000"));
        Type(window, QStringLiteral("numCompCar"), QStringLiteral("250000"));
        Type(window, QStringLiteral("numTravAll"), QStringLiteral("2000"));
        Type(window, QStringLiteral("numOTaxFB"), QStringLiteral("150"));
        Type(window, QStringLiteral("numPMems"), QStringLiteral("2"));
        Type(window, QStringLiteral("numAddBens"), QStringLiteral("3"));
        // Rows 1 and 3 get a description but a zero amount, to show that a text alone does not
        // make a row print.
        const QList<double> amounts{500, 0, 250, 0};
        for (int row = 0; row < 4; ++row) {
            Type(window, QStringLiteral("txtOtherDet(%1)").arg(row), QStringLiteral("Expense %1").arg(row));
            Type(window, QStringLiteral("numOtherDet(%1)").arg(row), QString::number(amounts[row]));
        }
        // Only row 2 has its cost-to-company amount typed over. Row 0's is never typed and is
        // still expected as 500, so that cost follows the employee's amount, while row 2 has 250
        // for the employee and 300 for the company.
        Type(window, QStringLiteral("numOtherDetCC(2)"), QStringLiteral("300"));
        window.findChild<QRadioButton*>(QStringLiteral("Option3(0)"))->click();
        Click(window, QStringLiteral("cmdPrint"));
        Click(window, QStringLiteral("cmdVR"));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));

        QCOMPARE(Number(db, QStringLiteral("TravAllCC")), 2000.0);
        QCOMPARE(Number(db, QStringLiteral("OtherTaxFBCC")), 150.0);
        QCOMPARE(Number(db, QStringLiteral("PMems")), 2.0);
        QCOMPARE(Number(db, QStringLiteral("AddBens")), 3.0);
        QCOMPARE(Number(db, QStringLiteral("TaxFreeMedPrint")), window.values().TaxFreeMed);
        // The amounts per member are written out here, unlike the tax-free figure above, so these
        // two texts must change when the window's amounts do.
        QCOMPARE(Text(db, QStringLiteral("PrinMembers")), QStringLiteral("(R 670pm each)"));
        QCOMPARE(Text(db, QStringLiteral("BenMembers")), QStringLiteral("(R 410pm each)"));
        QCOMPARE(Text(db, QStringLiteral("RADirective")), QStringLiteral("Yes"));
        QCOMPARE(Text(db, QStringLiteral("OEXPTXT")), QStringLiteral("Other Expenses :"));
        const QList<double> costs{500, 0, 300, 0};
        for (int row = 0; row < 4; ++row) {
            const QString n = QString::number(row);
            // A row is printed only if its amount is above zero. Row 1 holds "Expense 1" and 0, so
            // its text and its "R" sign are both blank in the record.
            const bool printed = amounts[row] > 0;
            QCOMPARE(Text(db, "ODedTxt" + n), printed ? QStringLiteral("Expense %1").arg(row) : QString());
            QCOMPARE(Text(db, "ODedR" + n), printed ? QStringLiteral("R") : QString());
            QCOMPARE(Number(db, "ODedNum" + n), amounts[row]);
            QCOMPARE(Number(db, "ODedNumCC" + n), costs[row]);
        }
        // The note is one sentence split over two fields, and its amount is the car value typed
        // into numCompCar. It appears while the company has no running cost for the car.
        QCOMPARE(Text(db, QStringLiteral("PlusCompCar1")), QStringLiteral("(plus a 'once-off' cost of R 250000"));
        QCOMPARE(Text(db, QStringLiteral("PlusCompCar2")), QStringLiteral("for the company car and this does not include fuel, maintenance etc)."));

        // No other expenses, no directive, a car cost: the rows, the heading and the note go.
        for (int row = 0; row < 4; ++row)
            Type(window, QStringLiteral("numOtherDet(%1)").arg(row), QStringLiteral("0"));
        // The car value is still 250000, so it is this cost alone that makes the note go.
        Type(window, QStringLiteral("numCCCompCar"), QStringLiteral("4000"));
        window.findChild<QRadioButton*>(QStringLiteral("Option3(1)"))->click();
        Click(window, QStringLiteral("cmdPrint"));
        // The second print goes to the same record as the first. A blank has to be written like
        // any other value, because a field left out of the write would keep its old text, such as
        // "Expense 0".
        Click(window, QStringLiteral("cmdVR"));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(Text(db, QStringLiteral("RADirective")), QStringLiteral("No"));
        QCOMPARE(Number(db, QStringLiteral("CompCarCC")), 4000.0);
        QCOMPARE(Text(db, QStringLiteral("OEXPTXT")), QString());
        // The descriptions are still in the window and only the amounts are zero, so the blanks
        // come from the rule for zero amounts.
        for (int row = 0; row < 4; ++row) {
            const QString n = QString::number(row);
            QCOMPARE(Text(db, "ODedTxt" + n), QString());
            QCOMPARE(Text(db, "ODedR" + n), QString());
            QCOMPARE(Number(db, "ODedNum" + n), 0.0);
            QCOMPARE(Number(db, "ODedNumCC" + n), 0.0);
        }
        QCOMPARE(Text(db, QStringLiteral("PlusCompCar1")), QString());
        QCOMPARE(Text(db, QStringLiteral("PlusCompCar2")), QString());
    }

    // By the time the panel is cancelled, Print has calculated and a name has been typed. None of
    // that may reach the record, which is still blank because the folder is new, and no preview
    // may open.
    void cancelWritesNothing()
    {
        MessageRecorder messages;
        SalaryPackageWindow window(SalaryPackageKind::TavrinAnn);
        QVERIFY(ShowActive(window));
        Type(window, QStringLiteral("numNetMonSalReq"), QStringLiteral("90000"));
        Click(window, QStringLiteral("cmdPrint"));
        QTest::keyClicks(window.findChild<TextField*>(QStringLiteral("Text1")), QStringLiteral("J Smith"));
        Click(window, QStringLiteral("cmdCancel"));
        QVERIFY(!Panel(window)->isVisible());
        QVERIFY(WindowButtonsEnabled(window));
        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(Text(db, QStringLiteral("MonAnn")), QString());
        QCOMPARE(Text(db, QStringLiteral("TPName")), QString());
        QCOMPARE(Number(db, QStringLiteral("NetMonSal")), 0.0);
        QVERIFY(OpenPreviews().isEmpty());
        QVERIFY(messages.messages.isEmpty());
    }

    // A record that cannot be written is reported; the last print's record stays as it was
    // and the window goes on working.
    void failedWriteKeepsTheRecordAndTheWindow()
    {
        MessageRecorder messages;
        SalaryPackageWindow window(SalaryPackageKind::MorvelMon);
        QVERIFY(ShowActive(window));
        Type(window, QStringLiteral("numNetMonSalReq"), QStringLiteral("20000"));
        Click(window, QStringLiteral("cmdPrint"));
        QTest::keyClicks(window.findChild<TextField*>(QStringLiteral("Text1")), QStringLiteral("J Smith"));
        Click(window, QStringLiteral("cmdVR"));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        // The first print's preview is closed so that the later check for no previews is about the
        // failed print alone.
        ClosePreviews();
        // The tax is copied now because the next Print calculates again and replaces the window's
        // values.
        const double tax = window.values().TaxDeducted;
        {
            const ReportDbFixture db(ReportDbPath());
            // With the column gone, the next write names a field the table lacks and fails,
            // although its other fields are good.
            QVERIFY(db.exec(QStringLiteral("ALTER TABLE SalPackage DROP COLUMN PlusCompCar2")));
        }

        // The amount and the name both differ from the first print, so any part of the failed
        // write that was saved would show in the record.
        Type(window, QStringLiteral("numNetMonSalReq"), QStringLiteral("25000"));
        Click(window, QStringLiteral("cmdPrint"));
        Type(window, QStringLiteral("Text1"), QStringLiteral("A Other"));
        Click(window, QStringLiteral("cmdVR"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
        // The message has to name the missing field, so that the user can tell what is wrong with
        // the database.
        QVERIFY(messages.lastText().contains(QStringLiteral("PlusCompCar2")));
        QVERIFY(OpenPreviews().isEmpty());
        const ReportDbFixture db(ReportDbPath());
        // All four values belong to the first print. A partly saved record would show "A Other" or
        // 25000 among them.
        QCOMPARE(Text(db, QStringLiteral("TPName")), QStringLiteral("J Smith"));
        QCOMPARE(Number(db, QStringLiteral("NetMonSal")), 20000.0);
        QCOMPARE(Number(db, QStringLiteral("CostToComp")), 20000.0);
        QCOMPARE(Number(db, QStringLiteral("TaxDeduct")), tax);

        QVERIFY(!Panel(window)->isVisible());
        QVERIFY(WindowButtonsEnabled(window));
        Type(window, QStringLiteral("numNetMonSalReq"), QStringLiteral("30000"));
        Click(window, QStringLiteral("cmdCalculate"));
        // Calculate works again after the failure, and 30000 gives more tax than the 20000 of the
        // first print.
        QVERIFY(window.values().TaxDeducted > tax);
        Click(window, QStringLiteral("cmdPrint"));
        QVERIFY(Panel(window)->isVisible());
        // The name typed for the failed print is still in the box, so the user need not type it
        // again.
        QCOMPARE(window.findChild<TextField*>(QStringLiteral("Text1"))->text(), QStringLiteral("A Other"));
    }

    // The figures a window hands to its printout, each from its own value, without a window.
    void printValuesFromTheWindowValues()
    {
        // Apart from NetRequired and MainMembers, which are both 1, each number is used once. A
        // print value taken from the wrong field then shows up as a wrong number in the
        // comparison.
        SalaryPackageValues v;
        v.Age = 66;
        v.NetRequired = 1;
        v.PackageAmount = 2;
        v.CarValue = 3;
        v.TravelAllowance = 4;
        v.MedAidEmployee = 5;
        v.MainMembers = 1;
        v.ExtraMembers = 7;
        v.OtherFringe = 8;
        v.RaDeduction = 9;
        v.TaxDirective = true;
        v.MedDeductions = 10;
        v.OtherText = {"a", "b", "c", "d"};
        v.OtherAmount = {11, 12, 13, 14};
        v.CarCostCC = 15;
        v.MedAidEmployer = 16;
        v.OtherAmountCC = {17, 18, 19, 20};
        v.PensionDeducted = 21;
        v.EmployerPension = 22;
        v.ProvidentDeducted = 23;
        v.EmployerProvident = 24;
        v.UifEmployee = 25;
        v.UifEmployer = 26;
        v.SkillsLevy = 27;
        v.TaxDeducted = 28;
        v.TaxFreeMed = 29;
        v.GrossOrTakeHome = 30;
        v.TotalCostToCompany = 31;
        using Direction = SalaryPackagePrintValues::Direction;
        using Period = SalaryPackagePrintValues::Period;
        // The name has a letter outside ASCII to show that it passes through unchanged. The
        // once-off cost of 32 is an argument of its own and not one of the window's values.
        const SalaryPackagePrintValues forward = SalaryPackagePrintValuesFrom(v, Direction::Forward, Period::Annual, QStringLiteral("Zoë"), 32);
        QCOMPARE(forward.direction, Direction::Forward);
        QCOMPARE(forward.period, Period::Annual);
        QCOMPARE(forward.name, QStringLiteral("Zoë"));
        const QList<double> got{forward.age,
                                forward.amount,
                                forward.amountCostToCompany,
                                forward.carValue,
                                forward.carCostCC,
                                forward.travelAllowance,
                                forward.travelAllowanceCC,
                                forward.medAidEmployee,
                                forward.medAidEmployer,
                                forward.mainMembers,
                                forward.extraMembers,
                                forward.taxFreeMed,
                                forward.otherFringe,
                                forward.otherFringeCC,
                                forward.pensionDeducted,
                                forward.employerPension,
                                forward.providentDeducted,
                                forward.employerProvident,
                                forward.raDeduction,
                                forward.medDeductions,
                                forward.uifEmployee,
                                forward.uifEmployer,
                                forward.skillsLevy,
                                forward.taxDeducted,
                                forward.grossOrTakeHome,
                                forward.totalCostToCompany,
                                forward.onceOff};
        // The order is that of the list above, so a field added to one must be added at the same
        // place in the other. Going forward, the package amount 2 is both the amount and the cost
        // to company. The travel allowance 4 and the other fringe benefits 8 also appear twice,
        // because the company's figure is the same as the employee's.
        const QList<double> expected{66, 2, 2, 3, 15, 4, 4, 5, 16, 1, 7, 29, 8, 8, 21, 22, 23, 24, 9, 10, 25, 26, 27, 28, 30, 31, 32};
        QCOMPARE(got, expected);
        QVERIFY(!forward.directiveNo);
        for (int row = 0; row < 4; ++row) {
            // Row 0 expects "a", 11 and 17, and row 3 expects "d", 14 and 20, so text, amount and
            // company cost must stay together in their row.
            QCOMPARE(forward.otherExpenses[row].text, QString(QChar(u'a' + row)));
            QCOMPARE(forward.otherExpenses[row].amount, 11.0 + row);
            QCOMPARE(forward.otherExpenses[row].amountCC, 17.0 + row);
        }

        // directiveNo is the reverse of TaxDirective: it was false above with a directive, and
        // must be true without one.
        v.TaxDirective = false;
        const SalaryPackagePrintValues grossUp = SalaryPackagePrintValuesFrom(v, Direction::GrossUp, Period::Monthly, QString(), 0);
        // A gross-up starts from the net amount required, 1, and not from the package amount, 2.
        // Its cost to company is 0 here, but that zero never reaches the record, as the 4321 in
        // the first test shows.
        QCOMPARE(grossUp.amount, 1.0);
        QCOMPARE(grossUp.amountCostToCompany, 0.0);
        QVERIFY(grossUp.directiveNo);
    }

private:
    // The test object lives for the whole run, so the folder is held by pointer and can be made
    // and removed around each test.
    std::unique_ptr<TempDataFolder> folder_;
};

// With the widgets module in use, QTEST_MAIN creates the QApplication that the windows and the
// focus checks need.
QTEST_MAIN(SalaryPackagePrintPanelTest)
#include "tst_salarypackageprintpanel.moc"
