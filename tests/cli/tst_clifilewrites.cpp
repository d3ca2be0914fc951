// SPDX-License-Identifier: GPL-3.0-or-later
// How tavrin-cli writes its files: into the folder it checked, whatever a second process does to
// the links on the way; nothing left behind when it is stopped; refusals on one line with the
// system's reason.
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void StartTool(QProcess& process, const TempDataFolder& data, QStringList arguments)
{
    arguments << QStringLiteral("--data-dir") << data.path();
    process.start(QStringLiteral(TAVRIN_CLI), arguments);
}

// Flips `link` between two places for as long as it lives, each flip one atomic rename, as fast
// as it can: a second process racing the tool's check and its write.
class FlippingLink {
public:
    FlippingLink(const QString& link, const QString& first, const QString& second)
        : link_(QFile::encodeName(link)), next_(link_ + ".next"), places_{QFile::encodeName(first), QFile::encodeName(second)}, flipper_([this] {
              for (std::size_t flip = 0; !stop_; ++flip) {
                  unlink(next_.constData());
                  if (symlink(places_[flip % 2].constData(), next_.constData()) == 0)
                      std::rename(next_.constData(), link_.constData());
              }
          })
    {
    }
    ~FlippingLink()
    {
        stop_ = true;
        flipper_.join();
        unlink(next_.constData());
    }
    FlippingLink(const FlippingLink&) = delete;
    FlippingLink& operator=(const FlippingLink&) = delete;

private:
    QByteArray link_;
    QByteArray next_;
    QByteArray places_[2];
    std::atomic<bool> stop_{false};
    std::thread flipper_;
};

// Whether the process holds a file open in the folder (the file it is writing, named or not).
bool WritesIn(qint64 pid, const QString& folder)
{
    const QString prefix = QFileInfo(folder).canonicalFilePath() + u'/';
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length = readlink(QFile::encodeName(QDir(fds).filePath(fd)).constData(), target, sizeof target);
        if (length > 0 && QFile::decodeName(QByteArray(target, length)).startsWith(prefix))
            return true;
    }
    return false;
}

}  // namespace

