// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

namespace {

// What a finished process leaves behind: its exit code and its two output streams, decoded as
// UTF-8. With Setting::standardOutputFile set, standard output goes to that file and out stays
// empty.
struct Run {
    // -1 also stands for a process that crashed, so a crash can never pass for one of the tool's
    // own codes 0, 1 and 2 that the tests compare with.
    int status = -1;
    QString out;
    QString err;
};

// How a run differs from a plain one. The defaults change nothing, so a test sets just the field
// it is about.
struct Setting {
    // Starts as a copy of the test's own environment. Inserting or removing a variable here
    // reaches the child process alone, not later tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString standardOutputFile;  // else read back
    QString workingFolder;
};

// Runs the built tool as given (or another program, such as a shell running it).
Run RunToolAsGiven(const QStringList& arguments, const QByteArray& input = {}, const Setting& setting = {},
                   const QString& program = QStringLiteral(TAVRIN_CLI))
{
    // Settings must be in place before start(), since the child takes its environment, folder and
    // output file when it is created.
    QProcess process;
    process.setProcessEnvironment(setting.environment);
    if (!setting.standardOutputFile.isEmpty())
        process.setStandardOutputFile(setting.standardOutputFile);
    if (!setting.workingFolder.isEmpty())
        process.setWorkingDirectory(setting.workingFolder);
    process.start(program, arguments);
    process.write(input);
    // Closing the channel gives the child end of file once the input is written. Without it a run
    // with "--csv -" would wait for more rows until the time limit below.
    process.closeWriteChannel();
    // False also comes back when the program could not be started. qFatal ends the whole test
    // program, because QVERIFY returns without a value and so cannot be used in a function that
    // returns a Run.
    if (!process.waitForFinished(60000))
        qFatal("tavrin-cli did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Runs the built tool on a temporary data folder.
Run RunTool(const TempDataFolder& data, QStringList arguments, const QByteArray& input = {}, const Setting& setting = {})
{
    // The folder goes after the caller's arguments, so a test that passes its own --data-dir gives
    // the option twice. The "data folder twice" row of refusals_data relies on that.
    arguments << QStringLiteral("--data-dir") << data.path();
    return RunToolAsGiven(arguments, input, setting);
}

QByteArray Bytes(const QString& path)
{
    // A file that cannot be opened gives the same empty array as an empty one. The before and
    // after comparisons rest on this: a folder or a dangling link reads as empty both times and so
    // compares equal.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs SQL straight on a database file.
void Exec(const QString& path, const QString& sql)
{
    {
        // A connection name of its own keeps this apart from the default connection. The inner
        // block ends the query and the handle before removeDatabase(), which would otherwise find
        // the connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase("fixture");
}

// A workbook as tests/cli/read_workbook.py reads it with openpyxl.
QJsonObject ReadWorkbook(const QString& path)
{
    // The script prints one JSON object. The tests read from it "sheets", an array whose entries
    // hold "name", "freeze", "widths" and "rows"; a cell in a row is an object with its value "v",
    // type "t", number format "f" and bold flag "b".
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TAVRIN_SOURCE_DIR "/tests/cli/read_workbook.py"), path});
    // An exit code other than 0 ends the test program with the script's own error text, so a
    // broken workbook is not mistaken for one with empty cells.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qFatal("the workbook could not be read: %s", python.readAllStandardError().constData());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A cell of the first sheet: row 0 is the header.
QJsonObject Cell(const QJsonObject& workbook, int row, int column)
{
    // An index past the end gives an undefined value and so an empty object. A cell that is not
    // there therefore fails the comparison in the test instead of crashing it.
    return workbook["sheets"][0]["rows"][row][column].toObject();
}

// The column of that header name in the first sheet.
int Column(const QJsonObject& workbook, const QString& name)
{
    // Looking columns up by their header text keeps the tests independent of column order. The
    // comparison is exact, and the first match wins.
    const QJsonArray header = workbook["sheets"][0]["rows"][0].toArray();
    for (qsizetype i = 0; i < header.size(); ++i)
        if (header[i]["v"].toString() == name)
            return static_cast<int>(i);
    // qFatal does not return, so no value is needed after it.
    qFatal("no column %s", qPrintable(name));
}

}  // namespace

class TestCliTool : public QObject {
    Q_OBJECT

private slots:
    void tableUsesTheSettingsStore()
    {
        // Salary and bonus make 15000. UIF stops at the limit, 1 % of 12478 = 124.78, while the
        // levy has no such limit, 1 % of 15000 = 150.00.
        TempDataFolder data;
        // The store's rates: 1 % UIF each side, 1 % levy, limit R 12 478.
        const Run run = RunTool(data, {"monthly", "Age=40", "Salary=10000", "Bonus=5000"});
        QCOMPARE(run.status, 0);
        // MultilineOption makes ^ and $ match at line ends, so the name must open its line and the
        // figure must close it, with just spaces between.
        QVERIFY2(run.out.contains(QRegularExpression("^Tax +1845.00$", QRegularExpression::MultilineOption)), qPrintable(run.out));
        QVERIFY(run.out.contains(QRegularExpression("^UifEmployee +124.78$", QRegularExpression::MultilineOption)));
        QVERIFY(run.out.contains(QRegularExpression("^Sdl +150.00$", QRegularExpression::MultilineOption)));

        // An input given on the command line goes before the stored one: with a limit of 12000 the
        // same pay gives 1 % of 12000 = 120.00.
        const Run given = RunTool(data, {"monthly", "Age=40", "Salary=10000", "Bonus=5000", "UifMonthlyLimit=12000"});
        QVERIFY(given.out.contains(QRegularExpression("^UifEmployee +120.00$", QRegularExpression::MultilineOption)));
    }

    void jsonReadsBackToTheSameDoubles()
    {
        TempDataFolder data;
        const Run run = RunTool(data, {"grossup-monthly", "--json", "--exact", "Age=40", "NetRequired=10000", "PensionRate=7.5",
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
        // These runs are correctly written commands whose figures lead to no result. They end with
        // status 1, unlike the refused command lines in refusals(), which end with 2.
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
        // A vehicle value without kilometres gives no travel result, and then the report must not
        // be written either: the PDF file may not even be created.
        const Run travel = RunTool(data, {"travel", "VehicleValue=150000", "--report", data.file("t.pdf")});
        QCOMPARE(travel.status, 1);
        QVERIFY(travel.out.isEmpty());
        QVERIFY(!QFile::exists(data.file("t.pdf")));

        // One failing row does not stop a batch. The output is the header and two rows; the first
        // ends in its message, the second in a bare comma because its Error column is empty. The
        // status is still 1, so that a script notices the failed row.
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
        QTest::newRow("unknown option") << QStringList{"annual", "--xml"} << "--xml: not an option (see tavrin-cli --help)";
        QTest::newRow("misspelt calculator") << QStringList{"montly", "Salary=5"} << "montly: not a calculator (did you mean monthly?)";
        QTest::newRow("misspelt calculator asking for help")
            << QStringList{"grossup-monthy", "--help"} << "grossup-monthy: not a calculator (did you mean grossup-monthly?)";
        QTest::newRow("misspelt input") << QStringList{"monthly", "salray=5"} << "salray: not an input of monthly (did you mean Salary?)";
        QTest::newRow("misspelt option, as typed") << QStringList{"monthly", "-jsn"} << "-jsn: not an option (did you mean --json?)";
        QTest::newRow("misspelt option with its value")
            << QStringList{"monthly", "--reprt=x.pdf"} << "--reprt: not an option (did you mean --report?)";
        QTest::newRow("a switch with a value") << QStringList{"monthly", "--json=1"} << "--json=1: --json takes no value";
        QTest::newRow("a value left out, one dash")
            << QStringList{"monthly", "-report"} << "-report: the name of the printout file to write, or - for standard output";
        QTest::newRow("a switch with a value, one dash") << QStringList{"monthly", "-working=yes"} << "-working=yes: --working takes no value";
        QTest::newRow("out of range") << QStringList{"company-car", "MonthsOfUse=13"} << "MonthsOfUse: a whole number from 0 to 12";
        QTest::newRow("malformed") << QStringList{"weekly", "Salary=1,000"} << "Salary: a number from 0.00 to 9999999.99";
        QTest::newRow("monthly dates") << QStringList{"monthly", "StartDate=15/03/2010", "EndDate=14/04/2010"}
                                       << "The Start and End dates entered must be for the same Month";
        QTest::newRow("work days") << QStringList{"weekly", "NormalWorkWeek=5", "ThisWorkWeek=6"}
                                   << "The number of 'Normal work-week' days must be = to or larger than 'This work-week'.";
        QTest::newRow("end before start") << QStringList{"travel", "StartDate=02/03/2010", "EndDate=01/03/2010"}
                                          << "EndDate: a date dd/mm/yyyy from 02/03/2010 (the start date) to 28/02/2011";
        QTest::newRow("wear and tear with lease") << QStringList{"travel", "WearAndTear=1", "LeasePayments=1"}
                                                  << "Only one amount for either Wear & Tear or Lease payments will be accepted";
        QTest::newRow("csv with inputs") << QStringList{"annual", "--csv", "-", "Age=3"} << "--csv takes its inputs";
        QTest::newRow("language") << QStringList{"annual", "--report", "x.pdf", "--language", "de"} << "--language: en or af";
        QTest::newRow("afrikaans printout of a benefit")
            << QStringList{"company-car", "CarValue=200000", "--report", "x.pdf", "--language", "af"}
            << "--language af: the printout of company-car is in English only";
        QTest::newRow("afrikaans printout of a package")
            << QStringList{"grossup-monthly", "NetRequired=10000", "--report", "-", "--language", "af"}
            << "--language af: the printout of grossup-monthly is in English only";
        QTest::newRow("option given twice") << QStringList{"annual", "--json", "--json"} << "--json: given twice";
        QTest::newRow("data folder twice") << QStringList{"annual", "--data-dir", "elsewhere"} << "--data-dir: given twice";
        QTest::newRow("value is an option") << QStringList{"annual", "--csv", "--json"}
                                            << "--csv: a file name (CSV, .xlsx or .ods), or - for CSV on standard input, not the option \"--json\"";
        QTest::newRow("name moving the data folder")
            << QStringList{"annual", "--report", "x.pdf", "--name", "--data-dir=elsewhere"} << "--name: the name to print, not the option";
        QTest::newRow("name of 51") << QStringList{"annual", "--report", "x.pdf", "--name", QString(51, u'a')} << "--name: at most 50 characters";
        QTest::newRow("name with a line break")
            << QStringList{"annual", "--report", "x.pdf", "--name", "A\nB"} << "--name: a name without line breaks";
        QTest::newRow("keep without csv") << QStringList{"annual", "--keep", "EmployeeNo"} << "--keep goes with --batch (or --csv)";
        QTest::newRow("workbook to standard output")
            << QStringList{"annual", "--xlsx", "-"} << "--xlsx: the name of the workbook file to write; a workbook does not go";
        QTest::newRow("workbook with json") << QStringList{"annual", "--xlsx", "a.xlsx", "--json"} << "--xlsx writes the results";
        QTest::newRow("report - with json") << QStringList{"annual", "--report", "-", "--json"} << "--report - writes the PDF";
        QTest::newRow("working without report")
            << QStringList{"monthly", "Salary=10000", "--working"} << "--working adds the working to the printout: it goes with --report";
        QTest::newRow("batch twice") << QStringList{"annual", "--csv", "-", "--batch", "-"} << "--batch and --csv are two names of one option";
        QTest::newRow("batch with inputs") << QStringList{"annual", "--batch", "-", "Age=3"} << "--batch takes its inputs from the file";
        QTest::newRow("totals without batch") << QStringList{"annual", "--totals", "t.csv"} << "--totals goes with --batch (or --csv)";
        QTest::newRow("sheet without batch") << QStringList{"annual", "--sheet", "Staff"} << "--sheet goes with --batch (or --csv)";
        QTest::newRow("two conventions") << QStringList{"annual", "--batch", "-", "--decimal-comma", "--decimal-point"}
                                         << "--decimal-comma and --decimal-point ask for two conventions";
        QTest::newRow("totals to standard output") << QStringList{"annual", "--batch", "-", "--totals", "-"}
                                                   << "--totals: the name of the totals CSV file to write; the totals do not go";
        QTest::newRow("name column not kept") << QStringList{"monthly", "--batch", "-", "--report", "p.pdf", "--name-column", "Name"}
                                              << "--name-column: Name is not a kept column";
        QTest::newRow("name column without report") << QStringList{"monthly", "--batch", "-", "--keep", "Name", "--name-column", "Name"}
                                                    << "--name-column names each printout's employee: it goes with --report";
        QTest::newRow("one name for a pack") << QStringList{"monthly", "--batch", "-", "--report", "p.pdf", "--name", "J"}
                                             << "--name names one printout";
        QTest::newRow("ISO date out of the year") << QStringList{"travel", "StartDate=2011-03-01"} << "StartDate: a date dd/mm/yyyy from";
        QTest::newRow("working with explain, no report")
            << QStringList{"travel", "--explain", "--working"} << "--working adds the working to the printout";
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

    // A payroll run: the staff list in, the rows as the window shows them, the totals beside;
    // --json gives a line a row with its working; dates may be ISO, on the command line too.
    void batchWithTotalsAndJsonLines()
    {
        TempDataFolder data;
        const QString staff = QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.csv");
        const Run run = RunTool(data, {"monthly", "--batch", staff, "--keep", "EmployeeNo,Name", "--totals", data.file("totals.csv")});
        QCOMPARE(run.status, 0);
        const QStringList rows = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 13);
        QVERIFY2(rows[1].startsWith("E001,Thandi Nkosi,34,18500,0,0,0,1200,1387,0,,,2606.58,0,"), qPrintable(rows[1]));
        const QStringList totals = QString::fromUtf8(Bytes(data.file("totals.csv"))).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(totals.first(), "Item,Total");
        QVERIFY(totals.contains("Rows calculated,12"));
        QVERIFY(totals.contains("Rows failed,0"));
        const qsizetype tax = totals.indexOf(QRegularExpression("Tax,.*"));
        const qsizetype paye = totals.indexOf(QRegularExpression("PAYE,.*"));
        QVERIFY(tax > 0 && paye > tax);
        QCOMPARE(totals[paye].section(u',', 1), totals[tax].section(u',', 1));

        const Run json = RunTool(data, {"monthly", "--batch", "-", "--keep", "EmployeeNo", "--json"},
                                 "EmployeeNo,Age,Salary,StartDate,EndDate\nE1,40,10000,2010-03-01,2010-03-15\nE2,40,x,,\n");
        QCOMPARE(json.status, 1);
        const QStringList lines = json.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const QJsonObject first = QJsonDocument::fromJson(lines[0].toUtf8()).object();
        QCOMPARE(first.value("EmployeeNo").toString(), "E1");
        QVERIFY(!first.value("working").toArray().isEmpty());
        QVERIFY(QJsonDocument::fromJson(lines[1].toUtf8()).object().value("Error").toString().startsWith("Salary:"));
        const Run one = RunTool(data, {"monthly", "Age=40", "Salary=10000", "StartDate=2010-03-01", "EndDate=2010-03-15", "--json"});
        QCOMPARE(QJsonDocument::fromJson(one.out.toUtf8()).object().value("Tax"), first.value("Tax"));
    }

    // Every row's printout in one PDF, in input order, named from the name column, then the
    // totals page with the failed rows; the report database is left as it was.
    void packOfTheStaff_data()
    {
        QTest::addColumn<bool>("working");
        QTest::addColumn<int>("pagesPerRow");
        QTest::newRow("printouts") << false << 1;
        QTest::newRow("with the working") << true << 2;
    }
    void packOfTheStaff()
    {
        QFETCH(bool, working);
        QFETCH(int, pagesPerRow);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils) is needed");
        TempDataFolder data;
        QFile staff(data.file("staff.csv"));
        QVERIFY(staff.open(QIODevice::WriteOnly));
        staff.write(Bytes(QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.csv")) + "E013,Refused Row,40,lots,0,0,0,0,0,0,,\n");
        staff.close();
        const QByteArray reports = Bytes(data.file("Crysprin.db"));
        QStringList arguments{"monthly", "--batch",  data.file("staff.csv"), "--keep", "EmployeeNo,Name", "--name-column",
                              "Name",    "--report", data.file("pack.pdf")};
        if (working)
            arguments << "--working";
        const Run run = RunTool(data, arguments);
        QCOMPARE(run.status, 1);  // a row failed
        QCOMPARE(run.out.count(u'\n'), 14);
        QCOMPARE(Bytes(data.file("Crysprin.db")), reports);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), data.file("pack.pdf"), QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
        const QStringList names{"Thandi Nkosi",   "van der Merwe, Pieter", "Lerato Mokoena", "Johan Botha",
                                "Ayesha Patel",   "Sipho Dlamini",         "O'Brien, Mary",  "Nomvula Zulu",
                                "Gert Pretorius", "Zanele Khumalo",        "Kobus Steyn",    "Fatima Adams"};
        // Each employee's printout in order, each followed by its working (a working may take
        // more than one page), then the totals page.
        QVERIFY2(working ? pages.size() >= 12 * pagesPerRow + 1 : pages.size() == 12 * pagesPerRow + 1, qPrintable(QString::number(pages.size())));
        qsizetype page = 0;
        for (const QString& name : names) {
            QVERIFY2(page < pages.size() && pages[page].contains("For : " + name), qPrintable(name));
            ++page;
            if (working) {
                QVERIFY2(page < pages.size() && !pages[page].contains("For : "), qPrintable(name));  // the working page
                while (page < pages.size() - 1 && !pages[page].contains("For : "))
                    ++page;
            }
        }
        QCOMPARE(page, pages.size() - 1);
        const QString totals = pages.last();
        QVERIFY2(totals.contains("Totals - Monthly") && totals.contains(QRegularExpression("Rows failed +1")), qPrintable(totals));
        QVERIFY(totals.contains("Salary: a whole number"));
    }

    // The totals' file follows the rule for what the tool writes, checked before anything is
    // read: refused, the run writes nothing at all.
    void totalsTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("said");
        QTest::newRow("settings database") << "Settings.db"
                                           << "it is the database Settings.db of the data folder";
        QTest::newRow("not a CSV's name") << "totals.txt"
                                          << "The totals could not be written to";
        QTest::newRow("a folder that does not exist") << "no/such/folder/totals.csv"
                                                      << "does not exist";
    }
    void totalsTargets()
    {
        QFETCH(QString, target);
        QFETCH(QString, said);
        TempDataFolder data;
        const QByteArray settings = Bytes(data.file("Settings.db"));
        const Run run = RunTool(data, {"monthly", "--batch", "-", "--totals", data.file(target)}, "Salary\n1000\n");
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(Bytes(data.file("Settings.db")), settings);
        QVERIFY(!QFileInfo::exists(data.file("totals.txt")));
    }

    // The staff list as a workbook gives the CSV's figures, told by its content, not its name.
    void workbookGivesTheCsvFigures_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("named");
        QTest::newRow(".xlsx") << "staff.xlsx"
                               << "staff.xlsx";
        QTest::newRow(".ods") << "staff.ods"
                              << "staff.ods";
        QTest::newRow(".xlsx named .csv") << "staff.xlsx"
                                          << "staff.csv";
        QTest::newRow(".ods with no ending") << "staff.ods"
                                             << "staff";
    }
    void workbookGivesTheCsvFigures()
    {
        QFETCH(QString, example);
        QFETCH(QString, named);
        TempDataFolder data;
        QVERIFY(QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/examples/") + example, data.file(named)));
        const Run csv = RunTool(data, {"monthly", "--batch", QStringLiteral(TAVRIN_SOURCE_DIR "/examples/staff.csv"), "--keep", "EmployeeNo,Name"});
        const Run book = RunTool(data, {"monthly", "--csv", data.file(named), "--keep", "EmployeeNo,Name"});
        QCOMPARE(book.status, 0);
        QVERIFY2(book.err.isEmpty(), qPrintable(book.err));
        QCOMPARE(book.out, QString(csv.out).replace(QRegularExpression("(\\d\\d)/(\\d\\d)/(\\d{4})"), "\\3-\\2-\\1"));
        const Run sheet = RunTool(data, {"monthly", "--batch", data.file(named), "--sheet", "Payroll"});
        QCOMPARE(sheet.status, 1);
        QVERIFY2(sheet.err.contains("no sheet \"Payroll\""), qPrintable(sheet.err));
    }

    void csvFromStandardInput()
    {
        TempDataFolder data;
        const Run run = RunTool(data, {"company-car", "--csv", "-"}, "CarValue,FuelPaidBy,MonthsOfUse\n200000,2,12\n200000,3,12\n200000,1,6\n");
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
        const Run run = RunTool(data, {"company-car", "CarValue=200000", "FuelPaidBy=2", "MonthsOfUse=12", "--report", pdf, "--name", "A. Employee"});
        QCOMPARE(run.status, 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 1000);
        QCOMPARE(file.read(5), QByteArray("%PDF-"));
        // Titled by its report and employee, not by the viewer's instruction.
        QCOMPARE(PdfTitle(pdf), QStringLiteral("Company Motor Vehicle - A. Employee"));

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

    // --working puts the working of the run printed after the printout, in its language, as a
    // page of its own; without it the printout is the same as before.
    void reportWithTheWorking_data()
    {
        QTest::addColumn<QStringList>("calculation");
        QTest::addColumn<QString>("language");
        QTest::newRow("monthly") << QStringList{"monthly", "Age=40", "Salary=10000", "Bonus=5000"} << "en";
        QTest::newRow("monthly in Afrikaans") << QStringList{"monthly", "Age=40", "Salary=10000", "Bonus=5000"} << "af";
        QTest::newRow("gross-up") << QStringList{"grossup-monthly", "Age=40", "NetRequired=10000", "PensionRate=7.5"} << "en";
        QTest::newRow("travel") << QStringList{"travel", "VehicleValue=150000", "OpenKm=10000", "CloseKm=40000", "BusinessKm=20000"} << "en";
    }
    void reportWithTheWorking()
    {
        QFETCH(QStringList, calculation);
        QFETCH(QString, language);
        TempDataFolder data;
        const Run json = RunTool(data, calculation + QStringList{"--json", "--explain", "--language", language});
        QCOMPARE(json.status, 0);
        const QJsonArray working = QJsonDocument::fromJson(json.out.toUtf8()).object()["working"].toArray();
        QVERIFY(working.size() > 3);

        const QString plain = data.file("plain.html");
        const QString withWorking = data.file("working.html");
        QCOMPARE(RunTool(data, calculation + QStringList{"--report", plain, "--language", language, "--name", "A. Employee"}).status, 0);
        const Run run = RunTool(data, calculation + QStringList{"--report", withWorking, "--working", "--language", language, "--name", "A. Employee"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        QFile plainFile(plain);
        QFile workingFile(withWorking);
        QVERIFY(plainFile.open(QIODevice::ReadOnly) && workingFile.open(QIODevice::ReadOnly));
        const QString plainHtml = QString::fromUtf8(plainFile.readAll()).replace(QChar(0x00A0), u' ');
        // The rules' figures are held together by no-break spaces on paper; long Afrikaans steps
        // may break at their soft hyphens.
        const QString html = QString::fromUtf8(workingFile.readAll()).replace(QChar(0x00A0), u' ').remove(QChar(0x00AD));
        QVERIFY2(html.startsWith(plainHtml.left(plainHtml.lastIndexOf(QStringLiteral("</body>")))), "the printout comes first");
        QVERIFY(!plainHtml.contains(QStringLiteral("page-break-before")));
        const qsizetype page = html.indexOf(QStringLiteral("page-break-before: always"));
        QVERIFY(page > 0);
        QVERIFY(html.indexOf(QStringLiteral("A. Employee"), page) > page);  // the working page names the employee too
        QVERIFY(html.contains(language == QLatin1String("af") ? QStringLiteral("Berekening") : QStringLiteral("Working")));
        const auto escaped = [](QString text) {
            return text.replace(u'&', QStringLiteral("&amp;"))
                .replace(u'<', QStringLiteral("&lt;"))
                .replace(u'>', QStringLiteral("&gt;"))
                .replace(u'"', QStringLiteral("&quot;"))
                .replace(u'\'', QStringLiteral("&apos;"));
        };
        // The JSON states the exact figures, the page rand to the cent (tst_printshowncalculation
        // checks the page's figures): the rules are matched with their figures left out.
        static const QRegularExpression figure(QStringLiteral("\\d{1,3}(?: \\d{3})*(?:[.,]\\d+)?"));
        // The Afrikaans printout abbreviates as its first page does.
        const bool afrikaans = language == QLatin1String("af");
        const auto words = [afrikaans](QString text) {
            if (afrikaans)
                text.replace(QRegularExpression(QStringLiteral("\\bWVF\\b")), QStringLiteral("U.I.F."))
                    .replace(QRegularExpression(QStringLiteral("\\bSITE\\b")), QStringLiteral("SIBW"));
            return text.replace(figure, QStringLiteral("#"));
        };
        const QString pageWords = words(html);
        qsizetype at = pageWords.indexOf(QStringLiteral("page-break-before: always"));
        for (const QJsonValue& step : working) {
            // Each step in the order it was worked, with its rule, after the printout.
            const qsizetype what = pageWords.indexOf(words(escaped(step["step"].toString())), at);
            QVERIFY2(what > at, qPrintable(step["step"].toString()));
            QVERIFY2(pageWords.indexOf(words(escaped(step["rule"].toString())), what) > what, qPrintable(step["rule"].toString()));
            at = what;
        }

        // A name ending in .odt gets OpenDocument text (a zip), as the viewer's Export writes it.
        const QString odt = data.file("working.odt");
        QCOMPARE(RunTool(data, calculation + QStringList{"--report", odt, "--working", "--language", language}).status, 0);
        QFile odtFile(odt);
        QVERIFY(odtFile.open(QIODevice::ReadOnly));
        QCOMPARE(odtFile.read(2), QByteArray("PK"));
    }

    void monthlyReportInAfrikaans()
    {
        TempDataFolder data;
        const QString pdf = data.file("month.pdf");
        const Run run = RunTool(data, {"monthly", "Age=40", "Salary=10000", "--report", pdf, "--language", "af"});
        QCOMPARE(run.status, 0);
        // Without a name the title is the report's name alone, with no dash after it. It stays
        // English although the printout is in Afrikaans.
        QCOMPARE(PdfTitle(pdf), QStringLiteral("Monthly"));  // no name given
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(data.file("Crysprin.db"));
            QVERIFY(db.open());
            QSqlQuery query("SELECT TotalNum, UIFEMPENum FROM IRP5Mon", db);
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toDouble(), 945.0);
            // 10000 lies below the stored UIF limit of 12478, so the full 1 % is charged: 100.
            QCOMPARE(query.value(1).toDouble(), 100.0);
        }
        QSqlDatabase::removeDatabase("check");
    }

    void grossUpReportWritesTheSalaryPackageRecord()
    {
        TempDataFolder data;
        const QString pdf = data.file("package.pdf");
        const Run run = RunTool(data, {"grossup-monthly", "Age=40", "NetRequired=10000", "PensionRate=7.5", "EmployerPensionRate=10",
                                       "EmployeeUifRate=1", "EmployerUifRate=1", "SkillsLevyRate=1", "UifMonthlyLimit=12000", "--report",
                                       pdf, "--name", "P. Ayroll"});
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
        // One row for each kind of output, since a failed write has to be noticed whichever of
        // them is being printed. The batch row alone needs standard input.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("table") << QStringList{"monthly", "Salary=10000"} << QByteArray();
        QTest::newRow("json") << QStringList{"monthly", "Salary=10000", "--json"} << QByteArray();
        QTest::newRow("csv") << QStringList{"monthly", "--csv", "-"} << QByteArray("Salary\n10000\n20000\n");
        QTest::newRow("help") << QStringList{"--help"} << QByteArray();
        QTest::newRow("pdf") << QStringList{"company-car", "CarValue=200000", "--report", "-"} << QByteArray();
        QTest::newRow("version") << QStringList{"--version"} << QByteArray();
    }
    void outputThatCannotBeWrittenFails()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        TempDataFolder data;
        Setting full;
        // On Linux, writing to /dev/full fails with "No space left on device", so a full disk can
        // be had without filling one.
        full.standardOutputFile = QStringLiteral("/dev/full");
        const Run run = RunTool(data, arguments, input, full);
        QCOMPARE(run.status, 1);
        // The system's reason, once.
        QVERIFY2(run.err.contains("could not be written to standard output: No space left on device"), qPrintable(run.err));
        // One line in total: the failure must not be reported again for each later write or when
        // the stream is closed.
        QCOMPARE(run.err.count(u'\n'), 1);
    }

    // A kept cell of 200 MB under a 150 MB address space: the reading ends at the cell's limit,
    // said with status 1, in bounded memory, never an abort.
    void outOfMemory()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer needs more address space than the limit this test sets");
#endif
        TempDataFolder data;
        const Run run = RunToolAsGiven({"-c",
                                        "ulimit -v 150000; { printf 'EmployeeNo,CarValue\\n\"'; head -c 200000000 /dev/zero | tr '\\0' x; "
                                        "printf '\",1\\n'; } | \"$0\" company-car --csv - --keep EmployeeNo --data-dir \"$1\"; exit ${PIPESTATUS[1]}",
                                        TAVRIN_CLI, data.path()},
                                       {}, {}, QStringLiteral("bash"));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, "tavrin-cli: standard input: data row 1 holds a cell of more than 8 MiB: not a staff list; the rows before it "
                          "were answered\n");
    }

    // A reader that stops reading (| head -1) ends the run with status 1, and nothing said.
    void closedPipe()
    {
        TempDataFolder data;
        QFile file(data.file("many.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Salary\n");
        // 100000 rows give far more output than a pipe can hold, so the tool is still writing when
        // head leaves. The salaries run from 1000 to 50999 and then start again.
        for (int i = 0; i < 100000; ++i)
            file.write(QByteArray::number(1000 + i % 50000) + '\n');
        file.close();
        // Here the tool is the first command of the pipeline, so its code is PIPESTATUS[0]. Had it
        // been killed by the broken pipe signal, bash would report 141 instead of 1.
        const Run run = RunToolAsGiven({"-c", "\"$0\" monthly --csv \"$1\" --data-dir \"$2\" | head -n 1 > /dev/null; exit ${PIPESTATUS[0]}",
                                        TAVRIN_CLI, data.file("many.csv"), data.path()},
                                       {}, {}, QStringLiteral("bash"));
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err, QString());
    }

    // A misspelt data folder must not become a fresh folder of default rates.
    void namedDataFolderMustHoldTheSettings_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("said");
        QTest::newRow("typo") << "rael"
                              << ""
                              << "rael\" (named by --data-dir) does not exist";
        QTest::newRow("empty") << ""
                               << ""
                               << "--data-dir: a folder";
        QTest::newRow("no settings") << "empty"
                                     << ""
                                     << "empty\" (named by --data-dir) holds no Settings.db";
        QTest::newRow("environment typo") << "-"
                                          << "rael"
                                          << "rael\" (named by TAVRIN_DATA_DIR) does not exist";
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
        // 1e308 is still a finite double, so the database stores it without complaint, but
        // multiplied by a salary of 10000 it would overflow to infinity, for which JSON has no
        // number.
        Exec(data.file("Settings.db"), "UPDATE Setup SET EmployeeUIF = 1e308");
        const Run run = RunTool(data, {"monthly", "Salary=10000", "--json"});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        // The message has to name both the column and the file, as the bad value is not on the
        // command line where the user would look for it.
        QVERIFY2(run.err.contains("EmployeeUIF") && run.err.contains(data.file("Settings.db")), qPrintable(run.err));
    }

