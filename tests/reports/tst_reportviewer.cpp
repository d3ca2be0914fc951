// SPDX-License-Identifier: GPL-3.0-or-later
// The report viewer as a user drives it (its pages, its dialogs), and a print to a file.
#include "payperiod/PayPeriodRecords.h"
#include "printing/ReportEngine.h"
#include "printing/ReportPreview.h"
#include "printing/SharedPrinter.h"
#include "stores/ProgramPaths.h"
#include "support/TestSupport.h"
#include "taxyear/TaxYear.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three pages, each starting on a page of its own.
const QString ThreePages = QStringLiteral("<html><head><title>Monthly - J Smith</title></head><body><p>one</p>"
                                          "<p style=\"page-break-before: always\">two</p>"
                                          "<p style=\"page-break-before: always\">three</p></body></html>");

QString PageNumber(const ReportPreview& preview)
{
    return preview.findChild<QLabel*>(QStringLiteral("pageNumber"))->text();
}

void Trigger(const ReportPreview& preview, const char* action)
{
    preview.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

// Presses a toolbar button of the viewer through the accessibility tree, as a screen reader does.
void PressThroughAccessibility(const ReportPreview& preview, const char* action)
{
    QAction* wanted = preview.findChild<QAction*>(QString::fromLatin1(action));
    for (QToolButton* button : preview.findChildren<QToolButton*>())
        if (button->defaultAction() == wanted) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return;
        }
    QFAIL("no button for the action");
}

}  // namespace

class TestReportViewer : public QObject {
    Q_OBJECT

private slots:
    // The counter names the page in view however the page is turned.
    void pageCounterFollowsThePage_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("shown");
        QTest::newRow("opened") << QStringList{} << "Page 1 of 3";
        QTest::newRow("next") << QStringList{"actNextPage"} << "Page 2 of 3";
        QTest::newRow("last") << QStringList{"actLastPage"} << "Page 3 of 3";
        QTest::newRow("last, previous") << QStringList{"actLastPage", "actPreviousPage"} << "Page 2 of 3";
        QTest::newRow("last, first") << QStringList{"actLastPage", "actFirstPage"} << "Page 1 of 3";
    }
    void pageCounterFollowsThePage()
    {
        QFETCH(QStringList, actions);
        TempDataFolder folder;
        ReportPreview preview(ThreePages, QStringLiteral("Monthly"));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(preview.pageCount(), 3);
        for (const QString& action : actions)
            Trigger(preview, action.toLatin1().constData());
        QTEST(PageNumber(preview), "shown");
        QCOMPARE(PageNumber(preview), QStringLiteral("Page %1 of 3").arg(preview.currentPage()));
    }

    // Closing the viewer while its Export dialog is open (the accessibility tree reaches its
    // Close button) closes the dialog, writes nothing and then the viewer, and nothing is
    // destroyed twice.
    void closedUnderItsExportDialog()
    {
        TempDataFolder folder;
        const QPointer<ReportPreview> preview = new ReportPreview(ThreePages, QStringLiteral("Monthly"));
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.data()));
        bool pressed = false;
        bool dialogOutlivedTheClose = false;
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!pressed) {
                pressed = true;
                PressThroughAccessibility(*preview, "actClose");
                return;
            }
            dialogOutlivedTheClose = true;  // lets the test end instead of waiting for ever
            dialog->reject();
        });
        watcher.start();
        Trigger(*preview, "actExport");
        watcher.stop();
        QVERIFY(pressed);
        QVERIFY(!dialogOutlivedTheClose);
        QTRY_VERIFY(preview.isNull());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A print to a file goes by the rule for where a printout may be written: a database is
    // refused, saying why, and nothing is printed; an allowed file is written whole.
    void printToAFileFollowsTheRule_data()
    {
        QTest::addColumn<QString>("target");  // in the data folder
        QTest::addColumn<QString>("said");
        QTest::newRow("the report database") << "Crysprin.db"
                                             << "it is the database Crysprin.db of the data folder";
        QTest::newRow("the settings") << "Settings.db"
                                      << "it is the database Settings.db of the data folder";
        QTest::newRow("a printout") << "printed.pdf"
                                    << "";
    }
    void printToAFileFollowsTheRule()
    {
        QFETCH(QString, target);
        QFETCH(QString, said);
        TempDataFolder folder;
        const QString path = folder.file(target);
        const QByteArray settings = Bytes(SettingsDbPath());
        const QByteArray reports = Bytes(ReportDbPath());
        SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        SharedPrinter().setOutputFileName(path);  // as Printer Setup's "print to file" leaves it
        MessageRecorder messages;
        const bool printed = SharedReportEngine().run(PayPeriodRequest(CurrentTaxYear(), PayPeriodReport::Monthly,
                                                                       ReportDestination::Printer, ReportLanguage::English, "J Smith"),
                                                      MonthlyRecord(CurrentTaxYear(), {}, ReportLanguage::English), nullptr);
        ForgetPrintFile(SharedPrinter());
        QCOMPARE(messages.messages.size(), 1);
        if (said.isEmpty()) {
            QVERIFY(printed);
            QVERIFY(Bytes(path).startsWith("%PDF-"));
            QVERIFY(Bytes(path).trimmed().endsWith("%%EOF"));
        } else {
            QVERIFY(!printed);
            QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
            QVERIFY2(messages.lastText().startsWith(QStringLiteral("The report was not printed to the file \"%1\"").arg(path)),
                     qPrintable(messages.lastText()));
            QVERIFY2(messages.lastText().contains(said), qPrintable(messages.lastText()));
        }
        QVERIFY(Bytes(SettingsDbPath()) == settings);
        QVERIFY(Bytes(ReportDbPath()) == reports);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".db.")), QStringList());
    }
};

QTEST_MAIN(TestReportViewer)
#include "tst_reportviewer.moc"
