// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's answers to a wrong command line, run as a user runs it: a line on
// standard error and the exit status, display or not, and never a wait on a box nobody sees.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where a test gives a folder that exists but holds no database.
const QString EmptyFolder = QStringLiteral("EMPTY");

}  // namespace

// Starts the built program once per table row in a prepared environment, then compares how it
// ended, its exit status and its standard error with that row. The rows expect status 2 for an
// option the program does not know, and 1 where the options are good but the display or the data
// folder is missing.
class DesktopOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void wrongCommandLinesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");  // false: no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM
        QTest::addColumn<QString>("dataDirEnvironment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        const QString offscreenPlatform = QStringLiteral("offscreen");
        QTest::newRow("unknown option, no display")
            << QStringList{"--bogus"} << false << QString() << 2 << "tavrin2011: --bogus: not an option (see tavrin2011 --help)";
        QTest::newRow("misspelt option, offscreen") << QStringList{"-platform", "offscreen", "--data-dri=/tmp"} << true << QString() << 2
                                                    << "tavrin2011: --data-dri=/tmp: not an option (did you mean --data-dir?)";
        // The message must name only -x, so the Qt options before it and --session=x have to pass
        // unremarked.
        QTest::newRow("unknown option after Qt's, no display") << QStringList{"-style", "fusion", "-reverse", "--session=x", "-x"} << false
                                                               << QString() << 2 << "tavrin2011: -x: not an option";
        QTest::newRow("Qt's options only, no display")
            << QStringList{"-style", "fusion", "--reverse"} << false << QString() << 1 << "tavrin2011: no display";
        // Status 2 rather than 1 shows that the options are judged before the missing display is
        // noticed.
        QTest::newRow("unknown option, X named, no display")
            << QStringList{"-platform", "xcb", "--bogus"} << false << QString() << 2 << "tavrin2011: --bogus: not an option";
        QTest::newRow("unknown option, offscreen")
            << QStringList{"-platform", offscreenPlatform, "--bogus"} << true << QString() << 2 << "tavrin2011: --bogus: not an option";
        QTest::newRow("missing --data-dir, offscreen")
            << QStringList{"-platform", offscreenPlatform, "--data-dir", "/nonexistent/tavrin"} << true << QString() << 1
            << "tavrin2011: The data folder \"/nonexistent/tavrin\" (named by --data-dir) does not exist.";
        QTest::newRow("--data-dir without Settings.db, offscreen")
            << QStringList{"-platform", offscreenPlatform, "--data-dir", EmptyFolder} << true << QString() << 1 << "holds no Settings.db";
        QTest::newRow("missing TAVRIN_DATA_DIR, offscreen") << QStringList{"-platform", offscreenPlatform} << true << "/nonexistent/tavrin"
                                                            << 1 << "(named by TAVRIN_DATA_DIR) does not exist";
    }
    void wrongCommandLinesAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(QString, dataDirEnvironment);
        QFETCH(int, status);
        QFETCH(QString, said);
        QTemporaryDir empty;
        // The folder's path exists only at run time, so the rows carry a marker that is swapped
        // here. The folder is removed when this function returns, after the program has ended.
        arguments.replaceInStrings(EmptyFolder, empty.path());

        // A TAVRIN_DATA_DIR set on the tester's machine would otherwise reach the program and
        // change the rows about folders.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TAVRIN_DATA_DIR"));
        if (!display)
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(QLatin1String(name));
        // An empty cell leaves the variable unset, not set to nothing.
        if (!dataDirEnvironment.isEmpty())
            environment.insert(QStringLiteral("TAVRIN_DATA_DIR"), dataDirEnvironment);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QDir(QStringLiteral(TAVRIN_PROGRAM_DIR)).filePath(QStringLiteral("tavrin2011")), arguments);
        QVERIFY(program.waitForStarted(10000));
        const bool ended = program.waitForFinished(30000);
        // QVERIFY2 returns from the function when it fails, so a hanging program is killed and
        // waited for first.
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        QVERIFY2(ended, "the program did not end");
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        // After a crash the exit code means nothing, so this comes before the status is compared.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == status, qPrintable(QStringLiteral("exit %1: %2").arg(program.exitCode()).arg(error)));
        // A part of the text is enough, which lets a row leave out the hint about --help or the
        // folder's random path.
        QVERIFY2(error.contains(said), qPrintable(error));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

// Without a GUI application of its own, the test can run where there is no display.
QTEST_GUILESS_MAIN(DesktopOptionsTest)
#include "tst_desktopoptions.moc"
