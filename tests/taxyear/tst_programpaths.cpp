/*
 * Checks which folder holds the program's data and how that folder is filled. The first slot puts
 * the standard paths in test mode and clears the environment variable, so the other two start from
 * a known state. One then tries the command line, the environment and the fallbacks in turn; the
 * other prepares two folders from one program folder and reads the results back from disk.
 */
#include "taxyear/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class ProgramPathsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);  // never the user's own folders
        IdentifyApplication();
        // A value inherited from the shell would win over the program folder in the checks that
        // pass no arguments.
        qunsetenv("TAVRIN_DATA_DIR");
    }

    void dataFolderChoice()
    {
        QTemporaryDir program;
        const QString named = QDir(program.path()).filePath(QStringLiteral("named"));
        QCOMPARE(ResolveDataFolder({QStringLiteral("tavrin2011"), QStringLiteral("--data-dir"), named}, program.path()), named);
        QCOMPARE(ResolveDataFolder({QStringLiteral("--data-dir=") + named}, program.path()), named);
        QCOMPARE(ResolveDataFolder({}, program.path()), program.path());  // a build folder

        qputenv("TAVRIN_DATA_DIR", named.toUtf8());
        QCOMPARE(ResolveDataFolder({}, program.path()), named);
        qunsetenv("TAVRIN_DATA_DIR");

        // An installed, read-only program folder: the user's own folder instead.
        QVERIFY(QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString userFolder = ResolveDataFolder({}, program.path());
        // Write access comes back before anything is compared: a failed QCOMPARE returns at once
        // and would leave the folder read-only for the clean-up.
        QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(userFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(userFolder != program.path());
    }

    void missingDatabasesCopiedExistingKept()
    {
        QTemporaryDir program;
        QTemporaryDir data;
        WriteFile(program.filePath(QStringLiteral("Settings.db")), "pristine settings");
        WriteFile(program.filePath(QStringLiteral("Crysprin.db")), "pristine reports");
        WriteFile(data.filePath(QStringLiteral("Settings.db")), "the user's saved rates");
        // QFile::copy takes over the source's permissions, so a read-only original shows whether
        // the copy is made writable for its owner.
        QFile::setPermissions(program.filePath(QStringLiteral("Crysprin.db")), QFileDevice::ReadOwner);

        // Two levels that do not exist yet: the call has to create the whole path, not just the
        // last folder.
        const QString userFolder = QDir(data.path()).filePath(QStringLiteral("new/deeper"));
        QVERIFY(PrepareDataFolder(data.path(), program.path()).isEmpty());
        QVERIFY(PrepareDataFolder(userFolder, program.path()).isEmpty());

        QCOMPARE(ReadFile(data.filePath(QStringLiteral("Settings.db"))), QByteArray("the user's saved rates"));
        QCOMPARE(ReadFile(data.filePath(QStringLiteral("Crysprin.db"))), QByteArray("pristine reports"));
        QVERIFY(QFileInfo(data.filePath(QStringLiteral("Crysprin.db"))).permission(QFileDevice::WriteOwner));
        QCOMPARE(ReadFile(QDir(userFolder).filePath(QStringLiteral("Settings.db"))), QByteArray("pristine settings"));
    }
};

QTEST_GUILESS_MAIN(ProgramPathsTest)
#include "tst_programpaths.moc"
