// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculators/CalculatorList.h"
#include "reports/ReportTemplate.h"
#include "reports/TotalsPage.h"
#include "reports/WorkingPage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Holds the calculator list against the things it refers to: the SQL that makes the report tables,
// the templates and the help page. Every test walks the same list and compares names as exact
// text, so a difference in letter case counts as a mismatch. The SQL and the folder of templates
// are read from the source tree, while the templates that are loaded and the help page come from
// the program folder.
QString Text(std::string_view text)
{
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An unreadable file gives an empty string; the callers check for that first, so that a wrong path
// is reported as such.
QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// The calculator list against the files it names: the report database's tables, the
// templates, the help file.
class CalculatorListTest : public QObject {
    Q_OBJECT
private slots:
    void namesEachCalculatorOnce()
    {
        // Sets drop duplicates, so a size equals the entry count only if all names differ. Ten
        // entries with one name used twice would give nine.
        QSet<QString> names, windows, items;
        for (const CalculatorEntry& entry : CalculatorList()) {
            names.insert(QString::fromStdString(entry.description().name));
            windows.insert(Text(entry.window));
            items.insert(Text(entry.menuItem));
            QVERIFY(!entry.templates.empty());
        }
        const auto count = static_cast<qsizetype>(CalculatorList().size());
        QCOMPARE(names.size(), count);
        QCOMPARE(windows.size(), count);
        QCOMPARE(items.size(), count);
    }

    // Every table the list writes is made by the report database's SQL, and every table it
    // makes is one the list writes.
    void reportTablesAreTheDatabases()
    {
        const QString sql = ReadFile(QStringLiteral(TAVRIN_SOURCE_DIR "/data/Crysprin.sql"));
        QVERIFY(!sql.isEmpty());
        QSet<QString> made;
        // Finds only statements written in just this way, in capitals with single spaces and an
        // unquoted name. A table made by "CREATE TABLE IF NOT EXISTS" would be taken down as "IF".
        static const QRegularExpression createTable(QStringLiteral("CREATE TABLE (\\w+)"));
        for (const QRegularExpressionMatch& match : createTable.globalMatch(sql))
            made.insert(match.captured(1));
        QSet<QString> listed;
        for (const CalculatorEntry& entry : CalculatorList())
            listed.insert(Text(entry.reportTable));
        QCOMPARE(listed, made);
    }

    void everyTemplateNamesItsTable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        for (const CalculatorEntry& entry : CalculatorList())
            for (std::string_view file : entry.templates)
                QTest::addRow("%s %s", entry.window.data(), file.data()) << Text(file) << Text(entry.reportTable);
    }

    void everyTemplateNamesItsTable()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        const ReportTemplateLoad load = LoadReportTemplate(QDir(QStringLiteral(TAVRIN_PROGRAM_DIR)).filePath(file));
        QVERIFY2(load.error.isEmpty(), qPrintable(load.error));
        QCOMPARE(load.reportTemplate.table, table);
    }

    // No template lies beside the program that the list does not name, but the working page
    // every printout may end with and the totals page a pack of printouts ends with.
    void everyTemplateIsListed()
    {
        QSet<QString> listed{QLatin1String(WorkingPageTemplate), QLatin1String(TotalsPageTemplate)};
        for (const CalculatorEntry& entry : CalculatorList())
            for (std::string_view file : entry.templates)
                listed.insert(Text(file));
        const QStringList present = QDir(QStringLiteral(TAVRIN_SOURCE_DIR "/templates")).entryList({QStringLiteral("*.rpt")});
        QCOMPARE(listed, QSet<QString>(present.begin(), present.end()));
    }

    void everyWindowHasItsHelpTopic()
    {
        const QString help = ReadFile(QDir(QStringLiteral(TAVRIN_PROGRAM_DIR)).filePath(QStringLiteral("tavrin2011.html")));
        QVERIFY(!help.isEmpty());
        // The anchor must stand in the page exactly so, with double quotes and nothing inside it.
        for (const CalculatorEntry& entry : CalculatorList())
            QVERIFY2(help.contains(QStringLiteral("<a name=\"%1\"></a>").arg(Text(entry.window))), entry.window.data());
    }
};

// No window is opened here, so the tests run without a display.
QTEST_GUILESS_MAIN(CalculatorListTest)
#include "tst_calculatorlist.moc"
