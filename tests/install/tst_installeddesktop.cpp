// SPDX-License-Identifier: GPL-3.0-or-later
// Run by install_check.sh against an installed, read-only program folder with HOME pointing
// at an empty folder: the desktop program's start-up must give the user databases of their own.
#include "shell/CalculatorRegistry.h"
#include "shell/MainWindow.h"
#include "support/TestSupport.h"
#include "stores/ProgramPaths.h"
#include "stores/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTime>

// Runs the start-up steps of the desktop program in one long test and follows where its data
// lands. The data folder is chosen and filled first, since the window and both databases depend on
// it; then a main window opens calculators by name. A changed setting and a print are driven
// through the real controls, and the results are read back from the database files rather than
// from the windows.
class InstalledDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void userDataBesideAReadOnlyProgram()
    {
        const QString installed = qEnvironmentVariable("TAVRIN_INSTALLED_PROGRAM_DIR");
        if (installed.isEmpty())
            QSKIP("run by install_check.sh on an installed program");
        IdentifyApplication();
        // With a writable program folder the rest would prove little, because data written beside
        // the program would also succeed.
        QVERIFY(!QFileInfo(installed).permission(QFileDevice::WriteOwner));

        QCOMPARE(SetUpDataFolder(ChooseDataFolder(std::nullopt, installed), installed), QStringList());
        const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(DataFolder(), userFolder);
        QVERIFY(userFolder.startsWith(QDir::homePath()));
        QVERIFY(QFileInfo::exists(SettingsDbPath()) && QFileInfo::exists(ReportDbPath()));

        // Created before the window, so the check after the print also covers messages from
        // start-up and the settings change.
        MessageRecorder recorder;
        MainWindow main;
        RegisterCalculators(main);
        main.startUp(QTime(10, 36));

        // A changed setting is saved in the user's copy.
        QWidget* monthly = main.openCalculator(QStringLiteral("frmMonthly"));
        QVERIFY(monthly);
        Click(*monthly, QStringLiteral("cmdSettings"));
        Type(*monthly, QStringLiteral("numUIFLimit"), QStringLiteral("15000"));
        Click(*monthly, QStringLiteral("cmdSetupOK"));
        QCOMPARE(SettingsStore(SettingsDbPath()).read().record.UIFLimit, 15000.0);
        // The installed copy still holds 12478, so the 15000 went to the user's file only.
        QCOMPARE(SettingsStore(QDir(installed).filePath(QStringLiteral("Settings.db"))).read().record.UIFLimit, 12478.0);

        // A print writes its record into the user's copy of the report database.
        QWidget* car = main.openCalculator(QStringLiteral("frmCompCar"));
        QVERIFY(car);
        Click(*car, QStringLiteral("cmdPrint"));
        Type(*car, QStringLiteral("Text2"), QStringLiteral("Installed Employee"));
        Click(*car, QStringLiteral("cmdVR"));
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.lastText()));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(ReportDbPath());
            QVERIFY(db.open());
            QSqlQuery query(QStringLiteral("SELECT TPName FROM compcar"), db);
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("Installed Employee"));
        }
        // The block above ends the lives of db and query first; Qt warns about a connection still
        // in use if it is removed while either exists.
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        main.close();
    }
};

QTEST_MAIN(InstalledDesktopTest)
#include "tst_installeddesktop.moc"