class TestCliFileWrites : public QObject {
    Q_OBJECT

private slots:
    // A link in the target's folder flipped between a harmless folder and the data folder while
    // printouts and workbooks are written: every run writes where its check looked or refuses,
    // and the databases stay whole every time.
    void flippedLinkNeverReachesTheDatabases_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");       // the name written in the harmless folder
        QTest::addColumn<QString>("database");   // what the link leads to in turn
        QTest::addColumn<bool>("linkToFolder");  // else the link is the file's name
        QTest::newRow("--report, a link to the file: the report database") << "--report"
                                                                           << "out.pdf"
                                                                           << "Crysprin.db" << false;
        QTest::newRow("--report, a link to the file: the settings") << "--report"
                                                                    << "out.pdf"
                                                                    << "Settings.db" << false;
        QTest::newRow("--xlsx, a link to the folder") << "--xlsx"
                                                      << "out.xlsx"
                                                      << "Crysprin.db" << true;
        QTest::newRow("--xlsx, a link to the file: the settings") << "--xlsx"
                                                                  << "out.xlsx"
                                                                  << "Settings.db" << false;
    }
    void flippedLinkNeverReachesTheDatabases()
    {
        QFETCH(QString, option);
        QFETCH(QString, file);
        QFETCH(QString, database);
        QFETCH(bool, linkToFolder);
        TempDataFolder data;
        QTemporaryDir harmless;
        QTemporaryDir scratch;
        const QString settings = data.file(QStringLiteral("Settings.db"));
        const QString reports = data.file(QStringLiteral("Crysprin.db"));
        const QByteArray settingsBefore = Bytes(settings);
        const QByteArray reportsBefore = Bytes(reports);
        const QString harmlessFile = QDir(harmless.path()).filePath(file);
        const QString link = scratch.filePath(linkToFolder ? QStringLiteral("folder") : file);
        const QString target = linkToFolder ? QDir(link).filePath(file) : link;
        if (!linkToFolder) {  // the link leads to an old file: a link to no file is refused
            QFile old(harmlessFile);
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        const FlippingLink flipping(link, linkToFolder ? harmless.path() : harmlessFile, linkToFolder ? data.path() : data.file(database));

        int runs = 0;
        int written = 0;
        const QDeadlineTimer deadline(800);
        while (!deadline.hasExpired() || runs < 8) {
            QProcess tools[4];
            for (QProcess& tool : tools)
                StartTool(tool, data, {QStringLiteral("company-house"), QStringLiteral("Salary=100000"), option, target});
            for (QProcess& tool : tools) {
                QVERIFY(tool.waitForFinished(30000));
                QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
                const QByteArray said = tool.readAllStandardError();
                // Refused when the check found the database.
                QVERIFY2(tool.exitCode() == 0
                             || (tool.exitCode() == 1 && said.contains("it is the database " + database.toLatin1()) && said.count('\n') == 1),
                         said.constData());
                written += tool.exitCode() == 0;
                ++runs;
            }
            QVERIFY2(Bytes(settings) == settingsBefore, "Settings.db was written");
            if (option == QLatin1String("--report"))  // the printout's own record goes into it: still the database
                QVERIFY2(Bytes(reports).startsWith(QByteArray("SQLite format 3", 16)), "Crysprin.db is no longer a database");
            else
                QVERIFY2(Bytes(reports) == reportsBefore, "Crysprin.db was written");
        }
        QVERIFY(written > 0);  // the harmless folder was reached too: the race was run
        QVERIFY(Bytes(harmlessFile).startsWith(option == QLatin1String("--report") ? QByteArray("%PDF-") : QByteArray("PK")));
        QCOMPARE(Entries(harmless.path()), QStringList{file});  // no temporary file left
    }

    // A signal during a workbook's write ends the tool as that signal would, with nothing left
    // beside the target; a kill that cannot be caught leaves no name behind either.
    void stoppedWriteLeavesNothing_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }
    void stoppedWriteLeavesNothing()
    {
        QFETCH(int, signal);
        TempDataFolder data;
        QTemporaryDir folder;
        const QString target = QDir(folder.path()).filePath(QStringLiteral("staff.xlsx"));
        QProcess tool;
        StartTool(tool, data, {QStringLiteral("monthly"), QStringLiteral("--csv"), QStringLiteral("-"), QStringLiteral("--xlsx"), target});
        QVERIFY(tool.waitForStarted());
        QByteArray rows = "Salary,Age\n";
        for (int i = 0; i < 2000; ++i)
            rows += QByteArray::number(10000 + i) + ",40\n";
        tool.write(rows);  // and the input stays open: the tool waits in the middle of its write
        QTRY_VERIFY_WITH_TIMEOUT(WritesIn(tool.processId(), folder.path()), 10000);
        QCOMPARE(::kill(static_cast<pid_t>(tool.processId()), signal), 0);
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
        QCOMPARE(tool.exitCode(), signal);  // the signal that ended it, as a shell sees 128 + signal
        QCOMPARE(Entries(folder.path()), QStringList());
    }

    // A name the file system cannot take, or one that holds a line break, is refused on one line
    // in the system's own words; the tool neither crashes nor leaves a file.
    void unwritableNamesAreSaidOnOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");  // "@" is the folder of the test
        QTest::addColumn<QString>("said");
        const QString longName = QStringLiteral("@/") + QString(250, u'n');
        QTest::newRow("--xlsx with a long name")
            << QStringList{"monthly", "Salary=10000", "--xlsx", longName + ".xlsx"} << QString::fromLocal8Bit(strerror(ENAMETOOLONG));
        QTest::newRow("a batch's --xlsx with a long name")
            << QStringList{"monthly", "--csv", "-", "--xlsx", longName + ".xlsx"} << QString::fromLocal8Bit(strerror(ENAMETOOLONG));
        QTest::newRow("--report with a long name") << QStringList{"company-house", "Salary=100000", "--report", longName + ".pdf"}
                                                   << QString::fromLocal8Bit(strerror(ENAMETOOLONG));
        QTest::newRow("a line break in a folder's name")
            << QStringList{"company-house", "Salary=100000", "--report", "@/no\nsuch/x.pdf"} << "no\\nsuch\" does not exist";
        QTest::newRow("a line break in the data folder's name")
            << QStringList{"monthly", "Salary=10000", "--data-dir", "@/no\nsuch"} << "no\\nsuch\" (named by --data-dir) does not exist";
        QTest::newRow("a line break in a workbook's folder")
            << QStringList{"monthly", "Salary=10000", "--xlsx", "@/no\nsuch/x.xlsx"} << "no\\nsuch\" does not exist";
    }
    void unwritableNamesAreSaidOnOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        TempDataFolder data;
        QTemporaryDir folder;
        arguments.replaceInStrings(QStringLiteral("@/"), folder.path() + u'/');
        QProcess tool;
        if (arguments.contains(QStringLiteral("--data-dir")))
            tool.start(QStringLiteral(TAVRIN_CLI), arguments);
        else
            StartTool(tool, data, arguments);
        tool.write("Salary\n10000\n");
        tool.closeWriteChannel();
        QVERIFY(tool.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(tool.readAllStandardError());
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 1);
        QVERIFY2(err.endsWith(u'\n') && err.count(u'\n') == 1, qPrintable(err));
        QVERIFY2(err.contains(said), qPrintable(err));
        QVERIFY(!err.contains(QStringLiteral("Unknown error")));
        QCOMPARE(Entries(folder.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCliFileWrites)
#include "tst_clifilewrites.moc"
