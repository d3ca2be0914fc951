// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDbFixture.h"
#include "printing/ReportPreview.h"
#include "salarypackage/SalaryPackagePrint.h"
#include "stores/ProgramPaths.h"
#include "support/TestSupport.h"
#include "taxyear/TaxYear.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

using Direction = SalaryPackagePrintValues::Direction;
using Period = SalaryPackagePrintValues::Period;

// Builds one set of inputs that the tests vary. Direction and period are parameters because they
// choose the window being imitated, while the figures stay the same. The once-off cost, the
// directive flag and the other expenses are not set here, so a test that depends on them has to
// set them itself.
SalaryPackagePrintValues Sample(Direction direction, Period period)
{
    SalaryPackagePrintValues v;
    v.direction = direction;
    v.period = period;
    v.name = QStringLiteral("J Smith");
    v.age = 42;
    v.amount = 20000;
    v.amountCostToCompany = 20000;
    v.carValue = 180000;
    v.carCostCC = 3500;
    v.travelAllowance = 1500;
    v.travelAllowanceCC = 1500;
    v.medAidEmployee = 900;
    v.medAidEmployer = 1100;
    v.mainMembers = 2;
    v.extraMembers = 1;
    v.taxFreeMed = 1750;
    v.otherFringe = 300;
    v.otherFringeCC = 300;
    // Several amounts carry cents on purpose: 1500.25, 2000.5 or 26543.21 would come back changed
    // if a column or a conversion on the way to the database cut them to whole numbers.
    v.pensionDeducted = 1500.25;
    v.employerPension = 2000.5;
    v.providentDeducted = 0;
    v.employerProvident = 0;
    v.raDeduction = 625.75;
    v.medDeductions = 0;
    v.uifEmployee = 124.78;
    v.uifEmployer = 124.78;
    v.skillsLevy = 254.1;
    v.taxDeducted = 4321.09;
    v.grossOrTakeHome = 26543.21;
    v.totalCostToCompany = 33333.33;
    return v;
}

// Finds the previews through the application's list of top-level widgets, since the print
// functions hand nothing back. Hidden previews are left out, so one that has been closed but not
// yet deleted does not count as open.
QList<ReportPreview*> OpenPreviews()
{
    QList<ReportPreview*> previews;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<ReportPreview*>(widget); preview && preview->isVisible())
            previews << preview;
    return previews;
}

QString Text(const ReportDbFixture& db, const char* field)
{
    return db.field(QStringLiteral("SalPackage"), QString::fromLatin1(field)).toString();
}

// An invalid variant gives -1, so it cannot pass for a stored 0 in the checks that expect 0.0. A
// valid variant that does not convert to a number still gives 0.
double Number(const ReportDbFixture& db, const QString& field)
{
    const QVariant value = db.field(QStringLiteral("SalPackage"), field);
    return value.isValid() ? value.toDouble() : -1;
}

}  // namespace