    // The PDF never lands on a database of the data folder, a folder or one of the program's own
    // files, whatever name reaches it; nothing is stored first.
    void reportTargetsRefusedBeforeAnythingIsStored_data()
    {
        QTest::addColumn<QString>("target");  // in the data folder; "@program/" names the program's folder
        QTest::addColumn<QString>("linkTo");  // when given, the target is made a link to it
        QTest::addColumn<QString>("said");
        QTest::newRow("settings database") << "Settings.db"
                                           << ""
                                           << "it is the database Settings.db of the data folder";
        QTest::newRow("report database by another path") << "./sub/../Crysprin.db"
                                                         << ""
                                                         << "it is the database Crysprin.db";
        QTest::newRow("a link to the settings") << "rates.pdf"
                                                << "Settings.db"
                                                << "it is the database Settings.db";
        QTest::newRow("a dangling link") << "gone.pdf"
                                         << "no/such/gone.pdf"
                                         << "which does not exist";
        QTest::newRow("a folder") << "sub"
                                  << ""
                                  << "it is a folder";
        QTest::newRow("a folder that does not exist") << "no/such/folder/house.pdf"
                                                      << ""
                                                      << "does not exist";
        QTest::newRow("a template") << "@program/Monthly.rpt"
                                    << ""
                                    << "Monthly.rpt is one of the program's own files";
        QTest::newRow("the help file") << "@program/tavrin2011.html"
                                       << ""
                                       << "tavrin2011.html is one of the program's own files";
        QTest::newRow("the program") << "@program/tavrin-cli"
                                     << ""
                                     << "tavrin-cli is one of the program's own files";
        QTest::newRow("a new file of another kind in the program's folder") << "@program/house.txt"
                                                                            << ""
                                                                            << "takes only printouts (.pdf, .odt, .html)";
    }
    void reportTargetsRefusedBeforeAnythingIsStored()
    {
        QFETCH(QString, target);
        QFETCH(QString, linkTo);
        QFETCH(QString, said);
        TempDataFolder data;
        QVERIFY(QDir(data.path()).mkdir("sub"));
        const QString programFolder = QFileInfo(QStringLiteral(TAVRIN_CLI)).absolutePath();
        const QString path = target.startsWith("@program/") ? QDir(programFolder).filePath(target.mid(9)) : data.file(target);
        if (!linkTo.isEmpty())
            QVERIFY(QFile::link(linkTo, path));
        const QByteArray before = Bytes(path);
        const QByteArray settings = Bytes(data.file("Settings.db"));
        const QByteArray reports = Bytes(data.file("Crysprin.db"));
        const Run run = RunTool(data, {"company-house", "Salary=100000", "--report", path, "--name", "X"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("could not be written") && run.err.contains(said), qPrintable(run.err));
        QCOMPARE(run.err.count(QStringLiteral("tavrin-cli: ")), 1);  // one line
        QVERIFY(Bytes(data.file("Settings.db")) == settings);
        QVERIFY(Bytes(data.file("Crysprin.db")) == reports);
        QVERIFY(Bytes(path) == before);
        QVERIFY(linkTo.isEmpty() || QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(QDir(programFolder).filePath("house.txt")));
    }

    // A failure of the report database is said in SQLite's words, without the driver's suffix.
    void reportDatabaseLockedIsSaidPlainly()
    {
        TempDataFolder data;
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "locker");
        db.setDatabaseName(data.file("Crysprin.db"));
        QVERIFY(db.open());
        QSqlQuery lock(db);
        // An exclusive transaction shuts other connections out of the database until it ends. It
        // must stay open for the whole run of the tool, which is why this test has no inner block
        // for the connection.
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        const Run run = RunTool(data, {"company-car", "CarValue=200000", "--report", data.file("car.pdf")});
        // The lock and the connection are given up before the first check on the run, because a
        // failing check returns at once and would leave both behind. Assigning an empty
        // QSqlDatabase drops this handle, so that removeDatabase() finds the connection unused.
        lock.exec("ROLLBACK");
        lock.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("locker");
        QCOMPARE(run.status, 1);
        // The message must end right after SQLite's own words. "Unable to" is looked for because
        // it would come from the driver.
        QVERIFY2(run.err.contains("database is locked.\n") && !run.err.contains("Unable to"), qPrintable(run.err));
        QVERIFY(!QFile::exists(data.file("car.pdf")));
    }

