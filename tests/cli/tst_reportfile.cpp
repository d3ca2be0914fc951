// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileSizeLimit.h"
#include "reports/ReportRendering.h"
#include "reports/ReportTarget.h"
#include "reports/SafeFileWrite.h"

#include <QFile>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString Html = QStringLiteral("<h1>Company Motor Vehicle</h1><p>%1</p>").arg(QString(4000, u'x'));

}  // namespace

class TestReportFile : public QObject {
    Q_OBJECT

private slots:
    void writtenWhole()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("car.pdf");
        QVERIFY(QFile(pdf).open(QIODevice::WriteOnly));
        QCOMPARE(WriteReportPdf(Html, QStringLiteral("Company car"), pdf), QString());
        QCOMPARE(Bytes(pdf).left(5), QByteArray("%PDF-"));
        QVERIFY(Bytes(pdf).trimmed().endsWith("%%EOF"));
    }

    // A write that fails part way (a full disk) says so, with the system's reason, and leaves the
    // last good PDF whole.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("car.pdf");
        QCOMPARE(WriteReportPdf(QStringLiteral("<p>the good one</p>"), QStringLiteral("old"), pdf), QString());
        const QByteArray good = Bytes(pdf);
        QString error;
        {
            const FileSizeLimit full(static_cast<rlim_t>(good.size()));
            error = WriteReportPdf(Html, QStringLiteral("Company car"), pdf);
        }
        QVERIFY2(error.startsWith(QStringLiteral("The report could not be written to \"%1\"").arg(pdf)), qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral(": File too large.")), qPrintable(error));  // the system's reason
        QVERIFY(Bytes(pdf) == good);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"car.pdf"});
    }

    // Once the folder is checked, what its name or the file's name leads to afterwards does not
    // matter: the file goes into the folder that was checked, under its name there, and a link
    // put at the name is replaced, not followed.
    void writtenIntoTheCheckedFolder_data()
    {
        QTest::addColumn<bool>("swapFolder");  // else the file's name is swapped
        QTest::newRow("the name made a link after the check") << false;
        QTest::newRow("the folder made a link after the check") << true;
    }
    void writtenIntoTheCheckedFolder()
    {
        QFETCH(bool, swapFolder);
        QTemporaryDir root;
        QDir top(root.path());
        QVERIFY(top.mkdir("checked") && top.mkdir("victim"));
        const QString victim = top.filePath("victim/out.pdf");
        QVERIFY(QFile(victim).open(QIODevice::WriteOnly));
        const QString target = top.filePath("checked/out.pdf");

        SafeFileWrite file(target, PrintoutSuffixes());
        QVERIFY2(file.isOpen(), qPrintable(file.error()));
        if (swapFolder) {
            QVERIFY(top.rename("checked", "moved"));
            QVERIFY(QFile::link(top.filePath("victim"), top.filePath("checked")));
        } else {
            QVERIFY(QFile::link(victim, target));
        }
        QVERIFY(file.write("the printout"));
        QCOMPARE(file.commit(), QString());

        QCOMPARE(Bytes(victim), QByteArray());
        const QString written = top.filePath(swapFolder ? "moved/out.pdf" : "checked/out.pdf");
        QCOMPARE(Bytes(written), QByteArray("the printout"));
        QVERIFY(!QFileInfo(written).isSymLink());
        QCOMPARE(QDir(top.filePath(swapFolder ? "moved" : "checked")).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"out.pdf"});
    }

    // A write given up, or never committed, leaves the old file as it was and nothing beside it.
    void abandonedWriteLeavesTheOldFile()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("car.pdf");
        QCOMPARE(SaveFileWhole(pdf, "the old one"), QString());
        {
            SafeFileWrite file(pdf, PrintoutSuffixes());
            QVERIFY(file.write("half of the new"));
        }
        QCOMPARE(Bytes(pdf), QByteArray("the old one"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"car.pdf"});
    }
};

QTEST_MAIN(TestReportFile)
#include "tst_reportfile.moc"
