// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"
#include "stores/ProgramPaths.h"
#include "stores/SettingsStore.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
// Runs SQL straight on a database file, outside the store.
void Exec(const QString& path, const QString& sql)
{
    {
        // The connection has its own name, so it neither replaces nor reuses the default
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(sql), qPrintable(sql));
    }
    // The block above has ended, so the database handle and the query are gone. Removing a
    // connection still in use makes Qt warn and leaves its queries unusable.
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}
}  // namespace

// Each test makes its own TempDataFolder, which copies the program's databases and points the
// program at the copies, so changes made by one test do not reach the next. The expected starting
// values, such as 1 for the UIF rates and 12478 for the limit, are those of the copied Setup
// table.
class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheFirstRecord()
    {
        TempDataFolder folder;
        const SettingsReadResult result = SettingsStore(SettingsDbPath()).read();
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.record.EmployeeUIF, 1.0);
        QCOMPARE(result.record.EmployerUIF, 1.0);
        QCOMPARE(result.record.SkillLevy, 1.0);
        QCOMPARE(result.record.UIFLimit, 12478.0);
        QCOMPARE(result.record.PensionCont, 0.0);
        QCOMPARE(result.record.EmployerProvCont, 0.0);
    }

    // The windows show the first record's rates while the store cannot be read: they are the
    // record a new store is made with.
    void freshRecordIsTheSchemasFirstRecord()
    {
        TempDataFolder folder;
        const QString path = folder.file(QStringLiteral("made.db"));
        QProcess shell;
        // The schema script is fed to the sqlite3 shell as its input, and the shell creates
        // made.db from it. The store then reads a database built by the script alone, not the copy
        // in the folder.
        shell.setStandardInputFile(QStringLiteral(TAVRIN_SETTINGS_SQL));
        shell.start(QStringLiteral("sqlite3"), {path});
        QVERIFY(shell.waitForFinished(30000));
        QCOMPARE(shell.exitCode(), 0);
        const SettingsReadResult made = SettingsStore(path).read();
        QVERIFY2(made.ok(), qPrintable(made.error));
        SetupRecord fresh = FreshSetupRecord;
        SetupRecord record = made.record;
        // Going through AllSetupFields names the field that differs. The comparison is exact,
        // whereas QCOMPARE lets doubles differ slightly.
        for (SetupField field : AllSetupFields())
            QVERIFY2(SetupValue(record, field) == SetupValue(fresh, field), qPrintable(SetupFieldName(field)));
    }

    // Two writes with different fields come before a single read, so the second must keep what the
    // first stored. EmployerUIF and SkillLevy are in neither write and must still hold 1.
    void writeSetsOnlyTheFieldsGiven()
    {
        TempDataFolder folder;
        const SettingsStore store(SettingsDbPath());
        QVERIFY(store.write({{SetupField::PensionCont, 7.5}, {SetupField::ProvCont, 2.25}}).isEmpty());
        QVERIFY(store.write({{SetupField::EmployeeUIF, 1.5}, {SetupField::UIFLimit, 15000}}).isEmpty());
        const SetupRecord record = store.read().record;
        QCOMPARE(record.PensionCont, 7.5);
        QCOMPARE(record.ProvCont, 2.25);
        QCOMPARE(record.EmployeeUIF, 1.5);
        QCOMPARE(record.UIFLimit, 15000.0);
        QCOMPARE(record.EmployerUIF, 1.0);
        QCOMPARE(record.SkillLevy, 1.0);
    }

    // The store takes back every value the Setup panels accept, the limits included.
    void valuesAtTheEdgesReadBack_data()
    {
        // The rows sit on the ends of the accepted ranges, 0 to 100 for a rate and 0 to 999999 for
        // the limit. Values just outside belong in the failure test below.
        QTest::addColumn<SetupField>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("rate 0") << SetupField::PensionCont << 0.0;
        QTest::newRow("rate 100") << SetupField::EmployerUIF << 100.0;
        QTest::newRow("UIF limit 0") << SetupField::UIFLimit << 0.0;
        QTest::newRow("UIF limit 999 999") << SetupField::UIFLimit << 999999.0;
    }
    void valuesAtTheEdgesReadBack()
    {
        QFETCH(SetupField, field);
        QFETCH(double, value);
        TempDataFolder folder;
        const SettingsStore store(SettingsDbPath());
        QVERIFY(store.write({{field, value}}).isEmpty());
        // This read covers the whole record and checks ranges, so ok() already shows that the edge
        // value counts as inside.
        SettingsReadResult result = store.read();
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(SetupValue(result.record, field), value);
    }

    // EmployeeUIF is 1 in the database but comes back as 0 because it was not asked for. A zero in
    // a partial read therefore says nothing about the stored value.
    void partialReadLeavesOtherFieldsZero()
    {
        TempDataFolder folder;
        const SettingsReadResult result = SettingsStore(SettingsDbPath()).read({SetupField::UIFLimit, SetupField::SkillLevy});
        QVERIFY(result.ok());
        QCOMPARE(result.record.UIFLimit, 12478.0);
        QCOMPARE(result.record.SkillLevy, 1.0);
        QCOMPARE(result.record.EmployeeUIF, 0.0);
    }

    void failuresNameTheFileAndTheProblem_data()
    {
        // The breakage is either the word remove or garbage, or an SQL statement to run on the
        // file. The test tells field faults by the leading UPDATE, so a new row of that kind must
        // start with it and leave EmployeeUIF alone, which is expected to read as 1.
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing file") << "remove"
                                      << "does not exist";
        QTest::newRow("missing table") << "DROP TABLE Setup"
                                       << "no such table";
        QTest::newRow("no record") << "DELETE FROM Setup"
                                   << "has no record";
        QTest::newRow("empty field") << "UPDATE Setup SET UIFLimit = NULL"
                                     << "field UIFLimit is empty";
        QTest::newRow("text in a field") << "UPDATE Setup SET SkillLevy = 'abc'"
                                         << "field SkillLevy does not hold a number";
        // The problem text is empty, which any message contains, so this row checks only that
        // reading fails and that the message names the file.
        QTest::newRow("not a database") << "garbage"
                                        << "";
        // Values the Setup panel could not hold are not used, here or on the command line.
        QTest::newRow("huge rate") << "UPDATE Setup SET EmployerUIF = 1e308"
                                   << "field EmployerUIF holds 1e+308, outside 0 to 100";
        QTest::newRow("negative rate") << "UPDATE Setup SET SkillLevy = -0.5"
                                       << "field SkillLevy holds -0.5, outside 0 to 100";
        QTest::newRow("rate above 100") << "UPDATE Setup SET PensionCont = 5000"
                                        << "field PensionCont holds 5000, outside 0 to 100";
        // One more than the highest limit accepted, 999999.
        QTest::newRow("limit too big") << "UPDATE Setup SET UIFLimit = 1000000"
                                       << "field UIFLimit holds 1000000, outside 0 to 999999";
    }
    // Damages the file in the way the row says, then tries a read and a write. Failures of the
    // file, table or record stop both; a bad field makes the read report an error but still return
    // the record, and the write goes through.
    void failuresNameTheFileAndTheProblem()
    {
        QFETCH(QString, breakage);
        QFETCH(QString, problem);
        TempDataFolder folder;
        const QString path = SettingsDbPath();
        if (breakage == QLatin1String("remove")) {
            QVERIFY(QFile::remove(path));
        } else if (breakage == QLatin1String("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file must have content: SQLite takes an empty file for a valid database without
            // tables, which would be another failure than this one.
            file.write(QByteArray(4096, 'x'));
        } else {
            Exec(path, breakage);
        }
        const SettingsReadResult read = SettingsStore(path).read();
        QVERIFY(!read.ok());
        QVERIFY2(read.error.contains(path), qPrintable(read.error));
        QVERIFY2(read.error.contains(problem), qPrintable(read.error));
        if (breakage.startsWith(QLatin1String("UPDATE")))
            QCOMPARE(read.record.EmployeeUIF, 1.0);  // what could be read still comes back
        // ok() is false in every row, while recordRead() stays true where a record was found and
        // only a field was bad.
        QCOMPARE(read.recordRead(), breakage.startsWith(QLatin1String("UPDATE")));

        const bool fieldProblem = breakage.startsWith(QLatin1String("UPDATE"));
        // In the row that stores 5000 in PensionCont, this write replaces the faulty value itself.
        const QString written = SettingsStore(path).write({{SetupField::PensionCont, 5}});
        QCOMPARE(written.isEmpty(), fieldProblem);  // a bad field does not stop a write of another
        // SQLite by default creates a missing file when it opens one, so both the read and the
        // write above have to avoid that.
        if (breakage == QLatin1String("remove"))
            QVERIFY(!QFile::exists(path));  // never created behind the user's back
    }

    // One field the panels could not show leaves the others read: the windows show those.
    void faultyFieldLeavesTheOthersRead_data()
    {
        // The breakage is the part of an UPDATE after SET. The field travels as an int and is cast
        // back in the test, and stored is the text the fault must report, which is empty for NULL.
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("stored");
        QTest::newRow("limit too big") << "UIFLimit = 5000000" << int(SetupField::UIFLimit) << "5000000";
        QTest::newRow("empty rate") << "EmployeeUIF = NULL" << int(SetupField::EmployeeUIF) << "";
        QTest::newRow("text in a rate") << "SkillLevy = 'one'" << int(SetupField::SkillLevy) << "one";
        QTest::newRow("negative fund rate") << "ProvCont = -5" << int(SetupField::ProvCont) << "-5";
    }
    void faultyFieldLeavesTheOthersRead()
    {
        QFETCH(QString, breakage);
        QFETCH(int, field);
        QFETCH(QString, stored);
        TempDataFolder folder;
        const QString path = SettingsDbPath();
        // Nonzero values go in first, because PensionCont and EmployerProvCont start at 0 and
        // could not be told from a field that was not read. The row's breakage must come second,
        // or this statement would overwrite it.
        Exec(path, QStringLiteral("UPDATE Setup SET PensionCont = 7.5, EmployerPenCont = 10, ProvCont = 5, "
                                  "EmployerProvCont = 6, EmployerUIF = 2, UIFLimit = 15000"));
        Exec(path, QStringLiteral("UPDATE Setup SET ") + breakage);
        const SettingsReadResult read = SettingsStore(path).read();
        QVERIFY(!read.ok());
        QVERIFY(read.recordRead());
        QCOMPARE(read.faults.size(), 1);
        QCOMPARE(int(read.faults.first().field), field);
        QCOMPARE(read.faults.first().stored, stored);
        QVERIFY2(read.error.contains(SetupFieldName(SetupField(field)) + u' ' + read.faults.first().problem), qPrintable(read.error));
        // The values follow the order of the record's members, so a change to that order must be
        // made here too. The two 1s are EmployeeUIF and SkillLevy, which the statement above
        // leaves alone.
        const SetupRecord expected{7.5, 10, 1, 2, 1, 5, 6, 15000};
        SetupRecord wanted = expected;
        SetupRecord record = read.record;
        // The faulty field must read as 0 and the rest as stored. With UIFLimit at 5000000, for
        // example, the limit comes back as 0 and PensionCont as 7.5.
        for (SetupField other : AllSetupFields())
            QCOMPARE(SetupValue(record, other), other == SetupField(field) ? 0.0 : SetupValue(wanted, other));
    }

    // A writer killed between writing the file and deleting its journal (a power cut during
    // Setup's O&K) leaves a hot journal: the next read must roll it back and read the old rates.
    void journalLeftByAKilledWriterIsRolledBack()
    {
        TempDataFolder folder;
        const QString path = SettingsDbPath();
        QProcess writer;
        writer.start(QStringLiteral("sqlite3"), {path});
        QVERIFY2(writer.waitForStarted(), "the sqlite3 shell is needed (scripts/setup.sh installs it)");
        // A small cache makes SQLite spill the changed Setup page into the file mid-transaction.
        writer.write("PRAGMA cache_size = 10;\n"
                     "BEGIN;\n"
                     "UPDATE Setup SET EmployeeUIF = 77, UIFLimit = 77;\n"
                     "CREATE TABLE Filler(x);\n"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)\n"
                     "  INSERT INTO Filler SELECT randomblob(1000) FROM n;\n"
                     ".shell kill -9 $PPID\n");
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished(30000));
        // A normal exit would have rolled the transaction back and left nothing to test, so the
        // kill and the journal are both confirmed first.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(path + QStringLiteral("-journal")));

        // Rolling back changes the database file, so this read needs a connection that may write.
        // One opened read-only would fail on the journal.
        const SettingsReadResult read = SettingsStore(path).read();
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.record.EmployeeUIF, 1.0);
        QCOMPARE(read.record.UIFLimit, 12478.0);
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    }

    void lockedFileIsReportedNotWaitedOnForever()
    {
        TempDataFolder folder;
        const QString path = SettingsDbPath();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery lock(db);
        // An exclusive transaction keeps other connections from reading as well as writing, so
        // both calls below must fail while it is open.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        const QString error = SettingsStore(path).write({{SetupField::PensionCont, 5}});
        QVERIFY2(error.contains(path) && error.contains(QStringLiteral("locked")), qPrintable(error));
        QVERIFY(!SettingsStore(path).read().ok());
        // The lock and its connection are given up in order: end the transaction, finish the
        // query, close, then drop the handle. While db still held the connection, removeDatabase
        // would warn that it is in use.
        lock.exec(QStringLiteral("ROLLBACK"));
        lock.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        // With the lock gone the read works again, and the 5 from the refused write must not have
        // arrived.
        QCOMPARE(SettingsStore(path).read().record.PensionCont, 0.0);
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
