// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileSizeLimit.h"
#include "payperiod/PayPeriodRuns.h"
#include "reports/PrintoutPack.h"
#include "reports/ReportTemplate.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// A payroll's staff: each with a salary of its own, so that a page shows whose record it holds.
struct Employee {
    QString name;
    int salary;
};
// No name is part of another and no two salaries are equal, which the search for strangers on a
// page relies on. The salaries add up to 105381, the Salary figure in SampleTotals.
const QList<Employee> Staff{{QStringLiteral("Thandi Mokoena"), 18250},
                            {QStringLiteral("Pieter van der Merwe"), 23456},
                            {QStringLiteral("Aisha Patel"), 9875},
                            {QStringLiteral("Johan Botha"), 41200},
                            {QStringLiteral("Nomvula Dlamini"), 12600}};

// The list is built on the first call and kept for the whole run, so the reference returned stays
// good. The list must hold a calculator named "monthly", since the result of the search is used
// directly.
const Calculator& Monthly()
{
    static const std::vector<Calculator> runs = PayPeriodRuns();
    return *std::find_if(runs.begin(), runs.end(), [](const Calculator& c) { return c.name == "monthly"; });
}

// The employee's month run through the monthly calculator, with the rates of a fresh settings
// store, as the pack's caller hands it in.
PackEntry MonthOf(const Employee& employee, ReportLanguage language, bool withWorking)
{
    const Calculator& monthly = Monthly();
    std::vector<double> values;
    // The calculator takes its values by position, so one is pushed for each input in the order of
    // monthly.inputs. Inputs not named here keep their default.
    for (const InputDescription& input : monthly.inputs) {
        double value = input.defaultValue;
        if (input.name == "Age")
            value = 40;
        else if (input.name == "Salary")
            value = employee.salary;
        else if (input.name == "EmployeeUifRate" || input.name == "EmployerUifRate" || input.name == "SkillsLevyRate")
            value = 1;
        else if (input.name == "UifMonthlyLimit")
            value = 12478;
        values.push_back(value);
    }
    // Null when no working is wanted, and the pack then adds no working page for this entry.
    auto working = withWorking ? std::make_shared<Working>() : nullptr;
    // The run is given the working as a plain pointer, while the entry returned below shares
    // ownership of it, so it lives on after this function ends.
    const CalculatorOutcome outcome = monthly.run(CalculatorArgs(monthly.inputs, values, nullptr, working.get()));
    const Printout printout = outcome.printout(employee.name, language);
    return {printout.request, printout.record, working};
}

// Fixed texts, not sums made from the entries: the pack prints the lines as they are handed in.
// Only the heading and the language depend on the argument.
PackTotals SampleTotals(ReportLanguage language)
{
    PackTotals totals;
    totals.heading = language == ReportLanguage::Afrikaans ? QStringLiteral("Totale") : QStringLiteral("Totals");
    totals.lines = {{QStringLiteral("Salary"), QStringLiteral("105 381.00")},
                    {QStringLiteral("PAYE"), QStringLiteral("14 093.26")},
                    {QStringLiteral("Rows calculated"), QStringLiteral("5")},
                    {QStringLiteral("Rows failed"), QStringLiteral("2")}};
    // Each pair is the row and the reason it failed. The quotes and the long second reason must
    // come through to the page unchanged.
    totals.failed = {{QStringLiteral("3"), QStringLiteral("Salary: \"abc\" is not a number")},
                     {QStringLiteral("7"), QStringLiteral("The end date 01/01/2010 is before the start date 01/03/2010.")}};
    totals.language = language;
    return totals;
}

// Gives an empty string when the program is not found, takes over 60 seconds or exits with an
// error. Callers don't tell these apart: their comparison with the expected text fails instead.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A page's lines as a reader sees them (pdftotext -layout), each run of blanks (no-break spaces
// too) one space, blank lines left out.
QStringList PageLines(const QString& pdf, int page)
{
    // The same number is given as first and last page, so just that page is read. The final "-"
    // sends the text to standard output, where Run picks it up.
    const QString number = QString::number(page);
    const QString text = Run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
    QStringList lines;
    for (QString line : text.split(u'\n'))
        if (const QString simple = line.replace(QChar(0x00A0), u' ').simplified(); !simple.isEmpty())
            lines << simple;
    return lines;
}

