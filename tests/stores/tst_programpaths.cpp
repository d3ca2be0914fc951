// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <latch>
#include <thread>
#include <vector>

namespace {
// Checks how the program picks, refuses and fills the folder that holds its databases. Temporary
// folders play the program folder and the user's folder, and short byte strings play the
// databases, since the checks compare contents and run no SQL. One pair of tests passes the choice
// from ChooseDataFolder on to DataFolderRefusal and SetUpDataFolder, while the copying tests call
// PrepareDataFolder directly. The tests share the process environment, so TAVRIN_DATA_DIR is
// cleared at the start and again after each use.
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A file that cannot be opened reads as empty, so comparing the result with some expected text
// fails for a missing file as well as for a wrong one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

// Qt Test runs the private slots in the order declared, after initTestCase. A slot with a twin
// ending in _data runs once for each row the twin adds.
class ProgramPathsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);  // never the user's own folders
        IdentifyApplication();
        // A value left in the shell that starts the test would otherwise win over the program
        // folder in dataFolderChoice.
        qunsetenv("TAVRIN_DATA_DIR");
    }

    void dataFolderChoice()
    {
        QTemporaryDir program;
        const QString named = QDir(program.path()).filePath(QStringLiteral("named"));
        QCOMPARE(DataDirOption({QStringLiteral("tavrin2011"), QStringLiteral("--data-dir"), named}), named);
        QCOMPARE(DataDirOption({QStringLiteral("--data-dir=") + named}), named);
        // The option without a value gives an empty name, not a missing one. Only a command line
        // without the option gives no value, and then the environment and the program folder
        // decide.
        QCOMPARE(DataDirOption({QStringLiteral("--data-dir")}), QString());
        QVERIFY(!DataDirOption({QStringLiteral("tavrin2011")}));

        // The named folder was never created: choosing takes the name as given, and judging it is
        // left to DataFolderRefusal.
        DataFolderChoice choice = ChooseDataFolder(named, program.path());
        QCOMPARE(choice.folder, named);
        QCOMPARE(choice.namedBy, QStringLiteral("--data-dir"));
        // A writable program folder without the build's marker is an installed one run by
        // its owner (root, say): its files must stay as installed.
        const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(ChooseDataFolder(std::nullopt, program.path()).folder, userFolder);
        // An empty file is enough, as the marker counts by being there. With it the same program
        // folder is chosen instead of the user's.
        WriteFile(QDir(program.path()).filePath(QStringLiteral(TAVRIN_BUILD_MARKER)), {});
        choice = ChooseDataFolder(std::nullopt, program.path());
        QCOMPARE(choice.folder, program.path());  // a build folder
        QVERIFY(choice.namedBy.isEmpty());

        qputenv("TAVRIN_DATA_DIR", named.toUtf8());
        choice = ChooseDataFolder(std::nullopt, program.path());
        QCOMPARE(choice.folder, named);
        QCOMPARE(choice.namedBy, QStringLiteral("TAVRIN_DATA_DIR"));
        QCOMPARE(ChooseDataFolder(QStringLiteral("/other"), program.path()).folder, QStringLiteral("/other"));  // the option wins
        qunsetenv("TAVRIN_DATA_DIR");

        // A read-only build folder: the user's own folder instead.
        QVERIFY(QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The answer is kept and the permissions are put back before it is compared: a failing
        // QCOMPARE leaves the test at once, and the temporary folder could not be emptied while
        // read-only.
        const QString readOnlyChoice = ChooseDataFolder(std::nullopt, program.path()).folder;
        QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(readOnlyChoice, userFolder);
        // Were the two folders the same, the comparison above would prove nothing.
        QVERIFY(userFolder != program.path());
    }

    // A misspelt or empty folder name is refused, never made into a fresh folder of default rates.
    void namedDataFolderMustHoldTheSettings_data()
    {
        // The folder is relative to the test's work folder. The refusal is text the message must
        // contain, and an empty one marks the row that must be accepted.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("does not exist") << "rael"
                                        << "does not exist";
        QTest::newRow("empty name") << ""
                                    << "--data-dir names no data folder.";
        QTest::newRow("no settings") << "empty"
                                     << "holds no Settings.db";
        QTest::newRow("a file") << "file"
                                << "does not exist";
        QTest::newRow("good") << "good"
                              << "";
    }
    void namedDataFolderMustHoldTheSettings()
    {
        QFETCH(QString, folder);
        QFETCH(QString, refusal);
        QTemporaryDir program;
        // The program folder has settings to offer, so the checks below show that a refused folder
        // was left without a copy although one could have been made.
        WriteFile(program.filePath(QStringLiteral("Settings.db")), "pristine settings");
        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("empty")));
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("good")));
        WriteFile(work.filePath(QStringLiteral("good/Settings.db")), "the user's rates");
        WriteFile(work.filePath(QStringLiteral("file")), "not a folder");
        // An empty row must stay an empty name, since joining it to the work folder would name
        // that existing folder. It still reaches ChooseDataFolder as a given option, not as
        // std::nullopt.
        const QString path = folder.isEmpty() ? QString() : work.filePath(folder);

        const DataFolderChoice choice = ChooseDataFolder(path, program.path());
        const QString said = DataFolderRefusal(choice);
        if (refusal.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said));
            // Setting up an accepted folder points DataFolder and SettingsDbPath at it. The user's
            // text must still be there, not the program's pristine one.
            QVERIFY(SetUpDataFolder(choice, program.path()).isEmpty());
            QCOMPARE(DataFolder(), path);
            QCOMPARE(ReadFile(SettingsDbPath()), QByteArray("the user's rates"));
            return;
        }
        QVERIFY2(said.contains(refusal), qPrintable(said));
        if (!folder.isEmpty())
            QVERIFY(said.contains(path));
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("rael"))));
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("empty/Settings.db"))));

        // The same folder named by the variable must be refused for the same reason, with the
        // variable's name in the message so the user knows what to correct.
        qputenv("TAVRIN_DATA_DIR", path.toUtf8());
        const QString fromEnvironment = DataFolderRefusal(ChooseDataFolder(std::nullopt, program.path()));
        qunsetenv("TAVRIN_DATA_DIR");
        if (!folder.isEmpty())  // an empty variable counts as not set
            QVERIFY(fromEnvironment.contains(QStringLiteral("TAVRIN_DATA_DIR")) && fromEnvironment.contains(refusal));
    }

    void missingDatabasesCopiedExistingKept()
    {
        QTemporaryDir program;
        QTemporaryDir data;
        WriteFile(program.filePath(QStringLiteral("Settings.db")), "pristine settings");
        WriteFile(program.filePath(QStringLiteral("Crysprin.db")), "pristine reports");
        WriteFile(data.filePath(QStringLiteral("Settings.db")), "the user's saved rates");
        // A plain file copy takes over the permissions of its source, so a read-only source shows
        // whether the user's copy is made writable.
        QFile::setPermissions(program.filePath(QStringLiteral("Crysprin.db")), QFileDevice::ReadOwner);

        // Neither of the two levels exists yet, so PrepareDataFolder has to create both before it
        // copies.
        const QString userFolder = QDir(data.path()).filePath(QStringLiteral("new/deeper"));
        QVERIFY(PrepareDataFolder(data.path(), program.path()).isEmpty());
        QVERIFY(PrepareDataFolder(userFolder, program.path()).isEmpty());

        QCOMPARE(ReadFile(data.filePath(QStringLiteral("Settings.db"))), QByteArray("the user's saved rates"));
        QCOMPARE(ReadFile(data.filePath(QStringLiteral("Crysprin.db"))), QByteArray("pristine reports"));
        QVERIFY(QFileInfo(data.filePath(QStringLiteral("Crysprin.db"))).permission(QFileDevice::WriteOwner));
        QCOMPARE(ReadFile(QDir(userFolder).filePath(QStringLiteral("Settings.db"))), QByteArray("pristine settings"));
    }

    // Programs started together in a folder without the report database: each finds no copy or
    // another's whole one, none warns, and no temporary file is left.
    void concurrentFirstRunsCopyOnce()
    {
        QTemporaryDir program;
        QByteArray pristine(4 << 20, 'r');  // long enough for the copies to overlap
        pristine.prepend("pristine reports");
        WriteFile(program.filePath(QStringLiteral("Crysprin.db")), pristine);
        // Each round needs a new data folder, because once the report database is there nothing is
        // left to race for.
        for (int round = 0; round < 10; ++round) {
            QTemporaryDir data;
            WriteFile(data.filePath(QStringLiteral("Settings.db")), "the user's saved rates");
            constexpr int Programs = 8;
            // The latch starts at 8 and each thread takes one off and waits, so all go on together
            // when the last arrives.
            std::latch start(Programs);
            // Sized before the threads start and never resized: each thread writes only its own
            // element, so no lock is needed.
            std::vector<QStringList> said(Programs);
            std::vector<std::thread> programs;
            for (int i = 0; i < Programs; ++i)
                programs.emplace_back([&, i] {
                    start.arrive_and_wait();
                    said[static_cast<std::size_t>(i)] = PrepareDataFolder(data.path(), program.path());
                });
            // Joining comes before any check, as a failing check returns, and destroying a thread
            // not yet joined ends the process.
            for (std::thread& started : programs)
                started.join();
            for (const QStringList& problems : said)
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            QVERIFY(ReadFile(data.filePath(QStringLiteral("Crysprin.db"))) == pristine);
            // Hidden entries are listed too, so a leftover temporary file shows up even if its
            // name starts with a dot.
            QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     (QStringList{QStringLiteral("Crysprin.db"), QStringLiteral("Settings.db")}));
        }
    }
};

QTEST_GUILESS_MAIN(ProgramPathsTest)
#include "tst_programpaths.moc"