// Qt Test runs the private slots as tests in the order of declaration and calls cleanup() after
// each one, and after each data row. A slot whose name ends in _data fills the table for the test
// of the same name. The tests that print create their own data folder as a local, so no stored row
// passes from one test to the next.
class SalaryPackageRecordTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (ReportPreview* preview : OpenPreviews())
            preview->close();
        // Deferred deletions wait for an event loop, which does not run between test functions.
        // Sending them here removes closed previews now, so that the next test starts with none
        // left over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Compares whole lists of names, so a missing, added or moved field fails. A forward
    // calculation gives all 51 names and a gross-up gives 50, the same order without CostToComp.
    void fieldsAreWrittenInOrder()
    {
        const QStringList order{"MonAnn",      "TPName",       "TPAge",           "MonAnnSal",   "NetMonSal",    "CostToComp",
                                "CompCar",     "CompCarCC",    "TravAll",         "TravAllCC",   "MedAidCont",   "MedAidContCC",
                                "PMems",       "AddBens",      "TaxFreeMedPrint", "OtherTaxFB",  "OtherTaxFBCC", "PenDeduct",
                                "PenDeductCC", "ProvDeduct",   "ProvDeductCC",    "RADirective", "RADeduct",     "MedDeduct",
                                "UIFCont",     "UIFContCC",    "SkillLevy",       "TaxDeduct",   "PrinMembers",  "BenMembers",
                                "OEXPTXT",     "ODedTxt0",     "ODedR0",          "ODedNum0",    "ODedNumCC0",   "ODedTxt1",
                                "ODedR1",      "ODedNum1",     "ODedNumCC1",      "ODedTxt2",    "ODedR2",       "ODedNum2",
                                "ODedNumCC2",  "ODedTxt3",     "ODedR3",          "ODedNum3",    "ODedNumCC3",   "GSal",
                                "TotCostComp", "PlusCompCar1", "PlusCompCar2"};
        QStringList forward;
        for (const ReportField& field : SalaryPackageRecord(CurrentTaxYear(), Sample(Direction::Forward, Period::Annual)))
            forward << field.name;
        QCOMPARE(forward, order);
        QStringList grossUp;
        for (const ReportField& field : SalaryPackageRecord(CurrentTaxYear(), Sample(Direction::GrossUp, Period::Annual)))
            grossUp << field.name;
        // The negative lookahead keeps every name except exactly CostToComp. The $ inside it
        // matters: without it, any name that merely begins with those letters would be dropped
        // too.
        QCOMPARE(grossUp, QStringList(order).filter(QRegularExpression(QStringLiteral("^(?!CostToComp$)"))));
    }

    // Four rows cover both directions with both periods. Direction decides between the Tavrin and
    // Morvel names in heading and title. The salary text follows the period alone, so it is the
    // same for both directions.
    void eachWindowPrintsItsHeadingTemplateAndTitle_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<Period>("period");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("salaryText");
        QTest::addColumn<QString>("title");
        QTest::newRow("frmTavrinMon") << Direction::GrossUp << Period::Monthly << "Tavrin Salary Package Calculation : Monthly"
                                      << "Net monthly salary required"
                                      << "Tavrin2011 Monthly - To export printout click on the suitcase button or goto Pellix Help";
        QTest::newRow("frmTavrinAnn") << Direction::GrossUp << Period::Annual << "Tavrin Salary Package Calculation : Annual"
                                      << "Net annual salary required"
                                      << "Tavrin2011 Annual - To export printout click on the suitcase button or goto Pellix Help";
        QTest::newRow("frmMorvelMon") << Direction::Forward << Period::Monthly << "Morvel Salary Package Calculation : Monthly"
                                      << "Net monthly salary required"
                                      << "Morvel2011 Monthly - To export printout click on the suitcase button or goto Pellix Help";
        QTest::newRow("frmMorvelAnn") << Direction::Forward << Period::Annual << "Morvel Salary Package Calculation : Annual"
                                      << "Net annual salary required"
                                      << "Morvel2011 Annual - To export printout click on the suitcase button or goto Pellix Help";
    }
    // Follows one print through each stage that can be seen: no message, the stored row, the open
    // preview, and last the request that names template and title.
    void eachWindowPrintsItsHeadingTemplateAndTitle()
    {
        QFETCH(Direction, direction);
        QFETCH(Period, period);
        QFETCH(QString, heading);
        QFETCH(QString, salaryText);
        QFETCH(QString, title);
        // Locals are destroyed in reverse order, so the database fixture declared further down is
        // gone before this folder is. Keep the folder declared first.
        TempDataFolder folder;
        MessageRecorder messages;
        SalPackPrint(CurrentTaxYear(), Sample(direction, period), ReportDestination::Window, nullptr);
        // Checked before the database is read, so that a failed print reports its own message text
        // rather than a puzzling difference in some field.
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));

        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(Text(db, "MonAnn"), heading);
        QCOMPARE(Text(db, "MonAnnSal"), salaryText);
        QCOMPARE(Text(db, "TPName"), QStringLiteral("J Smith"));
        QCOMPARE(Number(db, "TPAge"), 42.0);
        QCOMPARE(Number(db, "NetMonSal"), 20000.0);
        QCOMPARE(Number(db, "PenDeductCC"), 2000.5);
        QCOMPARE(Number(db, "SkillLevy"), 254.1);
        QCOMPARE(Number(db, "TaxDeduct"), 4321.09);
        QCOMPARE(Number(db, "GSal"), 26543.21);
        QCOMPARE(Number(db, "TotCostComp"), 33333.33);

        const QList<ReportPreview*> previews = OpenPreviews();
        // A failed QCOMPARE returns from the test, so first() below is never called on an empty
        // list.
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first()->windowTitle(), title);
        QVERIFY(previews.first()->document().toPlainText().contains(heading));
        // GSal was stored as 26543.21, and the page shows it with a space between the thousands.
        QVERIFY(previews.first()->document().toPlainText().contains(QStringLiteral("26 543.21")));

        // Builds the request without printing, which makes the template path visible: a gross-up
        // uses Tavrin.rpt and a forward calculation Morvel.rpt, for either period. A request for
        // the printer has an empty title, as no preview window needs one.
        const ReportRequest request = SalaryPackageRequest(CurrentTaxYear(), Sample(direction, period), ReportDestination::Window);
        QCOMPARE(request.templatePath, QDir(ProgramFolder()).filePath(direction == Direction::GrossUp ? "Tavrin.rpt" : "Morvel.rpt"));
        QCOMPARE(SalaryPackageRequest(CurrentTaxYear(), Sample(direction, period), ReportDestination::Printer).title, QString());
    }

    // Prints twice into the same database. The gross-up record has no CostToComp field, so the
    // 31000 of the forward print must still be there afterwards.
    void costToCompanyOnlyFromTheForwardWindows()
    {
        TempDataFolder folder;
        MessageRecorder messages;
        SalaryPackagePrintValues forward = Sample(Direction::Forward, Period::Monthly);
        forward.amountCostToCompany = 31000;
        SalPackPrint(CurrentTaxYear(), forward, ReportDestination::Window, nullptr);
        SalaryPackagePrintValues grossUp = Sample(Direction::GrossUp, Period::Monthly);
        // A marker value that must not turn up in the database: if the gross-up wrote its cost to
        // company, CostToComp would read 777 instead of 31000.
        grossUp.amountCostToCompany = 777;
        grossUp.amount = 15000;
        SalPackPrint(CurrentTaxYear(), grossUp, ReportDestination::Window, nullptr);
        QVERIFY(messages.messages.isEmpty());
        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(Number(db, "CostToComp"), 31000.0);
        // The new 15000 and the Tavrin heading prove that the second print did reach the row.
        // Without them, an unchanged CostToComp could just mean that nothing was written.
        QCOMPARE(Number(db, "NetMonSal"), 15000.0);
        QCOMPARE(Text(db, "MonAnn"), QStringLiteral("Tavrin Salary Package Calculation : Monthly"));
    }

    // Two conditions decide what is printed: the four amounts must add up to more than 0, and a
    // row must itself be above 0.
    void otherExpenseRows_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QList<bool>>("printed");
        QTest::newRow("500, 0, 250, 0") << QList<double>{500, 0, 250, 0} << "Other Expenses :" << QList<bool>{true, false, true, false};
        QTest::newRow("all 0") << QList<double>{0, 0, 0, 0} << "" << QList<bool>{false, false, false, false};
        // The total is -100 + 300 + 0 + 0.01 = 200.01, so the heading appears. Rows 1 and 3 are
        // printed, while the negative row 0 and the zero row 2 stay blank.
        QTest::newRow("negative row, positive total")
            << QList<double>{-100, 300, 0, 0.01} << "Other Expenses :" << QList<bool>{false, true, false, true};
        // Here -300 + 300 = 0, so the heading goes and row 1 is blanked as well, although its own
        // amount is 300.
        QTest::newRow("total not above 0") << QList<double>{-300, 300, 0, 0} << "" << QList<bool>{false, false, false, false};
    }
    void otherExpenseRows()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QString, heading);
        QFETCH(QList<bool>, printed);
        TempDataFolder folder;
        MessageRecorder messages;
        // An earlier print fills every row, so blanking shows.
        SalaryPackagePrintValues full = Sample(Direction::GrossUp, Period::Annual);
        for (int row = 0; row < 4; ++row)
            full.otherExpenses[row] = {QStringLiteral("Earlier %1").arg(row), 10.0 + row, 20.0 + row};
        SalPackPrint(CurrentTaxYear(), full, ReportDestination::Window, nullptr);

        SalaryPackagePrintValues values = Sample(Direction::GrossUp, Period::Annual);
        // The second amount is always 1000 higher, so it is above 0 even where the first is 0 or
        // -300. A row that is blanked all the same shows that the first amount decides, and the
        // "all 0" case shows that the second does not count towards the total.
        for (int row = 0; row < 4; ++row)
            values.otherExpenses[row] = {QStringLiteral("Expense %1").arg(row), amounts[row], amounts[row] + 1000};
        SalPackPrint(CurrentTaxYear(), values, ReportDestination::Window, nullptr);
        QVERIFY(messages.messages.isEmpty());

        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(Text(db, "OEXPTXT"), heading);
        for (int row = 0; row < 4; ++row) {
            const QString n = QString::number(row);
            const QString text = db.field(QStringLiteral("SalPackage"), "ODedTxt" + n).toString();
            const QString r = db.field(QStringLiteral("SalPackage"), "ODedR" + n).toString();
            if (printed[row]) {
                QCOMPARE(text, QStringLiteral("Expense %1").arg(row));
                QCOMPARE(r, QStringLiteral("R"));
                QCOMPARE(Number(db, "ODedNum" + n), amounts[row]);
                QCOMPARE(Number(db, "ODedNumCC" + n), amounts[row] + 1000);
            } else {
                // A blanked row loses all four of its values. "Earlier 0" or 10.0 here would mean
                // that the previous print showed through.
                QCOMPARE(text, QString());
                QCOMPARE(r, QString());
                QCOMPARE(Number(db, "ODedNum" + n), 0.0);
                QCOMPARE(Number(db, "ODedNumCC" + n), 0.0);
            }
        }
    }

    // The once-off remark is split over two fields, the amount in the first and the rest of the
    // sentence in the second; with a cost of 0 both are blank. The directive text is the reverse
    // of its flag: directiveNo set to true gives "No".
    void textsOfTheRecord_data()
    {
        QTest::addColumn<double>("onceOff");
        QTest::addColumn<bool>("directiveNo");
        QTest::addColumn<double>("members");
        QTest::addColumn<QString>("plus1");
        QTest::addColumn<QString>("plus2");
        QTest::addColumn<QString>("directive");
        const QString sentence = QStringLiteral("for the company car and this does not include fuel, maintenance etc).");
        QTest::newRow("no once-off, No") << 0.0 << true << 0.0 << ""
                                         << ""
                                         << "No";
        QTest::newRow("whole once-off, Yes") << 150000.0 << false << 2.0 << "(plus a 'once-off' cost of R 150000" << sentence << "Yes";
        // Fixes the number format: 1234567.5 appears without thousands spaces, without an exponent
        // and without a padded second decimal.
        QTest::newRow("cents once-off") << 1234567.5 << true << 1.0 << "(plus a 'once-off' cost of R 1234567.5" << sentence << "No";
    }
    void textsOfTheRecord()
    {
        QFETCH(double, onceOff);
        QFETCH(bool, directiveNo);
        QFETCH(double, members);
        QFETCH(QString, plus1);
        QFETCH(QString, plus2);
        QFETCH(QString, directive);
        TempDataFolder folder;
        MessageRecorder messages;
        SalaryPackagePrintValues values = Sample(Direction::Forward, Period::Monthly);
        values.onceOff = onceOff;
        values.directiveNo = directiveNo;
        values.mainMembers = members;
        values.extraMembers = members;
        SalPackPrint(CurrentTaxYear(), values, ReportDestination::Window, nullptr);
        QVERIFY(messages.messages.isEmpty());
        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(Text(db, "PlusCompCar1"), plus1);
        QCOMPARE(Text(db, "PlusCompCar2"), plus2);
        QCOMPARE(Text(db, "RADirective"), directive);
        // The rows pass 0, 2 and 1 members and expect the same two texts, so these state an amount
        // per member and do not change with the count. The count itself goes to PMems.
        QCOMPARE(Text(db, "PrinMembers"), QStringLiteral("(R 670pm each)"));
        QCOMPARE(Text(db, "BenMembers"), QStringLiteral("(R 410pm each)"));
        QCOMPARE(Number(db, "PMems"), members);
    }

    // A blank text of the record is stored as an empty text, as the record has it, never as
    // NULL (which a template or a query of the database reads differently).
    void blankTextsAreStoredAsEmptyTexts()
    {
        TempDataFolder folder;
        MessageRecorder messages;
        SalaryPackagePrintValues values = Sample(Direction::Forward, Period::Monthly);
        // A null QString is the risky input, because Qt's SQL layer can bind one as NULL. The
        // once-off cost of 0 blanks the two PlusCompCar fields.
        values.name = QString();
        values.onceOff = 0;
        SalPackPrint(CurrentTaxYear(), values, ReportDestination::Window, nullptr);
        QVERIFY(messages.messages.isEmpty());
        const ReportDbFixture db(ReportDbPath());
        for (const char* field : {"TPName", "OEXPTXT", "ODedTxt0", "ODedR0", "ODedTxt3", "ODedR3", "PlusCompCar1", "PlusCompCar2"}) {
            QSqlQuery query(db.database());
            // Comparing strings in C++ cannot settle this, since a NULL column also reads back as
            // an empty QString. SQLite's typeof() tells the two apart, giving "null" or "text".
            // One arg() call fills both places of %1.
            QVERIFY(query.exec(QStringLiteral("SELECT typeof(%1), %1 FROM SalPackage").arg(QLatin1String(field))));
            QVERIFY(query.next());
            // The field name is added to both sides so that a failure says which field it was, for
            // example "null TPName" against "text TPName".
            QCOMPARE(query.value(0).toString() + u' ' + QLatin1String(field), QStringLiteral("text ") + QLatin1String(field));
            QCOMPARE(query.value(1).toString(), QString());
        }
    }

    // Removes a column that the record writes, which makes the write fail with a database error.
    // One critical message must name both the database file and the column, and no preview may
    // open.
    void failedWriteShowsTheProblemAndStartsNoReport()
    {
        TempDataFolder folder;
        MessageRecorder messages;
        {
            // The braces end this fixture's lifetime before the print starts, so the test is not
            // still holding the database when the program writes to it.
            const ReportDbFixture db(ReportDbPath());
            QVERIFY(db.exec(QStringLiteral("ALTER TABLE SalPackage DROP COLUMN PlusCompCar2")));
        }
        SalPackPrint(CurrentTaxYear(), Sample(Direction::GrossUp, Period::Monthly), ReportDestination::Window, nullptr);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
        QVERIFY(messages.lastText().contains(ReportDbPath()));
        QVERIFY(messages.lastText().contains(QStringLiteral("PlusCompCar2")));
        QVERIFY(OpenPreviews().isEmpty());
        // Sample() would have stored "J Smith", so an empty name shows that nothing of the failed
        // record was kept.
        QCOMPARE(Text(ReportDbFixture(ReportDbPath()), "TPName"), QString());
    }
};

QTEST_MAIN(SalaryPackageRecordTest)
#include "tst_salarypackagerecord.moc"