// Joined with single spaces, so that a name or heading broken over two lines is still found by
// contains().
QString PageText(const QString& pdf, int page)
{
    return PageLines(pdf, page).join(u' ');
}

// A field of pdfinfo: "Pages", "Title".
QString PdfInfo(const QString& pdf, const QString& field)
{
    // MultilineOption lets ^ and $ match at each line of the output: for "Pages", the line "Pages:
    // 11" gives "11". The field goes into the pattern as it is, so it must hold no special
    // characters. No match gives an empty string.
    static const QString lineStart = QStringLiteral("^%1:\\s*(.*)$");
    const QRegularExpression line(lineStart.arg(field), QRegularExpression::MultilineOption);
    return line.match(Run(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// A file that cannot be opened reads as empty, so a caller that compares contents must first make
// sure there are some.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A pack of the whole staff to pdf; finish's answer.
QString PackStaff(const QString& pdf, ReportLanguage language, bool withWorking, unsigned threads)
{
    const auto pack = StartPrintoutPack(pdf, QStringLiteral("Monthly printouts - March 2010"), threads);
    // The first refused entry ends the loop and its reason is returned. An empty answer means that
    // everything was accepted and written.
    for (const Employee& employee : Staff)
        if (!pack->add(MonthOf(employee, language, withWorking)))
            return pack->error();
    return pack->finish(SampleTotals(language));
}

}  // namespace

// The printouts of a payroll's staff in one PDF, read back as a reader sees it (pdftotext,
// pdfinfo): every employee's printout in the order handed in, each on pages of its own with its
// working after it when asked, then the totals; and a pack that cannot be written leaves the
// file that was there whole.
class PrintoutPackTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, and a failure here skips them all. Without the tools Run would
    // give empty texts, and the tests would fail with no hint of the cause.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext and pdfinfo (poppler-utils) are needed: scripts/setup.sh installs them");
    }

    // Qt warns of a page's objects used on the wrong thread (a timer left behind, say).
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // The thread count varies because the order of the pages must not depend on it. Five employees
    // do not divide evenly over three or four threads.
    void holdsEveryPrintoutInOrderThenTheTotals_data()
    {
        QTest::addColumn<ReportLanguage>("language");
        QTest::addColumn<bool>("withWorking");
        QTest::addColumn<unsigned>("threads");
        QTest::addRow("English, one thread") << ReportLanguage::English << false << 1u;
        QTest::addRow("English, working, four threads") << ReportLanguage::English << true << 4u;
        QTest::addRow("Afrikaans, working, three threads") << ReportLanguage::Afrikaans << true << 3u;
    }

    void holdsEveryPrintoutInOrderThenTheTotals()
    {
        QFETCH(ReportLanguage, language);
        QFETCH(bool, withWorking);
        QFETCH(unsigned, threads);
        const TempDataFolder data;
        const QString pdf = data.file(QStringLiteral("pack.pdf"));
        QCOMPARE(PackStaff(pdf, language, withWorking, threads), QString());

        const bool afrikaans = language == ReportLanguage::Afrikaans;
        const int perEmployee = withWorking ? 2 : 1;
        // One page for the totals comes on top: 5 * 2 + 1 = 11 pages with the workings, 5 * 1 + 1
        // = 6 without.
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")), QString::number(Staff.size() * perEmployee + 1));
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Monthly printouts - March 2010"));
        for (qsizetype i = 0; i < Staff.size(); ++i) {
            // Pages count from 1. With workings, the third employee (i = 2) has the printout on
            // page 5 and the working on page 6.
            const int first = int(i) * perEmployee + 1;
            const QString printout = PageText(pdf, first);
            QVERIFY2(printout.contains(afrikaans ? QStringLiteral("WERKNEMERSBELASTING") : QStringLiteral("EMPLOYEES' TAX")), qPrintable(printout));
            QVERIFY2(printout.contains(Staff[i].name), qPrintable(printout));
            // The formatted amount holds no-break spaces, which PageLines has turned into plain
            // ones, so the expected text gets the same treatment.
            QVERIFY2(printout.contains(FormatReportAmount(Staff[i].salary).replace(QChar(0x00A0), u' ')), qPrintable(printout));
            // A page that carried somebody else's name would mean that entries were mixed up
            // between threads.
            for (qsizetype other = 0; other < Staff.size(); ++other)
                QVERIFY2(other == i || !printout.contains(Staff[other].name), qPrintable(printout));
            if (withWorking) {
                const QString working = PageText(pdf, first + 1);
                QVERIFY2(working.contains(afrikaans ? QStringLiteral("Berekening") : QStringLiteral("Working")), qPrintable(working));
                QVERIFY2(working.contains(Staff[i].name), qPrintable(working));
            }
        }
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        // The heading names the report as the printouts do, in their language.
        const QStringList expected{afrikaans ? QStringLiteral("Totale - Maandelikse Inkomste") : QStringLiteral("Totals - Monthly"),
                                   (afrikaans ? QStringLiteral("Datum gedruk ") : QStringLiteral("Date printed ")) + today,
                                   afrikaans ? QStringLiteral("Item Totaal") : QStringLiteral("Item Total"),
                                   QStringLiteral("Salary 105 381.00"),
                                   QStringLiteral("PAYE 14 093.26"),
                                   QStringLiteral("Rows calculated 5"),
                                   QStringLiteral("Rows failed 2"),
                                   afrikaans ? QStringLiteral("Rye wat misluk het") : QStringLiteral("Rows that failed"),
                                   QStringLiteral("3 Salary: \"abc\" is not a number"),
                                   QStringLiteral("7 The end date 01/01/2010 is before the start date 01/03/2010."),
                                   QStringLiteral("1")};
        // The whole page is compared line by line, so an extra, missing or misplaced line fails as
        // well as a wrong one.
        QCOMPARE(PageLines(pdf, int(Staff.size()) * perEmployee + 1), expected);
    }

    // A pack with no row that failed has no heading for them.
    void totalsWithNoFailedRows()
    {
        // Declared before the pack, so the folder is removed only after the pack has been
        // destroyed.
        const TempDataFolder data;
        const QString pdf = data.file(QStringLiteral("pack.pdf"));
        const auto pack = StartPrintoutPack(pdf, QStringLiteral("Monthly"), 2);
        QVERIFY(pack->add(MonthOf(Staff[0], ReportLanguage::English, false)));
        PackTotals totals = SampleTotals(ReportLanguage::English);
        totals.failed.clear();
        QCOMPARE(pack->finish(totals), QString());
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
        const QString page = PageText(pdf, 2);
        // The count line stays, because it is one of the lines handed in. The heading depends on
        // the failed list alone, which is empty here.
        QVERIFY2(page.contains(QStringLiteral("Rows failed 2")) && !page.contains(QStringLiteral("Rows that failed")), qPrintable(page));
    }

    // Whatever stops a pack, the file that was at the target stays as it was, nothing is left
    // beside it, and every call says why.
    void aFailureLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        // "File too large" is the system's text for reaching a file size limit, which stands in
        // for a full disk here. The placeholders are filled in by the test, once the paths are
        // known.
        QTest::addRow("full disk") << QStringLiteral("full disk") << QStringLiteral("The report could not be written to \"%1\": File too large.");
        QTest::addRow("no such folder") << QStringLiteral("no such folder")
                                        << QStringLiteral("The report could not be written to \"%1\": the folder \"%2\" does not exist.");
        QTest::addRow("a template missing") << QStringLiteral("template")
                                            << QStringLiteral("The report template \"%1\" could not be used: the file does not exist.");
        QTest::addRow("not finished") << QStringLiteral("not finished") << QString();
    }

    void aFailureLeavesTheOldFileWhole()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        const TempDataFolder data;
        const QString folder = data.file(QStringLiteral("payroll"));
        QVERIFY(QDir().mkpath(folder));
        QString pdf = QDir(folder).filePath(QStringLiteral("pack.pdf"));
        {
            // A good pack is written first, with one employee and no working. The scope ends it
            // before its bytes are read.
            const auto old = StartPrintoutPack(pdf, QStringLiteral("February"), 1);
            QVERIFY(old->add(MonthOf(Staff[0], ReportLanguage::English, false)));
            QCOMPARE(old->finish(SampleTotals(ReportLanguage::English)), QString());
        }
        const QByteArray good = Bytes(pdf);
        // Bytes gives an empty array for a file it cannot read, and two empty arrays would compare
        // equal at the end. This makes sure there is a real PDF to compare with.
        QVERIFY(good.startsWith("%PDF-"));

        std::vector<PackEntry> entries;
        for (const Employee& employee : Staff)
            entries.push_back(MonthOf(employee, ReportLanguage::English, true));
        // Only the payroll folder was made, so March does not exist. The old file is still looked
        // up under its own path below.
        if (failure == QLatin1String("no such folder")) {
            pdf = QDir(folder).filePath(QStringLiteral("March/pack.pdf"));
            message = message.arg(pdf, QFileInfo(pdf).absolutePath());
        } else if (failure == QLatin1String("template")) {
            // The third of five entries, so the failure comes in the middle, with good entries
            // before and after it.
            entries[2].request.templatePath = data.file(QStringLiteral("Gone.rpt"));
            message = message.arg(entries[2].request.templatePath);
        } else if (!message.isEmpty()) {
            message = message.arg(pdf);
        }

        QString answer;
        {
            // Declared before the pack and so destroyed after it: the limit still holds while the
            // pack cleans up. It equals the size of the old two-page file, which the eleven pages
            // of March do not fit into.
            std::unique_ptr<FileSizeLimit> full;
            if (failure == QLatin1String("full disk"))
                full = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(good.size()));
            const auto pack = StartPrintoutPack(pdf, QStringLiteral("March"), 3);
            // The result of add() is ignored, since the failure may become known at any of these
            // calls. The reason is taken from finish() below.
            for (PackEntry& entry : entries)
                pack->add(std::move(entry));
            // In the unfinished case the pack is simply destroyed with its entries inside. The
            // answer stays empty, and the checks on the folder after the scope are what count.
            if (failure != QLatin1String("not finished")) {
                answer = pack->finish(SampleTotals(ReportLanguage::English));
                // The reason stays available after finish(), and a later add() is refused instead
                // of starting again.
                QCOMPARE(pack->error(), answer);
                QVERIFY(!pack->add(MonthOf(Staff[0], ReportLanguage::English, false)));
            }
        }
        QCOMPARE(answer, message);
        QVERIFY(Bytes(QDir(folder).filePath(QStringLiteral("pack.pdf"))) == good);
        // Hidden files are listed too, so a temporary file with a leading dot would also be
        // noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("pack.pdf")});
    }

    // Once a pack has failed, add() says so instead of waiting for room that never comes: here
    // nothing is ever painted, so an add() past the few a thread may have in hand returns only
    // when the failure is known.
    void addSaysThePackFailed()
    {
        const TempDataFolder data;
        const QString pdf = data.file(QStringLiteral("none/pack.pdf"));
        const auto pack = StartPrintoutPack(pdf, QStringLiteral("March"), 1);
        bool refused = false;
        // Twenty is well past what one thread keeps in hand, and the bound makes a pack that goes
        // on accepting fail the check below instead of looping for ever.
        for (int i = 0; i < 20 && !refused; ++i)
            refused = !pack->add(MonthOf(Staff[0], ReportLanguage::English, false));
        QVERIFY(refused);
        // The reason can be read after a refused add(), without calling finish() first.
        QCOMPARE(pack->error(),
                 QStringLiteral("The report could not be written to \"%1\": the folder \"%2\" does not exist.").arg(pdf, QFileInfo(pdf).absolutePath()));
    }
};

QTEST_MAIN(PrintoutPackTest)
#include "tst_printoutpack.moc"
