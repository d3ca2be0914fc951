#include "support/TestSupport.h"

#include <QFile>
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

// Runs the built tool on a temporary data folder.
Run RunTool(const TempDataFolder& data, QStringList arguments, const QByteArray& input = {})
{
    arguments << QStringLiteral("--data-dir") << data.path();
    QProcess process;
    process.start(QStringLiteral(TAVRIN_CLI), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        qFatal("tavrin-cli did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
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
        const Run run = RunTool(data, {"grossup-monthly", "NetRequired=100", "TravelAllowance=1000"});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.contains(QRegularExpression("^CalcFailed +1$", QRegularExpression::MultilineOption)));
        QCOMPARE(run.err, "tavrin-cli: Fringe benefits more than salary required!\n");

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

    void reportToAFolderThatDoesNotExist()
    {
        TempDataFolder data;
        const Run run = RunTool(data, {"company-house", "Salary=100000", "--report", data.file("no/such/folder/house.pdf")});
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains("could not be written"));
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