    // No display, a display that cannot be reached or another platform named, no runtime
    // folder (cron, ssh): the printout is drawn off screen all the same, and nothing is said.
    void reportIgnoresTheDisplay_data()
    {
        QTest::addColumn<QStringList>("set");  // NAME=VALUE
        QTest::addColumn<QStringList>("unset");
        // With the xcb platform and a display nobody serves, an ordinary Qt GUI program stops at
        // startup. The tool has to get past this combination.
        QTest::newRow("display unreachable") << QStringList{"DISPLAY=:97", "WAYLAND_DISPLAY=no-such-wayland", "QT_QPA_PLATFORM=xcb"}
                                             << QStringList{};
        QTest::newRow("no runtime folder") << QStringList{} << QStringList{"XDG_RUNTIME_DIR"};
        QTest::newRow("no display, no runtime folder")
            << QStringList{} << QStringList{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"};
    }
    void reportIgnoresTheDisplay()
    {
        QFETCH(QStringList, set);
        QFETCH(QStringList, unset);
        TempDataFolder data;
        Setting setting;
        for (const QString& variable : set)
            setting.environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        for (const QString& variable : unset)
            setting.environment.remove(variable);
        const Run run = RunTool(data, {"company-car", "CarValue=200000", "--report", data.file("car.pdf")}, {}, setting);
        QCOMPARE(run.status, 0);
        QCOMPARE(Bytes(data.file("car.pdf")).left(5), QByteArray("%PDF-"));
        // Standard error is compared too, since Qt itself prints a warning about an unset
        // XDG_RUNTIME_DIR in some cases, and a cron job would mail it.
        QCOMPARE(run.err, QString());
    }

    // The table is the same under any locale: its figures have a point, as inputs are given.
    void tableWhateverTheLocale()
    {
        // A decimal-comma locale made for this test alone, so that the machine needs none.
        QTemporaryDir locales;
        QProcess make;
        make.start(QStringLiteral("localedef"), {"-i", "de_DE", "-f", "UTF-8", locales.filePath("de_DE.UTF-8")});
        // The three conditions cover a localedef that is not installed or too slow, one that
        // crashed and one that reported an error. The test is then skipped and not failed, as the
        // machine is at fault and not the tool.
        if (!make.waitForFinished(120000) || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0)
            QSKIP("localedef could not make de_DE.UTF-8 (Debian package locales): no decimal-comma locale to run under");
        Setting german;
        german.environment.insert("LOCPATH", locales.path());
        // LC_ALL outranks LANG and the single LC_ variables, so whatever the tester has set makes
        // no difference. LOCPATH tells the C library where to find the locale just made.
        german.environment.insert("LC_ALL", "de_DE.UTF-8");
        // Proves that the locale really takes effect. Without this check the tool might run under
        // the plain C locale, and the test would pass without having tried a decimal comma.
        QCOMPARE(RunToolAsGiven({"decimal_point"}, {}, german, QStringLiteral("locale")).out, ",\n");

        TempDataFolder data;
        const QStringList arguments{"monthly", "Age=40", "Salary=10000", "Bonus=5000"};
        const Run plain = RunTool(data, arguments);
        const Run comma = RunTool(data, arguments, {}, german);
        QCOMPARE(comma.status, 0);
        QVERIFY2(comma.out.contains(QRegularExpression("^Tax +1845.00$", QRegularExpression::MultilineOption)), qPrintable(comma.out));
        QCOMPARE(comma.out, plain.out);
    }

    // A calculation only reads a data folder the user named; a printout makes the report
    // database the folder lacks.
    void namedDataFolderIsOnlyRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("reportDatabaseMade");
        QTest::newRow("table") << QStringList{"monthly", "Salary=10000"} << QByteArray() << false;
        QTest::newRow("json") << QStringList{"monthly", "Salary=10000", "--json"} << QByteArray() << false;
        QTest::newRow("batch") << QStringList{"monthly", "--csv", "-"} << QByteArray("Salary\n10000\n") << false;
        QTest::newRow("printout") << QStringList{"company-car", "CarValue=200000", "--report", "-"} << QByteArray() << true;
    }
    void namedDataFolderIsOnlyRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(bool, reportDatabaseMade);
        TempDataFolder data;
        // The folder comes with a report database. It is taken away so that the listing shows
        // whether a run creates it again.
        QVERIFY(QFile::remove(data.file("Crysprin.db")));
        QStringList files = QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const Run run = RunTool(data, arguments, input);
        QCOMPARE(run.status, 0);
        if (reportDatabaseMade) {
            files << "Crysprin.db";
            // The lists are compared entry by entry, so the added name has to stand where the
            // folder listing will put it.
            files.sort();
        }
        QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
    }

    // A program that writes a row and waits for its answer gets it before it writes the next.
    void answersEachRowAsItComes()
    {
        // RunTool cannot be used here, because it closes the input at once. This process is driven
        // by hand and its input stays open between the rows.
        TempDataFolder data;
        QProcess process;
        process.start(QStringLiteral(TAVRIN_CLI), {"company-car", "--csv", "-", "--data-dir", data.path()});
        QVERIFY(process.waitForStarted());
        QByteArray out;
        // Called again and again by QTRY_VERIFY_WITH_TIMEOUT, which lets events run in between.
        // Each call adds what has arrived since the last one to "out", so a line that comes in
        // pieces is still counted once.
        const auto answered = [&](int lines) {
            out += process.readAllStandardOutput();
            return out.count('\n') >= lines;
        };
        process.write("CarValue,MonthsOfUse\n200000,12\n");
        // Two lines are due, the header and the first answer, although the input is neither closed
        // nor followed by another row.
        QTRY_VERIFY_WITH_TIMEOUT(answered(2), 30000);
        QCOMPARE(out, QByteArray("CarValue,MonthsOfUse,TaxableFirstCar,TaxableSecondCar,Error\n200000,12,60000,96000,\n"));
        // The row is written in two parts, so the tool may see half a line first. It must wait for
        // the line break and not calculate with an unfinished row.
        process.write("200000,");
        process.write("6\n");
        QTRY_VERIFY_WITH_TIMEOUT(answered(3), 30000);
        QVERIFY(out.endsWith("\n200000,6,30000,48000,\n"));
        // End of input is what ends the tool, with status 0 because both rows were calculated.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    void reportToStandardOutput()
    {
        TempDataFolder data;
        Setting here;
        // The tool runs inside the data folder so that a file wrongly created under the name "-"
        // would appear there, where the last check looks for it.
        here.workingFolder = data.path();
        const Run run = RunTool(data, {"company-car", "CarValue=200000", "--report", "-"}, {}, here);
        QCOMPARE(run.status, 0);
        // A PDF is binary and does not survive being decoded as UTF-8, so just its opening
        // characters are compared.
        QVERIFY(run.out.startsWith("%PDF-"));
        QVERIFY(!QFile::exists(data.file("-")));
    }

    void csvThatIsNotAFile()
    {
        TempDataFolder data;
        const Run folder = RunTool(data, {"monthly", "--csv", data.path()});
        QCOMPARE(folder.status, 1);
        QVERIFY2(folder.err.contains("a folder, not a staff file"), qPrintable(folder.err));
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
        file.write("\xEF\xBB\xBF"
                   "EmployeeNo,CarValue\r\nE7,200000\r\n");
        file.close();
        Setting toFile;
        toFile.standardOutputFile = data.file("out.csv");
        const Run run = RunTool(data, {"company-car", "--csv", data.file("staff.csv"), "--keep", "EmployeeNo"}, {}, toFile);
        QCOMPARE(run.status, 0);
        // The byte order mark and the CRLF line ends come back, as a spreadsheet for Excel wrote them.
        QCOMPARE(Bytes(toFile.standardOutputFile), QByteArray("\xEF\xBB\xBF"
                                                              "EmployeeNo,CarValue,TaxableFirstCar,TaxableSecondCar,Error\r\nE7,200000,0,0,\r\n"));
    }

    // The other-expense descriptions and the car text reach the printouts.
    void textInputsArePrinted()
    {
        TempDataFolder data;
        // The comma belongs to the description and must arrive in the database as part of one
        // text.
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
            // The two reports go into different tables of the same database, so both can be read
            // back after the two runs.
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

    // Numbers as numbers in the window's decimals, dates as dates, kept columns and messages as
    // text (a formula too), under a bold frozen header; nothing on standard output.
    void workbookOfABatch()
    {
        TempDataFolder data;
        const QString workbook = data.file("results.xlsx");
        const Run run = RunTool(data, {"monthly", "--csv", "-", "--keep", "EmployeeNo,Name", "--xlsx", workbook},
                                "EmployeeNo,Name,Age,Salary,Bonus,StartDate,EndDate\n"
                                "E1,=1+1,40,10000,5000,,\n"
                                "E2,\"Smith, Johanna\",40,5000,,01/04/2010,15/04/2010\n"
                                "@x,+27 82,40,12.5,,,\n");
        QCOMPARE(run.status, 1);  // the third row is refused
        QVERIFY(run.out.isEmpty());
        const QJsonObject book = ReadWorkbook(workbook);
        const QJsonObject sheet = book["sheets"][0].toObject();
        QCOMPARE(sheet["name"].toString(), "Results");
        QCOMPARE(sheet["freeze"].toString(), "A2");
        QCOMPARE(sheet["rows"].toArray().size(), 4);
        const QStringList header{"EmployeeNo", "Name",          "Age",         "Salary",      "Bonus", "StartDate", "EndDate",
                                 "Tax",        "TravelTaxable", "UifEmployee", "UifEmployer", "Sdl",   "Error"};
        for (int column = 0; column < header.size(); ++column) {
            QCOMPARE(Cell(book, 0, column)["v"].toString(), header[column]);
            QVERIFY(Cell(book, 0, column)["b"].toBool());
            QVERIFY(!Cell(book, 1, column)["b"].toBool());
        }
        const auto expect = [&](int row, const QString& column, const QJsonValue& value, const QString& type, const QString& format) {
            const QJsonObject cell = Cell(book, row, Column(book, column));
            QVERIFY2(cell["v"] == value && cell["t"].toString() == type && cell["f"].toString() == format,
                     qPrintable(QStringLiteral("row %1 %2: %3").arg(row).arg(column, QJsonDocument(cell).toJson(QJsonDocument::Compact))));
        };
        expect(1, "EmployeeNo", "E1", "s", "General");
        expect(1, "Name", "=1+1", "s", "General");
        expect(1, "Age", 40, "n", "0");
        expect(1, "Salary", 10000, "n", "0");
        expect(1, "Tax", 1845, "n", "0.00");
        expect(1, "TravelTaxable", 0, "n", "0");
        expect(1, "UifEmployee", 124.78, "n", "0.00");
        expect(1, "Sdl", 150, "n", "0.00");
        expect(1, "Error", QJsonValue(), "n", "General");
        expect(2, "Name", "Smith, Johanna", "s", "General");
        expect(2, "StartDate", "2010-04-01T00:00:00", "d", "dd/mm/yyyy");
        expect(2, "EndDate", "2010-04-15T00:00:00", "d", "dd/mm/yyyy");
        expect(2, "Tax", 472.5, "n", "0.00");
        expect(3, "EmployeeNo", "@x", "s", "General");
        expect(3, "Name", "+27 82", "s", "General");
        expect(3, "Salary", 12.5, "n", "General");  // refused, and shown as given rather than rounded by "0"
        expect(3, "Tax", QJsonValue(), "n", "General");
        QVERIFY(Cell(book, 3, Column(book, "Error"))["v"].toString().startsWith("Salary: a whole number"));
        // Each column as wide as its longest text, within a limit.
        const QJsonArray widths = sheet["widths"].toArray();
        QVERIFY(widths[Column(book, "Name")].toDouble() >= 14);
        QVERIFY(widths[Column(book, "Error")].toDouble() > 40 && widths[Column(book, "Error")].toDouble() <= 62);
        QVERIFY(widths[Column(book, "Age")].toDouble() < 10);
    }

    void workbookOfOneCalculation()
    {
        TempDataFolder data;
        const QString workbook = data.file("one.xlsx");
        const Run run = RunTool(data, {"weekly", "Salary=2500.5", "Age=70", "--xlsx", workbook});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        const QJsonObject book = ReadWorkbook(workbook);
        const QJsonArray rows = book["sheets"][0]["rows"].toArray();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].toArray().size(), 6);  // the two inputs given and the four outputs: no Error column
        QCOMPARE(Cell(book, 0, 0)["v"].toString(), "Salary");
        QCOMPARE(Cell(book, 1, 0)["v"].toDouble(), 2500.5);
        // The format belongs to the calculator: weekly takes a salary with cents and shows 2500.5
        // as 2500.50, while monthly in the test above takes whole numbers.
        QCOMPARE(Cell(book, 1, 0)["f"].toString(), "0.00");
        QCOMPARE(Cell(book, 1, 1)["f"].toString(), "0");
        for (int column = 2; column < 6; ++column)
            QVERIFY(Cell(book, 1, column)["t"].toString() == "n" && Cell(book, 1, column)["v"].isDouble());
    }

    // A workbook never lands on a database or a folder, and a batch that is refused leaves
    // the old file whole and no temporary file behind.
    void workbookTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("settings database") << "Settings.db"
                                           << "Salary\n1000\n"
                                           << 1 << "it is the database Settings.db of the data folder";
        QTest::newRow("a folder") << "sub"
                                  << "Salary\n1000\n"
                                  << 1 << "it is a folder";
        QTest::newRow("a folder that does not exist") << "no/such/folder/x.xlsx"
                                                      << "Salary\n1000\n"
                                                      << 1 << "does not exist";
        QTest::newRow("header refused") << "old.xlsx"
                                        << "Salery\n1000\n"
                                        << 2 << "Salery: not an input";
        QTest::newRow("a row fails: written all the same") << "old.xlsx"
                                                           << "Age\n40\n\"40" << 1 << "";
    }
    void workbookTargets()
    {
        QFETCH(QString, target);
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QString, said);
        TempDataFolder data;
        QVERIFY(QDir(data.path()).mkdir("sub"));
        {
            QFile old(data.file("old.xlsx"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old workbook");
        }
        const QStringList before = QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QByteArray settings = Bytes(data.file("Settings.db"));
        const Run run = RunTool(data, {"monthly", "--csv", "-", "--xlsx", data.file(target)}, input.toUtf8());
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QVERIFY(Bytes(data.file("Settings.db")) == settings);
        if (target == "old.xlsx" && status == 2)
            QCOMPARE(Bytes(data.file("old.xlsx")), QByteArray("the old workbook"));
        if (status == 1 && said.isEmpty())  // a row failed: the workbook is still written
            QCOMPARE(Bytes(data.file("old.xlsx")).left(2), QByteArray("PK"));
        else
            QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }

    // The README's own examples of a payroll run, run from the source folder on the example
    // staff list: every file they write is checked.
    void readmeExamplesOnTheExampleStaff()
    {
        QFile readme(QStringLiteral(TAVRIN_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList examples;
        for (const QString& line : QString::fromUtf8(readme.readAll()).split(u'\n'))
            if (line.startsWith("    tavrin-cli ") && line.contains("examples/staff."))
                examples << line.trimmed();
        QCOMPARE(examples.size(), 6);
        TempDataFolder data;
        QTemporaryDir work;
        for (const QString& example : examples) {
            QStringList arguments = example.split(u' ', Qt::SkipEmptyParts).mid(1);
            Setting setting;
            setting.workingFolder = QStringLiteral(TAVRIN_SOURCE_DIR);
            const qsizetype redirect = arguments.indexOf(">");
            if (redirect >= 0) {
                setting.standardOutputFile = work.filePath(arguments.at(redirect + 1));
                arguments = arguments.mid(0, redirect);
            }
            for (const char* option : {"--xlsx", "--totals", "--report"})
                if (const qsizetype file = arguments.indexOf(option); file >= 0)
                    arguments[file + 1] = work.filePath(arguments[file + 1]);
            const Run run = RunTool(data, arguments, {}, setting);
            QCOMPARE(run.status, 0);
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        }
        const QStringList lines = QString::fromUtf8(Bytes(work.filePath("results.csv"))).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 13);
        QVERIFY(lines[0].startsWith("EmployeeNo,Name,Age,Salary,"));
        QVERIFY(lines[2].startsWith("E002,\"van der Merwe, Pieter\",52,42000,"));
        const QJsonObject book = ReadWorkbook(work.filePath("results.xlsx"));
        QCOMPARE(book["sheets"][0]["rows"].toArray().size(), 13);
        QCOMPARE(Cell(book, 2, 1)["v"].toString(), "van der Merwe, Pieter");
        QCOMPARE(Cell(book, 6, Column(book, "StartDate"))["t"].toString(), "d");
        // The totals: the workbook's sheet and the CSV agree, and PAYE is the sum of the Tax
        // column as written, to the cent.
        const QJsonArray totalsSheet = book["sheets"][1]["rows"].toArray();
        QCOMPARE(book["sheets"][1]["name"].toString(), "Totals");
        const QStringList totals = QString::fromUtf8(Bytes(work.filePath("totals.csv"))).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(totalsSheet.size(), totals.size());
        const qsizetype taxColumn = lines[0].split(u',').indexOf("Tax") + 1;  // the quoted name holds a comma
        long long cents = 0;
        for (qsizetype i = 1; i < lines.size(); ++i)
            cents += std::llround(lines[i].split(u',').value(i == 2 || i == 7 ? taxColumn : taxColumn - 1).toDouble() * 100);
        const QString paye = totals.filter(QRegularExpression("PAYE,.*")).value(0);
        QCOMPARE(paye, "PAYE," + QString::number(cents / 100) + "." + QString::number(cents % 100).rightJustified(2, u'0'));
        for (qsizetype i = 1; i < totals.size(); ++i) {
            QCOMPARE(totalsSheet[i].toArray()[0].toObject()["v"].toString(), totals[i].section(u',', 0, 0));
            QCOMPARE(totalsSheet[i].toArray()[1].toObject()["v"].toDouble(), totals[i].section(u',', 1).toDouble());
        }
        // The workbook gives the same figures and totals; its dates echoed as yyyy-mm-dd.
        QCOMPARE(Bytes(work.filePath("totals-book.csv")), Bytes(work.filePath("totals.csv")));
        QCOMPARE(QString::fromUtf8(Bytes(work.filePath("results-book.csv"))),
                 QString::fromUtf8(Bytes(work.filePath("results.csv"))).replace(QRegularExpression("(\\d\\d)/(\\d\\d)/(\\d{4})"), "\\3-\\2-\\1"));
        // The same in the convention of a decimal-comma locale.
        const QStringList za = QString::fromUtf8(Bytes(work.filePath("results-za.csv"))).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(za[1].startsWith("E001;Thandi Nkosi;34;18500;0;0;0;1200;1387;0;;;2606,58;0;"), qPrintable(za[1]));
        QVERIFY(QString::fromUtf8(Bytes(work.filePath("totals-za.csv"))).contains("\nPAYE;" + QString(paye).section(u',', 1).replace(u'.', u',') + "\n"));
        // The pack: a printout a row and the totals page.
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {work.filePath("pack.pdf")});
        QVERIFY(pdfinfo.waitForFinished(60000));
        QVERIFY2(QString::fromUtf8(pdfinfo.readAllStandardOutput()).contains(QRegularExpression("Pages: +13\n")), "the pack's pages");
        QCOMPARE(Bytes(work.filePath("results-pack.csv")), Bytes(work.filePath("results.csv")));
        // A line a row, in order, each with its working.
        const QStringList rows = QString::fromUtf8(Bytes(work.filePath("rows.jsonl"))).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 12);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = QJsonDocument::fromJson(rows[i].toUtf8()).object();
            QCOMPARE(row["EmployeeNo"].toString(), QString("E%1").arg(i + 1, 3, 10, QChar(u'0')));
            QVERIFY(!row["working"].toArray().isEmpty());
        }
    }

    // A calculator's own help: its inputs with their limits and defaults, and its outputs; no
    // other calculator's, and not the options.
    void helpOfOneCalculator_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("notSaid");
        QTest::newRow("monthly") << "monthly"
                                 << QStringList{"\n  Salary: a whole number from 0 to 99999999\n",
                                                "\n  EmployeeUifRate: a number from 0.000 to 100.000 with at most 3 decimals,",
                                                "\n  EndDate: a date dd/mm/yyyy from 01/03/2010 to 28/02/2011, default 31/03/2010\n",
                                                "\nOutputs: Tax, TravelTaxable, UifEmployee, UifEmployer, Sdl\n"}
                                 << QStringList{"NetRequired", "NormalWorkWeek", "--csv FILE", "weekly"};
        QTest::newRow("company-car") << "company-car" << QStringList{"\n  CarValue: ", "\n  MonthsOfUse: a whole number from 0 to 12"}
                                     << QStringList{"Salary", "Tax,", "--report"};
    }
    void helpOfOneCalculator()
    {
        QFETCH(QString, calculator);
        QFETCH(QStringList, said);
        QFETCH(QStringList, notSaid);
        TempDataFolder data;
        const Run run = RunTool(data, {calculator, "--help"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        QVERIFY2(run.out.startsWith(calculator + ": "), qPrintable(run.out));
        for (const QString& text : said)
            QVERIFY2(run.out.contains(text), qPrintable(text + " missing from:\n" + run.out));
        for (const QString& text : notSaid)
            QVERIFY2(!run.out.contains(text), qPrintable(text + " in:\n" + run.out));
    }

    // A printout or workbook is written only under a name ending as its format does (in any
    // case): no other name gets a PDF or a workbook that is not what it says; nothing is stored.
    void fileEndingsDecideTheFormat_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("refusal");  // empty: written
        QTest::newRow("a word document") << "--report"
                                         << "x.docx"
                                         << "the name does not end in .pdf, .odt or .html";
        QTest::newRow("no ending") << "--report"
                                   << "printout"
                                   << "the name does not end in .pdf, .odt or .html";
        QTest::newRow("a dot inside the name") << "--report"
                                               << "Monthly - J. Smith"
                                               << "the name does not end in .pdf, .odt or .html";
        QTest::newRow("a PDF in capitals") << "--report"
                                           << "X.PDF"
                                           << "";
        QTest::newRow("a web page") << "--report"
                                    << "x.Html"
                                    << "";
        QTest::newRow("a workbook named as CSV") << "--xlsx"
                                                 << "r.csv"
                                                 << "the name does not end in .xlsx";
        QTest::newRow("a workbook named as a printout") << "--xlsx"
                                                        << "r.pdf"
                                                        << "the name does not end in .xlsx";
        QTest::newRow("a workbook") << "--xlsx"
                                    << "r.XLSX"
                                    << "";
    }
    void fileEndingsDecideTheFormat()
    {
        QFETCH(QString, option);
        QFETCH(QString, file);
        QFETCH(QString, refusal);
        TempDataFolder data;
        QTemporaryDir work;
        const QString path = QDir(work.path()).filePath(file);
        const QByteArray reports = Bytes(data.file("Crysprin.db"));
        const Run run = RunTool(data, {"company-car", "CarValue=200000", option, path});
        if (refusal.isEmpty()) {
            QVERIFY2(run.status == 0, qPrintable(run.err));
            QVERIFY(QFileInfo(path).size() > 0);
            return;
        }
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        const QString what = option == "--report" ? "report" : "workbook";
        QCOMPARE(run.err, QStringLiteral("tavrin-cli: The %1 could not be written to \"%2\": %3.\n").arg(what, path, refusal));
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        QVERIFY(Bytes(data.file("Crysprin.db")) == reports);
    }

    void helpListsEveryCalculator()
    {
        TempDataFolder data;
        const Run run = RunTool(data, {"--help"});
        QCOMPARE(run.status, 0);
        // Each name has to begin a line of its own, indented by two spaces and followed by a
        // colon. A name that merely occurs within another text does not count.
        for (const char* name : {"grossup-monthly", "grossup-annual", "forward-monthly", "forward-annual", "annual", "monthly", "weekly",
                                 "daily", "travel", "car-comparison", "company-car", "company-house"})
            QVERIFY2(run.out.contains(QStringLiteral("\n  %1: ").arg(name)), name);
    }
};

// Runs the tests with a QCoreApplication, so that they need no display themselves. The moc file is
// included because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCliTool)
#include "tst_clitool.moc"
