// SPDX-License-Identifier: GPL-3.0-or-later
// A direct print goes to the printer that is the system's default at the time, on a print
// service of the test's own with two virtual printers (tests/desktop/with_print_queue.sh).
#include "payperiod/PayPeriodRecords.h"
#include "printing/ReportEngine.h"
#include "printing/SharedPrinter.h"
#include "support/TestSupport.h"
#include "taxyear/TaxYear.h"

#include <QPrinter>
#include <QProcess>
#include <QtTest>

namespace {

const QString Second = QStringLiteral("TavrinTestPDF2");

bool Admin(const QStringList& arguments)
{
    QProcess lpadmin;
    lpadmin.start(QStringLiteral("lpadmin"), arguments);
    return lpadmin.waitForFinished(30000) && lpadmin.exitStatus() == QProcess::NormalExit && lpadmin.exitCode() == 0;
}

bool PrintDirectly()
{
    return SharedReportEngine().run(PayPeriodRequest(CurrentTaxYear(), PayPeriodReport::Monthly, ReportDestination::Printer,
                                                     ReportLanguage::English, "J Smith"),
                                    MonthlyRecord(CurrentTaxYear(), {}, ReportLanguage::English), nullptr);
}

}  // namespace

class TestDefaultPrinter : public QObject {
    Q_OBJECT

    QString first_;

private slots:
    void initTestCase()
    {
        first_ = qEnvironmentVariable("TAVRIN_PRINT_QUEUE");
        if (first_.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no print queue: ") + qEnvironmentVariable("TAVRIN_PRINT_PROBLEM")));
        QVERIFY(Admin({"-p", Second, "-v", "cups-pdf:/", "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-E"}));
        QVERIFY(Admin({"-d", first_}));
    }

    // The system's default changed after the program started: the next direct print goes there;
    // a printer chosen afterwards (Printer Setup) stays while the default stays.
    void directPrintFollowsTheSystemsDefault()
    {
        TempDataFolder folder;
        MessageRecorder messages;
        QCOMPARE(SharedPrinter().printerName(), first_);  // the default when the program started
        QVERIFY(Admin({"-d", Second}));
        QVERIFY2(PrintDirectly(), qPrintable(messages.lastText()));
        QCOMPARE(SharedPrinter().printerName(), Second);

        SharedPrinter().setPrinterName(first_);  // as Printer Setup chooses it
        QVERIFY2(PrintDirectly(), qPrintable(messages.lastText()));
        QCOMPARE(SharedPrinter().printerName(), first_);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
    }
};

QTEST_MAIN(TestDefaultPrinter)
#include "tst_defaultprinter.moc"
