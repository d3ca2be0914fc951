// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDbFixture.h"
#include "reports/ReportRecordStore.h"
#include "support/TestSupport.h"
#include "stores/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// Runs ReportRecordStore::write on a report database in a temporary data folder and reads the
// outcome back through ReportDbFixture, so the store is not checked by its own code. A write takes
// a table name and a list of field and value pairs, and returns a text: empty for success,
// otherwise the error. The tests check what a good write changes and leaves alone, and that a
// failed one keeps the old record and creates no row or file. Each test makes its TempDataFolder
// before it asks for ReportDbPath(), so the tests share no records.
class ReportRecordStoreTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names a table with one text field and one number field that stand for its columns.
    // QFETCH looks the columns up by name at run time, so a column renamed here must be renamed in
    // the test as well.
    void everyTableHoldsOneBlankRecord_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("textField");
        QTest::addColumn<QString>("numberField");
        QTest::newRow("SalPackage") << "SalPackage"
                                    << "PlusCompCar2"
                                    << "TotCostComp";
        QTest::newRow("IRP5Ann") << "IRP5Ann"
                                 << "EOE"
                                 << "PAYENum";
        QTest::newRow("IRP5Mon") << "IRP5Mon"
                                 << "SDL"
                                 << "TravTwo";
        QTest::newRow("IRP5Week") << "IRP5Week"
                                  << "EDateNum"
                                  << "UIFEMPRNum";
        QTest::newRow("IRP5Day") << "IRP5Day"
                                 << "Total"
                                 << "SDLNum";
        QTest::newRow("compcar") << "compcar"
                                 << "FBCC3"
                                 << "FBANS2";
        QTest::newRow("traveldeduction") << "traveldeduction"
                                         << "DateEnd"
                                         << "CARNO";
        QTest::newRow("CarComparison") << "CarComparison"
                                       << "YesNo"
                                       << "TaxComit3";
        QTest::newRow("CompHouse") << "CompHouse"
                                   << "Power"
                                   << "Amount";
    }
    void everyTableHoldsOneBlankRecord()
    {
        QFETCH(QString, table);
        QFETCH(QString, textField);
        QFETCH(QString, numberField);
        TempDataFolder folder;
        const ReportDbFixture db(ReportDbPath());
        // The store changes the one row that is there and adds none, so every table has to start
        // with exactly one.
        QCOMPARE(db.recordCount(table), 1);
        QCOMPARE(db.field(table, textField).toString(), QString());
        QCOMPARE(db.field(table, numberField).toDouble(), 0.0);
        // Text fields keep texts and number fields take doubles and the integer 0.
        const QString error = ReportRecordStore(ReportDbPath())
                                  .write(table, {{textField, QStringLiteral("01/03/2010")},
                                                 {numberField, 12345.67},
                                                 {numberField, QVariant::fromValue<qint16>(0)}});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A text that looks like a date or a division has to come back character for character.
        QCOMPARE(db.field(table, textField), QVariant(QStringLiteral("01/03/2010")));
        // The number field is named twice in the write, first with 12345.67 and then with the
        // integer 0. The later value wins, so 0.0 here means that both types were accepted and the
        // second one was kept.
        QCOMPARE(db.field(table, numberField).toDouble(), 0.0);
        QCOMPARE(db.recordCount(table), 1);
    }

    void writesTheNamedFieldsAndLeavesTheOthers()
    {
        TempDataFolder folder;
        const ReportRecordStore store(ReportDbPath());
        QCOMPARE(store.write(QStringLiteral("CompHouse"), {{QStringLiteral("TPName"), QStringLiteral("A Person")},
                                                           {QStringLiteral("Salary"), 250000.5},
                                                           {QStringLiteral("Amount"), 1234.56}}),
                 QString());
        // Names in any case; a later value for the same field wins.
        QCOMPARE(store.write(QStringLiteral("comphouse"), {{QStringLiteral("tpname"), QStringLiteral("B Person")},
                                                           {QStringLiteral("ROOMS"), 4.0},
                                                           {QStringLiteral("Rooms"), 5.0}}),
                 QString());
        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(db.field(QStringLiteral("CompHouse"), QStringLiteral("TPName")).toString(), QStringLiteral("B Person"));
        QCOMPARE(db.field(QStringLiteral("CompHouse"), QStringLiteral("Rooms")).toDouble(), 5.0);
        // The second write names neither Salary nor Amount, so both keep the values of the first.
        QCOMPARE(db.field(QStringLiteral("CompHouse"), QStringLiteral("Salary")).toDouble(), 250000.5);
        QCOMPARE(db.field(QStringLiteral("CompHouse"), QStringLiteral("Amount")).toDouble(), 1234.56);
        QCOMPARE(db.recordCount(QStringLiteral("CompHouse")), 1);
    }

    // An empty badField means that no bad field is added, so in the second row the table name
    // alone causes the failure.
    void failedWriteLeavesThePreviousRecordWhole_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("badField");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unknown field last") << "compcar"
                                            << "NoSuchField"
                                            << "table compcar has no field NoSuchField";
        QTest::newRow("unknown table") << "NoSuchTable"
                                       << ""
                                       << "it has no table NoSuchTable";
    }
    void failedWriteLeavesThePreviousRecordWhole()
    {
        QFETCH(QString, table);
        QFETCH(QString, badField);
        QFETCH(QString, problem);
        TempDataFolder folder;
        const ReportRecordStore store(ReportDbPath());
        // This good record goes to compcar in both rows and is what must still be there after the
        // failure.
        QCOMPARE(store.write(QStringLiteral("compcar"), {{QStringLiteral("TPName"), QStringLiteral("First")}, {QStringLiteral("FBCC1"), 150000.0}}),
                 QString());
        ReportRecord second{{QStringLiteral("TPName"), QStringLiteral("Second")}, {QStringLiteral("FBCC1"), 99.0}};
        // The bad field goes after two good ones. A store that saved field by field would have
        // changed TPName and FBCC1 before it met the bad one, and the checks at the end would find
        // "Second" and 99.
        if (!badField.isEmpty())
            second.append({badField, 1.0});
        const QString error = store.write(table, second);
        QVERIFY(error.contains(ReportDbPath()));
        QVERIFY2(error.contains(problem), qPrintable(error));
        // The record is read from compcar and not from the table under test, which does not exist
        // in the second row.
        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(db.field(QStringLiteral("compcar"), QStringLiteral("TPName")).toString(), QStringLiteral("First"));
        QCOMPARE(db.field(QStringLiteral("compcar"), QStringLiteral("FBCC1")).toDouble(), 150000.0);
    }

    // An SQL UPDATE that matches no row is no error to the database, so the store has to notice
    // the empty table itself.
    void noRecordIsAFailureAndNoneIsAdded()
    {
        TempDataFolder folder;
        {
            // The inner block ends the fixture before the store opens the same file.
            const ReportDbFixture db(ReportDbPath());
            QVERIFY(db.exec(QStringLiteral("DELETE FROM CompHouse")));
        }
        const QString error = ReportRecordStore(ReportDbPath()).write(QStringLiteral("CompHouse"), {{QStringLiteral("TPName"), QStringLiteral("X")}});
        QVERIFY2(error.contains(QStringLiteral("table CompHouse has no record")), qPrintable(error));
        QCOMPARE(ReportDbFixture(ReportDbPath()).recordCount(QStringLiteral("CompHouse")), 0);
    }

    // SQLite by default creates a database file that is missing when it is opened, which would
    // turn a wrong path into an empty database. Hence the last check that no file has appeared.
    void missingFileIsReportedAndNeverCreated()
    {
        TempDataFolder folder;
        QVERIFY(QFile::remove(ReportDbPath()));
        const QString error = ReportRecordStore(ReportDbPath()).write(QStringLiteral("CompHouse"), {{QStringLiteral("TPName"), QStringLiteral("X")}});
        QCOMPARE(error, QStringLiteral("The report database \"%1\" could not be used: the file does not exist.").arg(ReportDbPath()));
        QVERIFY(!QFileInfo::exists(ReportDbPath()));
    }

    // In a URI, # starts a fragment, ? starts a query and %20 stands for a space. A store that
    // treated the path as a URI without escaping it would look for another file.
    void pathWithSpacesAndSignsIsUsedAsItIs()
    {
        TempDataFolder folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Pay roll #1 %20 ?x")));
        const QString path = folder.file(QStringLiteral("Pay roll #1 %20 ?x/Crysprin.db"));
        QVERIFY(QFile::copy(ReportDbPath(), path));
        QCOMPARE(ReportRecordStore(path).write(QStringLiteral("CompHouse"), {{QStringLiteral("TPName"), QStringLiteral("Y")}}), QString());
        QCOMPARE(ReportDbFixture(path).field(QStringLiteral("CompHouse"), QStringLiteral("TPName")).toString(), QStringLiteral("Y"));
        const QString elsewhere = folder.file(QStringLiteral("Pay roll #1 %20 ?x/Other.db"));
        // Even a write with no fields must fail when the file is missing, and must not create it.
        QVERIFY(!ReportRecordStore(elsewhere).write(QStringLiteral("CompHouse"), {}).isEmpty());
        QVERIFY(!QFileInfo::exists(elsewhere));
    }

    void readOnlyFileIsReportedAndUnchanged()
    {
        TempDataFolder folder;
        QVERIFY(QFile(ReportDbPath()).setPermissions(QFileDevice::ReadOwner));
        const QString error = ReportRecordStore(ReportDbPath()).write(QStringLiteral("CompHouse"), {{QStringLiteral("TPName"), QStringLiteral("X")}});
        // Write permission comes back before the checks, because a failing QVERIFY leaves the test
        // at once and would leave the file read-only.
        QFile(ReportDbPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY2(error.contains(ReportDbPath()) && error.contains(QStringLiteral("read-only")), qPrintable(error));
        QCOMPARE(ReportDbFixture(ReportDbPath()).field(QStringLiteral("CompHouse"), QStringLiteral("TPName")).toString(), QString());
    }

    void lockedDatabaseIsReportedAndUnchanged()
    {
        TempDataFolder folder;
        const ReportDbFixture other(ReportDbPath());
        // A second connection holds the exclusive lock during the write, as another program might.
        QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        const QString error = ReportRecordStore(ReportDbPath()).write(QStringLiteral("CompHouse"), {{QStringLiteral("TPName"), QStringLiteral("X")}});
        // The lock is released before the checks, so a failing one cannot leave the transaction
        // open. The record is then read through this same connection.
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
        QVERIFY2(error.contains(ReportDbPath()) && error.contains(QStringLiteral("locked")), qPrintable(error));
        QCOMPARE(other.field(QStringLiteral("CompHouse"), QStringLiteral("TPName")).toString(), QString());
    }
};

// QTEST_MAIN supplies main() and runs the private slots as tests, with each _data slot feeding the
// test of the same name. The moc file is included below because the Q_OBJECT class is declared in
// a .cpp file.
QTEST_MAIN(ReportRecordStoreTest)
#include "tst_reportrecordstore.moc"
