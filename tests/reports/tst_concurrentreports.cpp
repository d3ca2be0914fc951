// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// One tavrin-cli --report run of an annual printout, started but not waited for.
struct ReportRun {
    QString name;
    QString salary;
    QString pdf;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();

    void start(const TempDataFolder& data)
    {
        process->start(QStringLiteral(TAVRIN_CLI),
                       {QStringLiteral("annual"), QStringLiteral("Age=40"), QStringLiteral("Salary=") + salary, QStringLiteral("--report"),
                        pdf, QStringLiteral("--name"), name, QStringLiteral("--data-dir"), data.path()});
    }
};

// The text of a PDF as a reader sees it, with every kind of blank taken out.
QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000))
        return {};
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}]")));
    return text;
}

}  // namespace

// Two printouts of one kind made at once on one data folder: each run writes the table's one
// record, and the other run may overwrite it a moment later. Every PDF must still name its
// own employee with its own figures. The PDFs are read as text (pdftotext), so the check is
// on what a user receives, whatever path the page takes to get there.
class ConcurrentReportsTest : public QObject {
    Q_OBJECT
private slots:
    void everyPdfNamesItsOwnEmployee()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed: scripts/setup.sh installs it");
        TempDataFolder data;
        constexpr int Pairs = 100;
        int swapped = 0;
        for (int pair = 0; pair < Pairs; ++pair) {
            ReportRun runs[2];
            for (int i = 0; i < 2; ++i) {
                runs[i].name = QStringLiteral("Employee %1 %2").arg(QChar(u'A' + i)).arg(pair);
                runs[i].salary = QString::number((i + 1) * 100000 + pair);
                runs[i].pdf = data.file(QStringLiteral("run%1-%2.pdf").arg(pair).arg(i));
            }
            for (ReportRun& run : runs)
                run.start(data);
            for (ReportRun& run : runs) {
                QVERIFY(run.process->waitForFinished(60000));
                QCOMPARE(run.process->exitStatus(), QProcess::NormalExit);
                QVERIFY2(run.process->exitCode() == 0, run.process->readAllStandardError().constData());
            }
            for (int i = 0; i < 2; ++i) {
                const QString text = PdfText(runs[i].pdf);
                QVERIFY2(text.contains(QStringLiteral("AnnualCheck")), qPrintable(text));
                const auto unspaced = [](QString name) { return name.remove(u' '); };
                const bool own = text.contains(unspaced(runs[i].name)) && text.contains(runs[i].salary + QStringLiteral(".00"));
                const bool other = text.contains(unspaced(runs[1 - i].name));
                if (!own || other)
                    ++swapped;
            }
        }
        QCOMPARE(swapped, 0);
    }
};

QTEST_MAIN(ConcurrentReportsTest)
#include "tst_concurrentreports.moc"
