// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportRendering.h"

#include <QFile>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lets no file of this process grow past `bytes` while it lives, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

const QString Html = QStringLiteral("<h1>Company Motor Vehicle</h1><p>%1</p>").arg(QString(4000, u'x'));

} // namespace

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
};

QTEST_MAIN(TestReportFile)
#include "tst_reportfile.moc"
