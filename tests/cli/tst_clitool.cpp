#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

struct Setting {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString standardOutputFile;  // else read back
    QString workingFolder;
};

// Runs the built tool as given.
Run RunToolAsGiven(const QStringList& arguments, const QByteArray& input = {}, const Setting& setting = {})
{
    QProcess process;
    process.setProcessEnvironment(setting.environment);
    if (!setting.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setting.standardOutputFile);
    if (!setting.workingFolder.isEmpty())
        process.setWorkingDirectory(setting.workingFolder);
    process.start(QStringLiteral(TAVRIN_CLI), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        qFatal("tavrin-cli did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Runs the built tool on a temporary data folder.
Run RunTool(const TempDataFolder& data, QStringList arguments, const QByteArray& input = {}, const Setting& setting = {})
{
    arguments << QStringLiteral("--data-dir") << data.path();
    return RunToolAsGiven(arguments, input, setting);
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs SQL straight on a database file.
void Exec(const QString& path, const QString& sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase("fixture");
}

} // namespace

class TestCliTool : public QObject {
    Q_OBJECT

private slots:
    void tableUsesTheSettingsStore()
    {
        TempDataFolder data;
        // The store's rates: 1 % UIF each side, 1 % levy, limit R 12 478.
        const Run run = RunTool(data, {"monthly", "Age=40", "Salary=10000", "Bonus=5000"});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QRegularExpression("^Tax +1845.00$", QRegularExpression::MultilineOption)), qPrintable(run.out));
        QVERIFY(run.out.contains(QRegularExpression("^UifEmployee +124.78$", QRegularExpression::MultilineOption)));
        QVERIFY(run.out.contains(QRegularExpression("^Sdl +150.00$", QRegularExpression::MultilineOption)));

        const Run given = RunTool(data, {"monthly", "Age=40", "Salary=10000", "Bonus=5000", "UifMonthlyLimit=12000"});
        QVERIFY(given.out.contains(QRegularExpression("^UifEmployee +120.00$", QRegularExpression::MultilineOption)));
    }

    void jsonReadsBackToTheSameDoubles()
    {
        TempDataFolder data;
        const Run run = RunTool(data, {"grossup-monthly", "--json", "Age=40", "NetRequired=10000", "PensionRate=7.5",
                                       "EmployerPensionRate=10", "UifMonthlyLimit=12000"});
        QCOMPARE(run.status, 0);
        const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(object.value("GrossSearch").toDouble(), 12215.0);
        QCOMPARE(object.value("PensionDeducted").toDouble(), 916.125);
        QCOMPARE(object.value("TaxDeducted").toDouble(), (24405.57 - 10260) / 12);
        QCOMPARE(object.value("SkillsLevy").toDouble(), 112.98875);
        QCOMPARE(object.value("CalcFailed").toDouble(), 0.0);
        // Full precision: the text is the shortest that reads back exactly.
        QVERIFY(run.out.contains("\"TaxDeducted\":" + QString::number((24405.57 - 10260) / 12, 'g', 17))
                || run.out.contains("\"TaxDeducted\":1178.7975"));
    }

    void failedCalculationIsReported()
    {
        TempDataFolder data;
        // The message, not a table of figures.
        const Run run = RunTool(data, {"grossup-monthly", "NetRequired=100", "TravelAllowance=1000"});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, "tavrin-cli: Fringe benefits more than salary required!\n");

        // What the window shows nothing for is said, not printed as zeros.
        const Run comparison = RunTool(data, {"car-comparison", "TaxableIncome=0", "CarValue=200000"});
        QCOMPARE(comparison.status, 1);
        QVERIFY(comparison.out.isEmpty());
        QVERIFY(comparison.err.startsWith("tavrin-cli: No TaxableIncome"));
        const Run travel = RunTool(data, {"travel", "VehicleValue=150000", "--report", data.file("t.pdf")});
        QCOMPARE(travel.status, 1);
        QVERIFY(travel.out.isEmpty());
        QVERIFY(!QFile::exists(data.file("t.pdf")));

        const Run batch = RunTool(data, {"grossup-annual", "--csv", "-"}, "NetRequired\n0\n120000\n");
        QCOMPARE(batch.status, 1);
        const QStringList lines = batch.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].endsWith(",No net salary required: nothing to gross up."));
        QVERIFY(lines[2].endsWith(","));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown calculator") << QStringList{"hourly"} << "hourly: not a calculator";
        QTest::newRow("no calculator") << QStringList{} << "name a calculator";
        QTest::newRow("unknown input") << QStringList{"annual", "Salery=5"} << "Salery: not an input of annual";
        QTest::newRow("not NAME=VALUE") << QStringList{"annual", "Salary"} << "Salary: an input is given as NAME=VALUE";
        QTest::newRow("unknown option") << QStringList{"annual", "--xml"} << "--xml: not an option";
        QTest::newRow("out of range") << QStringList{"company-car", "MonthsOfUse=13"} << "MonthsOfUse: a whole number from 0 to 12";
        QTest::newRow("malformed") << QStringList{"weekly", "Salary=1,000"} << "Salary: a number from 0.00 to 9999999.99";
        QTest::newRow("monthly dates")
            << QStringList{"monthly", "StartDate=15/03/2010", "EndDate=14/04/2010"}
            << "The Start and End dates entered must be for the same Month";
        QTest::newRow("work days") << QStringList{"weekly", "NormalWorkWeek=5", "ThisWorkWeek=6"}
                                   << "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.";
        QTest::newRow("end before start") << QStringList{"travel", "StartDate=02/03/2010", "EndDate=01/03/2010"}
                                          << "EndDate: a date dd/mm/yyyy from 02/03/2010 (the start date) to 28/02/2011";
        QTest::newRow("wear and tear with lease")
            << QStringList{"travel", "WearAndTear=1", "LeasePayments=1"}
            << "Only one amount for either Wear & Tear or Lease payments will be accepted";
        QTest::newRow("csv with inputs") << QStringList{"annual", "--csv", "-", "Age=3"} << "--csv takes its inputs";
        QTest::newRow("language") << QStringList{"annual", "--report", "x.pdf", "--language", "de"} << "--language: en or af";
        QTest::newRow("option given twice") << QStringList{"annual", "--json", "--json"} << "--json: given twice";
        QTest::newRow("data folder twice") << QStringList{"annual", "--data-dir", "elsewhere"} << "--data-dir: given twice";
        QTest::newRow("value is an option") << QStringList{"annual", "--csv", "--json"}
                                            << "--csv: a file name, or - for standard input, not the option \"--json\"";
        QTest::newRow("name moving the data folder")
            << QStringList{"annual", "--report", "x.pdf", "--name", "--data-dir=elsewhere"} << "--name: the name to print, not the option";
        QTest::newRow("name of 51") << QStringList{"annual", "--report", "x.pdf", "--name", QString(51, u'a')}
                                    << "--name: at most 50 characters";
        QTest::newRow("name with a line break") << QStringList{"annual", "--report", "x.pdf", "--name", "A\nB"}
                                                << "--name: a name without line breaks";
        QTest::newRow("keep without csv") << QStringList{"annual", "--keep", "EmployeeNo"} << "--keep goes with --csv";
        QTest::newRow("report - with json") << QStringList{"annual", "--report", "-", "--json"} << "--report - writes the PDF";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        TempDataFolder data;
        const Run run = RunTool(data, arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY2(run.err.startsWith("tavrin-cli: " + message), qPrintable(run.err));
    }

    void csvFromStandardInput()
    {
        TempDataFolder data;
        const Run run = RunTool(data, {"company-car", "--csv", "-"},
                                "CarValue,FuelPaidBy,MonthsOfUse\n200000,2,12\n200000,3,12\n200000,1,6\n");
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], "CarValue,FuelPaidBy,MonthsOfUse,TaxableFirstCar,TaxableSecondCar,Error");
        QCOMPARE(lines[1], "200000,2,12,54720,90720,");
        QVERIFY(lines[2].startsWith("200000,3,12,,,\"FuelPaidBy: 1 or 2, not \"\"3\"\"\""));
        QCOMPARE(lines[3], "200000,1,6,30000,48000,");

        const Run good = RunTool(data, {"company-car", "--csv", "-"}, "CarValue\n200000\n");
        QCOMPARE(good.status, 0);
        const Run unknown = RunTool(data, {"company-car", "--csv", "-"}, "CarValeu\n200000\n");
        QCOMPARE(unknown.status, 2);
        QVERIFY(unknown.out.isEmpty());
    }

    void reportWritesTheRecordAndThePdf()
    {
        TempDataFolder data;
        const QString pdf = data.file("car.pdf");
        const Run run = RunTool(data, {"company-car", "CarValue=200000", "FuelPaidBy=2", "MonthsOfUse=12", "--report", pdf, "--name",
                                       "A. Employee"});
        QCOMPARE(run.status, 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 1000);
        QCOMPARE(file.read(5), QByteArray("%PDF-"));

        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(data.file("Crysprin.db"));
            QVERIFY(db.open());
            QSqlQuery query("SELECT TPName, FBCC1, FBANS1, FBANS2 FROM compcar", db);
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), "A. Employee");
            QCOMPARE(query.value(1).toDouble(), 200000.0);
            QCOMPARE(query.value(2).toDouble(), 54720.0);
            QCOMPARE(query.value(3).toDouble(), 90720.0);
            QVERIFY(!query.next());
        }
        QSqlDatabase::removeDatabase("check");
    }

    void monthlyReportInAfrikaans()
    {
        TempDataFolder data;
        const QString pdf = data.file("month.pdf");
        const Run run = RunTool(data, {"monthly", "Age=40", "Salary=10000", "--report", pdf, "--language", "af"});
        QCOMPARE(run.status, 0);
        QVERIFY(QFile::exists(pdf));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(data.file("Crysprin.db"));
            QVERIFY(db.open());
            QSqlQuery query("SELECT TotalNum, UIFEMPENum FROM IRP5Mon", db);
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toDouble(), 945.0);
            QCOMPARE(query.value(1).toDouble(), 100.0);
        }
        QSqlDatabase::removeDatabase("check");
    }

    void grossUpReportWritesTheSalaryPackageRecord()
    {
        TempDataFolder data;
        const QString pdf = data.file("package.pdf");
        const Run run = RunTool(data, {"grossup-monthly", "Age=40", "NetRequired=10000", "PensionRate=7.5",
                                       "EmployerPensionRate=10", "EmployeeUifRate=1", "EmployerUifRate=1",
                                       "SkillsLevyRate=1", "UifMonthlyLimit=12000", "--report", pdf, "--name", "P. Ayroll"});
        QCOMPARE(run.status, 0);
        QVERIFY(QFile::exists(pdf));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(data.file("Crysprin.db"));
            QVERIFY(db.open());
            QSqlQuery query("SELECT MonAnn, TPName, NetMonSal, PenDeduct, PenDeductCC FROM SalPackage", db);
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), "Tavrin Salary Package Calculation : Monthly");
            QCOMPARE(query.value(1).toString(), "P. Ayroll");
            QCOMPARE(query.value(2).toDouble(), 10000.0);
            QCOMPARE(query.value(3).toDouble(), 916.125);
            QCOMPARE(query.value(4).toDouble(), 1221.5);
        }
        QSqlDatabase::removeDatabase("check");
    }

    // A full disk or a closed pipe is a failure, not a run cut off mid-number with status 0.
    void outputThatCannotBeWrittenFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("table") << QStringList{"monthly", "Salary=10000"} << QByteArray();
        QTest::newRow("json") << QStringList{"monthly", "Salary=10000", "--json"} << QByteArray();
        QTest::newRow("csv") << QStringList{"monthly", "--csv", "-"} << QByteArray("Salary\n10000\n20000\n");
        QTest::newRow("help") << QStringList{"--help"} << QByteArray();
        QTest::newRow("version") << QStringList{"--version"} << QByteArray();
    }
    void outputThatCannotBeWrittenFails()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        TempDataFolder data;
        Setting full;
        full.standardOutputFile = QStringLiteral("/dev/full");
        const Run run = RunTool(data, arguments, input, full);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("could not be written to standard output"), qPrintable(run.err));
    }

    // A misspelt data folder must not become a fresh folder of default rates.
    void namedDataFolderMustHoldTheSettings_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("said");
        QTest::newRow("typo") << "rael" << "" << "rael\" (named by --data-dir) does not exist";
        QTest::newRow("empty") << "" << "" << "--data-dir: a folder";
        QTest::newRow("no settings") << "empty" << "" << "empty\" (named by --data-dir) holds no Settings.db";
        QTest::newRow("environment typo") << "-" << "rael" << "rael\" (named by TAVRIN_DATA_DIR) does not exist";
    }
    void namedDataFolderMustHoldTheSettings()
    {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QString, said);
        QTemporaryDir work;
        QVERIFY(QDir(work.path()).mkdir("empty"));
        Setting setting;
        setting.workingFolder = work.path();
        setting.environment.remove("TAVRIN_DATA_DIR");
        if (!environment.isEmpty())
            setting.environment.insert("TAVRIN_DATA_DIR", environment);
        QStringList arguments{"monthly", "Salary=10000"};
        if (option != "-")
            arguments << "--data-dir=" + option;
        const Run run = RunToolAsGiven(arguments, {}, setting);
        QVERIFY(run.status != 0);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"empty"});
    }

    void storedRatesOutsideTheirLimitsAreRefused()
    {
        TempDataFolder data;
        Exec(data.file("Settings.db"), "UPDATE Setup SET EmployeeUIF = 1e308");
        const Run run = RunTool(data, {"monthly", "Salary=10000", "--json"});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("EmployeeUIF") && run.err.contains(data.file("Settings.db")), qPrintable(run.err));
    }

    // The PDF never lands on a database of the data folder or a folder; nothing is stored first.
    void reportTargetsRefusedBeforeAnythingIsStored_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("said");
        QTest::newRow("settings database") << "Settings.db" << "it is the database Settings.db of the data folder";
        QTest::newRow("report database by another path") << "./sub/../Crysprin.db" << "it is the database Crysprin.db";
        QTest::newRow("a folder") << "sub" << "it is a folder";
        QTest::newRow("a folder that does not exist") << "no/such/folder/house.pdf" << "does not exist";
    }
    void reportTargetsRefusedBeforeAnythingIsStored()
    {
        QFETCH(QString, target);
        QFETCH(QString, said);
        TempDataFolder data;
        QVERIFY(QDir(data.path()).mkdir("sub"));
        const QByteArray settings = Bytes(data.file("Settings.db"));
        const QByteArray reports = Bytes(data.file("Crysprin.db"));
        const Run run = RunTool(data, {"company-house", "Salary=100000", "--report", data.file(target), "--name", "X"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("could not be written") && run.err.contains(said), qPrintable(run.err));
        QVERIFY(Bytes(data.file("Settings.db")) == settings);
        QVERIFY(Bytes(data.file("Crysprin.db")) == reports);
    }

    // A failure of the report database is said in SQLite's words, without the driver's suffix.
    void reportDatabaseLockedIsSaidPlainly()
    {
        TempDataFolder data;
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "locker");
        db.setDatabaseName(data.file("Crysprin.db"));
        QVERIFY(db.open());
        QSqlQuery lock(db);
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        const Run run = RunTool(data, {"company-car", "CarValue=200000", "--report", data.file("car.pdf")});
        lock.exec("ROLLBACK");
        lock.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("locker");
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("database is locked.\n") && !run.err.contains("Unable to"), qPrintable(run.err));
        QVERIFY(!QFile::exists(data.file("car.pdf")));
    }

    // No display, a display that cannot be reached or another platform named: the printout is
    // drawn off screen all the same.
    void reportIgnoresTheDisplay()
    {
        TempDataFolder data;
        Setting broken;
        broken.environment.insert("DISPLAY", ":97");
        broken.environment.insert("WAYLAND_DISPLAY", "no-such-wayland");
        broken.environment.insert("QT_QPA_PLATFORM", "xcb");
        const Run run = RunTool(data, {"company-car", "CarValue=200000", "--report", data.file("car.pdf")}, {}, broken);
        QCOMPARE(run.status, 0);
        QCOMPARE(Bytes(data.file("car.pdf")).left(5), QByteArray("%PDF-"));
    }

    void reportToStandardOutput()
    {
        TempDataFolder data;
        Setting here;
        here.workingFolder = data.path();
        const Run run = RunTool(data, {"company-car", "CarValue=200000", "--report", "-"}, {}, here);
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.startsWith("%PDF-"));
        QVERIFY(!QFile::exists(data.file("-")));
    }

    void csvThatIsNotAFile()
    {
        TempDataFolder data;
        const Run folder = RunTool(data, {"monthly", "--csv", data.path()});
        QCOMPARE(folder.status, 1);
        QVERIFY2(folder.err.contains("a folder, not a CSV file"), qPrintable(folder.err));
        const Run missing = RunTool(data, {"monthly", "--csv", data.file("no.csv")});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.err.contains("the file cannot be read"));
        QVERIFY(folder.out.isEmpty() && missing.out.isEmpty());
    }

    void csvWithKeptColumnsAndTexts()
    {
        TempDataFolder data;
        QFile file(data.file("staff.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF" "EmployeeNo,CarValue\r\nE7,200000\r\n");
        file.close();
        const Run run = RunTool(data, {"company-car", "--csv", data.file("staff.csv"), "--keep", "EmployeeNo"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, "EmployeeNo,CarValue,TaxableFirstCar,TaxableSecondCar,Error\nE7,200000,0,0,\n");
    }

    // The other-expense descriptions and the car text reach the printouts.
    void textInputsArePrinted()
    {
        TempDataFolder data;
        const Run package = RunTool(data, {"forward-monthly", "PackageAmount=20000", "OtherAmount1=250", "OtherName1=Canteen, staff",
                                           "--report", data.file("p.pdf")});
        QCOMPARE(package.status, 0);
        const Run travel = RunTool(data, {"travel", "VehicleValue=150000", "BusinessKm=10000", "CloseKm=35000", "OpenKm=5000",
                                          "CarName=Toyota Corolla", "--report", data.file("t.pdf")});
        QCOMPARE(travel.status, 0);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(data.file("Crysprin.db"));
            QVERIFY(db.open());
            QSqlQuery other("SELECT ODedTxt1, ODedNum1 FROM SalPackage", db);
            QVERIFY(other.next());
            QCOMPARE(other.value(0).toString(), "Canteen, staff");
            QCOMPARE(other.value(1).toDouble(), 250.0);
            QSqlQuery car("SELECT mta01 FROM traveldeduction", db);
            QVERIFY(car.next());
            QCOMPARE(car.value(0).toString(), "Toyota Corolla");
        }
        QSqlDatabase::removeDatabase("check");
    }

    void helpListsEveryCalculator()
    {
        TempDataFolder data;
        const Run run = RunTool(data, {"--help"});
        QCOMPARE(run.status, 0);
        for (const char* name : {"grossup-monthly", "grossup-annual", "forward-monthly", "forward-annual", "annual", "monthly", "weekly",
                                 "daily", "travel", "car-comparison", "company-car", "company-house"})
            QVERIFY2(run.out.contains(QStringLiteral("\n  %1: ").arg(name)), name);
    }
};

QTEST_GUILESS_MAIN(TestCliTool)
#include "tst_clitool.moc"
