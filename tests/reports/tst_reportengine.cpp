// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDbFixture.h"
#include "benefits/BenefitRecords.h"
#include "payperiod/PayPeriodRecords.h"
#include "printing/ReportEngine.h"
#include "printing/ReportPreview.h"
#include "printing/SharedPrinter.h"
#include "reports/ReportRecordStore.h"
#include "reports/ReportRendering.h"
#include "reports/WorkingPage.h"
#include "salarypackage/SalaryPackageRecord.h"
#include "stores/ProgramPaths.h"
#include "support/TestSupport.h"
#include "taxyear/TaxYear.h"
#include "widgets/Messages.h"
#include "widgets/SaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

// Checks the printing side of the program from a record to what the user gets: records are filled
// into templates, then shown in a preview, exported to files or sent to the printer, and the
// resulting text, files, messages and windows are examined. Most tests make a TempDataFolder
// before they touch the engine, then look up the open preview and work through it. The shared
// printer outlives a single test, so a test that sets a print file on it also has it forgotten.
// Record and request are declared as metatypes so that Qt Test can carry them in data columns.
Q_DECLARE_METATYPE(ReportRecord)
Q_DECLARE_METATYPE(ReportRequest)

namespace {

// Takes a Latin-1 C string, so callers that hold a QString pass toLatin1().constData(). That
// temporary lives until the end of the full expression, long enough for the path to be built.
QString Template(const char* name)
{
    return QDir(ProgramFolder()).filePath(QString::fromLatin1(name));
}

// Replaces the engine as the writer of the SalPackage table, for tests that care what the database
// holds. QVERIFY2 returns only from this helper: a failed write marks the test as failed, but the
// calling test goes on. Each caller creates its TempDataFolder first.
void WriteSalPackage(const ReportRecord& record)
{
    const QString error = ReportRecordStore(ReportDbPath()).write(QStringLiteral("SalPackage"), record);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The record shared by most tests. The name holds markup and an ampersand to show whether it is
// escaped, and 1234567.891 needs both grouping and rounding. The second deduction has a text but
// no ODedR2 or ODedNum2, which makes it the blank row that must not print. TPName must stay at
// index 1, because a test replaces it by position.
const ReportRecord Statement{
    {QStringLiteral("MonAnn"), QStringLiteral("Tavrin Salary Package Calculation : Monthly")},
    {QStringLiteral("TPName"), QStringLiteral("<b>J & Smith</b>")},
    {QStringLiteral("TPAge"), 42.0},
    {QStringLiteral("MonAnnSal"), QStringLiteral("Net monthly salary required")},
    {QStringLiteral("NetMonSal"), 1234567.891},
    {QStringLiteral("TaxDeduct"), 4321.09},
    {QStringLiteral("CostToComp"), 98765.4},
    {QStringLiteral("OEXPTXT"), QStringLiteral("Other Expenses :")},
    {QStringLiteral("ODedTxt1"), QStringLiteral("Cellphone")},
    {QStringLiteral("ODedR1"), QStringLiteral("R")},
    {QStringLiteral("ODedNum1"), 450.0},
    {QStringLiteral("ODedTxt2"), QStringLiteral("Blank row")},
    {QStringLiteral("PlusCompCar1"), QStringLiteral("(plus a 'once-off' cost of R 150000")},
    {QStringLiteral("PlusCompCar2"), QStringLiteral("for the company car and this does not include fuel, maintenance etc).")},
};

// Reads the page as a viewer would: tags are dropped, entities are decoded, and toPlainText()
// turns no-break spaces into ordinary ones. Expected amounts can therefore be typed as "1 234
// 567.89".
QString PlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// A file that cannot be opened reads as an empty array, so a path that is absent both before and
// after an action compares as unchanged.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// These three texts serve both ways: as the type the simulated user picks in the dialog, and, for
// PDF, as the filter expected first in the list. They have to match the viewer's own filter texts
// to the letter.
const QString PdfType = QStringLiteral("PDF document (*.pdf)");
const QString OdfType = QStringLiteral("OpenDocument text (*.odt)");
const QString HtmlType = QStringLiteral("Web page (*.html)");

// Answers the export dialog while it lives, as a user would, and keeps what it was offered.
struct ExportAnswer {
    // Installs a handler that stands in for the file dialog. Path and type are captured by value,
    // but the offered name and filters are stored through this, so the object has to stay in place
    // until the export is over. An empty path acts as a cancelled dialog.
    ExportAnswer(const QString& path, const QString& type)
    {
        SaveFileDialog::SetHandler([this, path, type](const QString&, const QString& suggestedPath, const QStringList& offered) {
            suggested = suggestedPath;
            filters = offered;
            return SaveFileDialog::Answer{path, type};
        });
    }
    // Puts back an empty handler, since the installed one holds a pointer to this object and must
    // not be called after it is gone.
    ~ExportAnswer() { SaveFileDialog::SetHandler({}); }
    // A copy would not be the object the handler writes to, and its destructor would remove the
    // handler while the first object still needs it. Hence no copying.
    ExportAnswer(const ExportAnswer&) = delete;
    ExportAnswer& operator=(const ExportAnswer&) = delete;
    // Both stay empty until an export asks for a file name, so an empty value after a trigger
    // means that the dialog was never reached.
    QString suggested;
    QStringList filters;
};

// Finds previews through the application's window list, because the engine's run() returns only
// success or failure and no pointer. Closed previews that still wait for deletion are left out by
// the visibility check. The list has no promised order, so tests that take the first entry open a
// single preview.
QList<ReportPreview*> OpenPreviews()
{
    QList<ReportPreview*> previews;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<ReportPreview*>(widget); preview && preview->isVisible())
            previews << preview;
    return previews;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is no test itself: it
// fills the table for the slot without that ending, which then runs once per row and reads its
// values with QFETCH.
class ReportEngineTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and after each data row, also when a check failed and the test returned
    // early. Without it a preview left open by one row would be picked up by OpenPreviews() in the
    // next.
    void cleanup()
    {
        for (ReportPreview* preview : OpenPreviews())
            preview->close();
        // No event loop runs between tests, so deletions queued with deleteLater would stay
        // pending. Sending them here destroys such widgets before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The rows cover the edges of the format: no separator below a thousand, two separators from a
    // million, no minus sign once a negative amount has rounded to zero, and no decimal point with
    // 0 decimals.
    void amountsHaveTwoDecimalsAndSpaceSeparators_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0.0 << 2 << "0.00";
        QTest::newRow("millions") << 1234567.891 << 2 << "1 234 567.89";
        QTest::newRow("thousand") << 1000.0 << 2 << "1 000.00";
        QTest::newRow("hundreds") << 999.5 << 2 << "999.50";
        QTest::newRow("negative") << -1234.5 << 2 << "-1 234.50";
        QTest::newRow("negative rounds to zero") << -0.001 << 2 << "0.00";
        QTest::newRow("largest field") << 99999999.99 << 2 << "99 999 999.99";
        QTest::newRow("whole") << 12345.0 << 0 << "12 345";
        // 146579 * 7.5 is 1099342.5, and a hundredth of it is 10993.425, which has no exact binary
        // form. Rounding the held value as it stands could give .42; the expected result is the
        // .43 of rounding by hand.
        QTest::newRow("a half cent held below goes up") << 146579 * 7.5 / 100 << 2 << "10 993.43";
    }
    void amountsHaveTwoDecimalsAndSpaceSeparators()
    {
        QFETCH(double, amount);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        // The formatter groups digits with the no-break space U+00A0, so that an amount is not
        // split over two lines. It is exchanged for a plain space to match the texts typed in the
        // table.
        QCOMPARE(FormatReportAmount(amount, decimals).replace(QChar(0x00A0), u' '), shown);
    }

    // Both templates are filled from the same record but label it differently. NetMonSal appears
    // as the net salary required in one and as the total package amount in the other, where
    // CostToComp, 98765.4, follows it as 98 765.40.
    void filledTemplateHoldsTheRecordWithTheNameEscaped_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("Tavrin.rpt") << "Tavrin.rpt"
                                    << "Net monthly salary required 1 234 567.89";
        QTest::newRow("Morvel.rpt") << "Morvel.rpt"
                                    << "Total package amount 1 234 567.89 98 765.40";
    }
    // Renders straight to HTML, with no engine and no window. The markup is examined first, for
    // escaping, and then the plain text, for what a reader sees.
    void filledTemplateHoldsTheRecordWithTheNameEscaped()
    {
        QFETCH(QString, file);
        QFETCH(QString, firstLine);
        TempDataFolder folder;
        const ReportFill fill = RenderReport(CurrentTaxYear(), QDir(ProgramFolder()).filePath(file), Statement);
        QVERIFY2(fill.error.isEmpty(), qPrintable(fill.error));
        // The employee's name is free text. If it went into the page unescaped, its <b> would be
        // taken as formatting and vanish from the printed name; the next check rules out that raw
        // form.
        QVERIFY(fill.html.contains(QStringLiteral("&lt;b&gt;J &amp; Smith&lt;/b&gt;")));
        QVERIFY(!fill.html.contains(QStringLiteral("<b>J")));

        // Labels and amounts stand in separate blocks, which plain text puts on separate lines.
        // simplified() folds each run of white space into one space, so a label and its amount can
        // be sought as one phrase, such as "Tax deduction 4 321.09".
        const QString text = PlainText(fill.html).simplified();
        QVERIFY(text.contains(QStringLiteral("Tavrin Salary Package Calculation : Monthly")));
        QVERIFY(text.contains(QStringLiteral("<b>J & Smith</b>")));
        QVERIFY2(text.contains(firstLine), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Tax deduction 4 321.09")));
        // The heading, the first deduction's text and its amount have to follow each other
        // directly, which also shows that the R held in ODedR1 is not printed between them.
        QVERIFY(text.contains(QStringLiteral("Other Expenses : Cellphone 450.00")));
        QVERIFY(!text.contains(QStringLiteral("Blank row")));  // a blanked row prints nothing
        QVERIFY(text.contains(QStringLiteral("(plus a 'once-off' cost of R 150000 for the company car")));
        QVERIFY(text.contains(ReportPrintDate()));
    }

    // A page is laid out from its print's own record, not from the table: a tag naming a field
    // the print does not write would print blank. Each template names the table of that record.
    void everyTagOfATemplateIsAFieldItsPrintWrites_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");  // the table its print writes
        QTest::addColumn<ReportRecord>("record");
        // A default set of values gives the record for the first template, and the same set with
        // its direction turned to Forward gives the record for the second. Both go to the
        // SalPackage table.
        SalaryPackagePrintValues grossUp;
        SalaryPackagePrintValues forward;
        forward.direction = SalaryPackagePrintValues::Direction::Forward;
        QTest::newRow("Tavrin.rpt") << "Tavrin.rpt"
                                    << "SalPackage" << SalaryPackageRecord(CurrentTaxYear(), grossUp);
        QTest::newRow("Morvel.rpt") << "Morvel.rpt"
                                    << "SalPackage" << SalaryPackageRecord(CurrentTaxYear(), forward);
        // Empty input is enough in these rows, because the test compares field names only and
        // never looks at the values.
        QTest::newRow("Annual.rpt") << "Annual.rpt"
                                    << "IRP5Ann" << AnnualRecord(CurrentTaxYear(), {}, ReportLanguage::English);
        QTest::newRow("Monthly.rpt") << "Monthly.rpt"
                                     << "IRP5Mon" << MonthlyRecord(CurrentTaxYear(), {}, ReportLanguage::English);
        QTest::newRow("Weekly.rpt") << "Weekly.rpt"
                                    << "IRP5Week" << WeeklyRecord(CurrentTaxYear(), {}, ReportLanguage::English);
        QTest::newRow("Daily.rpt") << "Daily.rpt"
                                   << "IRP5Day" << DailyRecord(CurrentTaxYear(), {}, ReportLanguage::English);
        QTest::newRow("compcar.rpt") << "compcar.rpt"
                                     << "compcar" << CompCarRecord({}, QString());
        // Two templates share the traveldeduction table. The record for the first is built from a
        // store whose slot 1 has AccurateRecord set, the record for the second from an empty
        // store, so each template is checked against the record of its own case.
        TravelStore actual;
        actual.slot(1).AccurateRecord = 1;
        QTest::newRow("caeprk.rpt") << "caeprk.rpt"
                                    << "traveldeduction" << TravelDeductionRecord(CurrentTaxYear(), actual, {});
        QTest::newRow("caepnrk.rpt") << "caepnrk.rpt"
                                     << "traveldeduction" << TravelDeductionRecord(CurrentTaxYear(), {}, {});
        QTest::newRow("CarComp.rpt") << "CarComp.rpt"
                                     << "CarComparison" << CarComparisonRecord({}, {}, {}, QString());
        QTest::newRow("comphosE.rpt") << "comphosE.rpt"
                                      << "CompHouse" << CompHouseRecord({}, QString());
    }
    // Loads the template without filling it, checks the table named in it, and then compares the
    // names in its tags with the names in the record. A new tag in a template therefore needs a
    // field of the same name in the matching record function.
    void everyTagOfATemplateIsAFieldItsPrintWrites()
    {
        QFETCH(QString, file);
        QFETCH(ReportRecord, record);
        TempDataFolder folder;
        const ReportTemplateLoad load = LoadReportTemplate(Template(file.toLatin1().constData()));
        QVERIFY2(load.error.isEmpty(), qPrintable(load.error));
        QTEST(load.reportTemplate.table, "table");
        // These three names are accepted in any template even when the record has no such field.
        // Everything else must come from the record.
        QSet<QString> fields{QStringLiteral("PrintDate"), QStringLiteral("PrintTitle"), QStringLiteral("Afrikaans")};
        for (const ReportField& field : record)
            fields.insert(field.name);
        // Matches plain tags as well as those that open, invert or close a section, and captures
        // the bare field name: {{#has_TPName}} gives TPName and {{NetMonSal_whole}} gives
        // NetMonSal. The name is matched lazily, since a greedy match would swallow the _whole
        // ending.
        static const QRegularExpression tag(QStringLiteral("\\{\\{[#^/]?(?:has_)?(\\w+?)(?:_whole)?\\}\\}"));
        // Unknown names are gathered before the check, so that one failed run lists every one of
        // them instead of stopping at the first.
        QStringList unknown;
        for (const QRegularExpressionMatch& match : tag.globalMatch(load.reportTemplate.html))
            if (!fields.contains(match.captured(1)))
                unknown << match.captured(1);
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u' ')));
    }

    // A printout states the figures of the year it was calculated for, not the program's:
    // each row hands its printout a year with one figure its template states changed.
    void printoutStatesTheYearItWasCalculatedFor_data()
    {
        // "stated" is the wording expected from the altered year, and "programs" the wording that
        // would appear if the printout took its figure from the current year instead.
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("stated");
        QTest::addColumn<QString>("programs");
        QTest::newRow("monthly") << "monthly"
                                 << "Taxable part (75%)"
                                 << "Taxable part (80%)";
        QTest::newRow("company car") << "company car"
                                     << "The taxable value is 3% of"
                                     << "The taxable value is 2.5% of";
        QTest::newRow("company house") << "company house"
                                       << "the salary less R 25 000"
                                       << "the salary less R 20 000";
    }
    void printoutStatesTheYearItWasCalculatedFor()
    {
        QFETCH(QString, calculator);
        QFETCH(QString, stated);
        QFETCH(QString, programs);
        // A copy, so the altered figures do not leak into other tests. All three are changed in
        // each row, and the row's printout states one of them: 0.75 as 75%, 0.03 as 3%, or 25000
        // as R 25 000.
        TaxYear year = CurrentTaxYear();
        year.TravelTaxableShare = 0.75;
        year.CarBenefitRate = 0.03;
        year.HouseSalaryExemption = 25000;
        // The last branch takes any name that is not one of the first two, so a new row in the
        // table also needs a branch here.
        const Printout printout = calculator == "monthly" ? MonthlyPrintout(year, {}, ReportLanguage::English, ReportDestination::Window)
                                  : calculator == "company car" ? CompCarPrintout(year, {}, QString(), ReportDestination::Window)
                                                                : CompHousePrintout(year, {}, QString(), ReportDestination::Window);
        const ReportFill fill = RenderPrintout(printout.request, printout.record);
        QVERIFY2(fill.error.isEmpty(), qPrintable(fill.error));
        // Here the HTML itself is searched, without a pass through PlainText(), so no-break spaces
        // may be present as the character or as the entity. Both become plain spaces before the
        // comparison.
        const QString text = QString(fill.html).replace(QChar(0x00A0), u' ').replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        QVERIFY2(text.contains(stated), qPrintable(text));
        QVERIFY(!text.contains(programs));
    }

    // The narrow step column of the working page breaks a long Afrikaans compound where its
    // parts join, not wherever the column ends; English steps are left as they are.
    void longAfrikaansStepsBreakWhereTheirPartsJoin()
    {
        // One working step with its label and formula in both languages: 1% of 20000, giving 200.
        // The same object is rendered twice, so only the language differs between the two pages.
        Working working;
        working.add(WorkingSection::Contributions, {"Skills development levy", "Vaardigheidsontwikkelingsheffing"},
                    {"{} of {}", "{} van {}"}, {Percent(1), Rand(20000)}, 200);
        // U+00AD is the soft hyphen: it stays invisible unless a line is broken at that place. The
        // expected word carries it twice, after "Vaardigheids" and after "ontwikkelings".
        const QString soft(QChar(0x00AD));
        const ReportFill afrikaans = RenderWorkingPage(working, QStringLiteral("Monthly"), QString(), ReportLanguage::Afrikaans,
                                                       QStringLiteral("16/12/2026"));
        QVERIFY2(afrikaans.error.isEmpty(), qPrintable(afrikaans.error));
        QVERIFY(afrikaans.html.contains(QStringLiteral("Vaardigheids") + soft + QStringLiteral("ontwikkelings") + soft + QStringLiteral("heffing")));
        const ReportFill english = RenderWorkingPage(working, QStringLiteral("Monthly"), QString(), ReportLanguage::English,
                                                     QStringLiteral("16/12/2026"));
        QVERIFY(english.html.contains(QStringLiteral("Skills development levy")));
        // The whole English page is searched, not just the step, so a soft hyphen anywhere in it
        // fails the test.
        QVERIFY(!english.html.contains(soft));
    }

    // A record with no fields at all is still a valid input: filling succeeds, the optional lines
    // drop out and the fixed labels remain. The last check guards against passing on an empty
    // page, which would lack the optional lines too.
    void blankRecordPrintsNoOptionalLines()
    {
        TempDataFolder folder;
        const ReportFill fill = RenderReport(CurrentTaxYear(), Template("Tavrin.rpt"), ReportRecord{});
        QVERIFY2(fill.error.isEmpty(), qPrintable(fill.error));
        const QString text = PlainText(fill.html);
        QVERIFY(!text.contains(QStringLiteral("Other Expenses")));
        QVERIFY(!text.contains(QStringLiteral("once-off")));
        QVERIFY(text.contains(QStringLiteral("Total cost to company")));
    }

    // One row for each stage at which a template can fail: the file is not there, its first line
    // lacks the comment that names the table, or the table is named but a section is opened and
    // never closed.
    void unusableTemplateIsNamedAndNothingStarts_data()
    {
        QTest::addColumn<QString>("content");  // empty: no file at all
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing") << ""
                                 << "the file does not exist";
        QTest::newRow("no table line") << "<html>{{TPName}}</html>"
                                       << "its first line does not name its table";
        QTest::newRow("broken tag") << "<!-- table: SalPackage -->\n<p>{{#has_TPName}}</p>"
                                    << "Unclosed section";
    }
    // A template that cannot be used must end in a false return, exactly one critical message with
    // the reason and the full path, and no preview left open.
    void unusableTemplateIsNamedAndNothingStarts()
    {
        QFETCH(QString, content);
        QFETCH(QString, problem);
        TempDataFolder folder;
        const QString path = folder.file(QStringLiteral("Broken.rpt"));
        // The braces matter: the file object goes out of scope at their end, which flushes and
        // closes the file before the engine reads it.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toUtf8());
        }
        // Created before the run so that the message raised by the run is recorded in it.
        MessageRecorder messages;
        QVERIFY(!ReportEngine().run({path, QStringLiteral("Title"), ReportDestination::Window}, Statement, nullptr));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
        QVERIFY2(messages.lastText().contains(problem), qPrintable(messages.lastText()));
        QVERIFY(messages.lastText().contains(path));
        QVERIFY(OpenPreviews().isEmpty());
    }

    // Follows a preview from opening to closing through the shared engine: no message, a single
    // page, the title given in the request, and the name shown as text rather than as bold type.
    void previewShowsOneA4PageUnderTheTitle()
    {
        TempDataFolder folder;
        MessageRecorder messages;
        const QString title = QStringLiteral("Tavrin2011 Monthly - To export printout click on the suitcase button or goto Pellix Help");
        QVERIFY(SharedReportEngine().run({Template("Tavrin.rpt"), title, ReportDestination::Window}, Statement, nullptr));
        QVERIFY(messages.messages.isEmpty());
        const QList<ReportPreview*> previews = OpenPreviews();
        QCOMPARE(previews.size(), 1);
        ReportPreview* preview = previews.first();
        QCOMPARE(preview->windowTitle(), title);
        QCOMPARE(preview->pageCount(), 1);
        QVERIFY(preview->document().toPlainText().contains(QStringLiteral("<b>J & Smith</b>")));
        // Actions are looked up by object name, and other tests trigger actExport in the same way.
        // Renaming an action in the viewer breaks these lookups, and the failure text names the
        // one not found.
        for (const char* action : {"actPrint", "actExport", "actZoomIn", "actZoomOut", "actFirstPage", "actNextPage", "actClose"})
            QVERIFY2(preview->findChild<QAction*>(QString::fromLatin1(action)), action);
        // Closing hides the window at once. OpenPreviews() counts visible windows only, so the
        // list is empty even if the object itself still waits to be deleted.
        preview->findChild<QAction*>(QStringLiteral("actClose"))->trigger();
        QVERIFY(OpenPreviews().isEmpty());
    }

    // Another print may overwrite the table between this print's write and its page: the page
    // shows the record handed to the engine, whatever the database holds by then.
    void pageShowsTheRecordItWasGivenNotTheStoredOne()
    {
        TempDataFolder folder;
        ReportRecord other = Statement;
        // Index 1 is TPName in Statement. The altered record goes to the database and the
        // unaltered one to the engine, so the name on the page shows which source was used.
        other[1].value = QStringLiteral("Other Employee");
        WriteSalPackage(other);
        QVERIFY(ReportEngine().run({Template("Tavrin.rpt"), QStringLiteral("T"), ReportDestination::Window}, Statement, nullptr));
        // With no preview open this yields an empty string, so the next check fails with a message
        // instead of the test crashing on a null pointer.
        const QString page = OpenPreviews().value(0) ? OpenPreviews().first()->document().toPlainText() : QString();
        QVERIFY2(page.contains(QStringLiteral("<b>J & Smith</b>")), qPrintable(page));
        QVERIFY(!page.contains(QStringLiteral("Other Employee")));
    }

    void previewBelongsToTheCallersTopLevelWindow()
    {
        TempDataFolder folder;
        // The window is never shown and serves only as owner. It is destroyed at the end of the
        // test together with its children, the preview among them, before cleanup() looks for open
        // previews.
        QWidget mainWindow;
        auto* calculator = new QWidget(&mainWindow);
        QVERIFY(ReportEngine().run({Template("Morvel.rpt"), QStringLiteral("T"), ReportDestination::Window}, Statement, calculator));
        const QList<ReportPreview*> previews = mainWindow.findChildren<ReportPreview*>();
        QCOMPARE(previews.size(), 1);
        // Having a parent is not enough: a plain child widget would be drawn inside the main
        // window. The preview must be owned by that window and still be a window of its own.
        QVERIFY(previews.first()->isWindow());
    }

    // Exports one open preview to three formats in turn, so an export must leave the preview fit
    // for the next. exportTo() returns an empty string on success and a message on failure.
    void exportsThePrintout()
    {
        TempDataFolder folder;
        QVERIFY(ReportEngine().run({Template("Tavrin.rpt"), QStringLiteral("Tavrin2011 Monthly"), ReportDestination::Window}, Statement, nullptr));
        ReportPreview* preview = OpenPreviews().value(0);
        QVERIFY(preview);

        const QString pdfPath = folder.file(QStringLiteral("statement.pdf"));
        QCOMPARE(preview->exportTo(pdfPath, ReportPreview::ExportFormat::Pdf), QString());
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // White space after the end marker is allowed for by trimming. A PDF cut short while being
        // written would lack the marker.
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        // One A4 page (595 x 842 points); the text in the page is what the preview shows.
        QCOMPARE(bytes.count(QByteArray("/Type /Page\n")), 1);
        // The page size may be written as whole numbers or with zero decimals, so both 595 and
        // 595.0 are accepted.
        QVERIFY(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595(\\.0*)? 842(\\.0*)?\\]")).match(QString::fromLatin1(bytes)).hasMatch());
        QVERIFY(preview->document().toPlainText().contains(QStringLiteral("1 234 567.89")));

        const QString htmlPath = folder.file(QStringLiteral("statement.html"));
        QCOMPARE(preview->exportTo(htmlPath, ReportPreview::ExportFormat::Html), QString());
        QFile html(htmlPath);
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(html.readAll());
        // The file keeps the formatter's no-break spaces, so the expected text comes from the
        // formatter and not from a typed string with plain spaces.
        QVERIFY(page.contains(FormatReportAmount(1234567.891)));
        QVERIFY(page.contains(QStringLiteral("&lt;b&gt;J &amp; Smith&lt;/b&gt;")));

        const QString odfPath = folder.file(QStringLiteral("statement.odt"));
        QCOMPARE(preview->exportTo(odfPath, ReportPreview::ExportFormat::Odf), QString());
        QFile odf(odfPath);
        QVERIFY(odf.open(QIODevice::ReadOnly));
        // An OpenDocument file is a zip archive, and those begin with the letters PK.
        QVERIFY(odf.read(2) == "PK");

        // The folders in this path do not exist. The export must report that with the path in its
        // message, and not count as a success.
        const QString nowhere = folder.file(QStringLiteral("no/such/folder/statement.pdf"));
        QVERIFY(preview->exportTo(nowhere, ReportPreview::ExportFormat::Pdf).contains(nowhere));
    }

    // The route without a viewer: ExportPrintout() takes the request and record directly and
    // follows the same rule, an empty string for success and a message otherwise. No preview may
    // appear on the way.
    void exportsStraightToPdfWithoutAWindow()
    {
        TempDataFolder folder;
        const QString pdfPath = folder.file(QStringLiteral("straight.pdf"));
        ReportRequest request;
        request.templatePath = Template("Tavrin.rpt");
        request.printTitle = QStringLiteral("Tavrin2011 Monthly");
        QCOMPARE(ExportPrintout(request, Statement, pdfPath), QString());
        QVERIFY(OpenPreviews().isEmpty());
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        // The line end after /Page is part of the search, because the PDF's page tree is marked
        // /Pages and would otherwise be counted as well.
        QCOMPARE(bytes.count(QByteArray("/Type /Page\n")), 1);
        QVERIFY(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 595(\\.0*)? 842(\\.0*)?\\]")).match(QString::fromLatin1(bytes)).hasMatch());

        const QString nowhere = folder.file(QStringLiteral("no/such/folder/straight.pdf"));
        QVERIFY(ExportPrintout(request, Statement, nowhere).contains(nowhere));
        // The request is reused with a template that does not exist. The failure must come back as
        // text, and no PDF named after the template may turn up in the folder.
        request.templatePath = Template("NoSuch.rpt");
        const QString missing = ExportPrintout(request, Statement, pdfPath);
        QVERIFY(!missing.isEmpty());
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("NoSuch.pdf"))));
    }

    // With neither a printer nor a print file, a direct print has nowhere to go: run() returns
    // false with one message and does not fall back to a preview.
    void printingDirectlyWithoutAPrinterSaysSo()
    {
        // On a machine with a printer the run below would put a real page on paper and give no
        // such message, so the test is skipped there.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("a printer is installed here");
        TempDataFolder folder;
        // Stored beforehand so that the last check can show that the failed print left the table's
        // record untouched.
        WriteSalPackage(Statement);
        MessageRecorder messages;
        QVERIFY(!SharedReportEngine().run({Template("Tavrin.rpt"), QString(), ReportDestination::Printer}, Statement, nullptr));
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.lastText().startsWith(QStringLiteral("No printer is available")));
        QVERIFY(OpenPreviews().isEmpty());
        // The record stays for a later view or print.
        QCOMPARE(ReportDbFixture(ReportDbPath()).field(QStringLiteral("SalPackage"), QStringLiteral("TPName")).toString(),
                 QStringLiteral("<b>J & Smith</b>"));
    }

    // The viewer's title is an instruction; the printout itself is titled by its report and
    // employee: the viewer's document, its exported PDF, a direct print to a file and
    // tavrin-cli's PDF alike.
    void printoutIsTitledByReportAndEmployee_data()
    {
        // The title is made of the report's name, " - " and the employee's name. Each row pairs a
        // request with the matching record, since the two are built by separate functions from the
        // same input.
        QTest::addColumn<ReportRequest>("request");
        QTest::addColumn<ReportRecord>("record");
        QTest::addColumn<QString>("title");
        const auto window = ReportDestination::Window;
        QTest::newRow("pay period") << PayPeriodRequest(CurrentTaxYear(), PayPeriodReport::Monthly, window, ReportLanguage::English, "J Smith")
                                    << MonthlyRecord(CurrentTaxYear(), {}, ReportLanguage::English) << "Monthly - J Smith";
        // The page is in Afrikaans, but the title keeps the English report name, "Annual".
        QTest::newRow("Afrikaans") << PayPeriodRequest(CurrentTaxYear(), PayPeriodReport::Annual, window, ReportLanguage::Afrikaans, "J Smith")
                                   << AnnualRecord(CurrentTaxYear(), {}, ReportLanguage::Afrikaans) << "Annual - J Smith";
        SalaryPackagePrintValues package;
        package.name = QStringLiteral("<b>J & Smith</b>");
        // A title is plain text and not HTML, so the markup in this name has to come through as
        // typed, neither escaped nor dropped.
        QTest::newRow("salary package") << SalaryPackageRequest(CurrentTaxYear(), package, window)
                                        << SalaryPackageRecord(CurrentTaxYear(), package) << "Tavrin2011 Monthly - <b>J & Smith</b>";
        // A name made of spaces only counts as no name, so the title is the report's name alone,
        // without a dangling " - ".
        QTest::newRow("no name") << BenefitRequest(CurrentTaxYear(), BenefitReport::CompanyHouse, window, "  ") << CompHouseRecord({}, "  ")
                                 << "Company House";
        // A tab or a line end would not fit in a one-line title: "J\tSmith\n" becomes "J Smith",
        // with the inner tab turned into a space and the end trimmed.
        QTest::newRow("name with a tab and a line break") << BenefitRequest(CurrentTaxYear(), BenefitReport::CompanyCar, window, "J\tSmith\n")
                                                          << CompCarRecord({}, "J\tSmith\n") << "Company Motor Vehicle - J Smith";
    }
    // Sends the same request and record along each route to a document and reads the title back
    // every time, so that no route can fall back to the viewer's window title.
    void printoutIsTitledByReportAndEmployee()
    {
        QFETCH(ReportRequest, request);
        QFETCH(ReportRecord, record);
        QFETCH(QString, title);
        TempDataFolder folder;
        // A direct print to a file succeeds with a message that says where it went; the recorder
        // takes that message in.
        MessageRecorder messages;
        QCOMPARE(request.printTitle, title);

        QVERIFY(ReportEngine().run(request, record, nullptr));
        ReportPreview* preview = OpenPreviews().value(0);
        QVERIFY(preview);
        QCOMPARE(preview->documentTitle(), title);
        const QString exported = folder.file(QStringLiteral("exported.pdf"));
        QCOMPARE(preview->exportTo(exported, ReportPreview::ExportFormat::Pdf), QString());
        QCOMPARE(PdfTitle(exported), title);
        preview->close();

        // Only the destination differs from the viewed request, so any difference in title would
        // come from the route taken.
        ReportRequest direct = request;
        direct.destination = ReportDestination::Printer;
        const QString printed = folder.file(QStringLiteral("printed.pdf"));
        // Giving the shared printer an output file lets a direct print run on a machine with no
        // printer, and leaves a PDF whose title can be read.
        SharedPrinter().setOutputFileName(printed);
        QVERIFY(SharedReportEngine().run(direct, record, nullptr));
        // The printer object is shared by the whole program, so the file name would otherwise stay
        // set and the next direct print would go to this path too.
        ForgetPrintFile(SharedPrinter());
        QCOMPARE(PdfTitle(printed), title);

        const QString straight = folder.file(QStringLiteral("straight.pdf"));
        QCOMPARE(ExportPrintout(request, record, straight), QString());
        QCOMPARE(PdfTitle(straight), title);
    }

    // Export suggests the report and employee as the file name, never the template's.
    void exportSuggestsReportAndEmployee_data()
    {
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("name") << "J Smith"
                              << "Monthly - J Smith.pdf";
        QTest::newRow("no name") << ""
                                 << "Monthly.pdf";
        // Each character that cannot stand in a file name becomes one underscore, while spaces
        // stay: "A/B: C*?" turns into "A_B_ C__".
        QTest::newRow("characters no file name holds") << "A/B: C*?"
                                                       << "Monthly - A_B_ C__.pdf";
    }
    void exportSuggestsReportAndEmployee()
    {
        QFETCH(QString, employee);
        TempDataFolder folder;
        const ExportAnswer answer{QString(), QString()};  // cancelled: nothing written
        QVERIFY(ReportEngine().run(PayPeriodRequest(CurrentTaxYear(), PayPeriodReport::Monthly, ReportDestination::Window,
                                                    ReportLanguage::English, employee),
                                   MonthlyRecord(CurrentTaxYear(), {}, ReportLanguage::English), nullptr));
        ReportPreview* preview = OpenPreviews().value(0);
        QVERIFY(preview);
        // trigger() runs the export before it returns, so what the dialog was offered can be
        // examined on the next line.
        preview->findChild<QAction*>(QStringLiteral("actExport"))->trigger();
        // Only the last part of the suggested path is compared, since the folder in front of it
        // depends on the machine. QTEST takes the expected value from the column of that name.
        QTEST(QFileInfo(answer.suggested).fileName(), "suggested");
        QCOMPARE(answer.filters.value(0), PdfType);
    }

    // Export never writes over the program's own files, whatever name reaches them, and never
    // writes in a format other than the name's; the message says why and nothing is written.
    void exportRefusesWithAMessage_data()
    {
        // The folders are known only once the test itself runs, after this table has been filled,
        // so the rows use markers that the test replaces later.
        QTest::addColumn<QString>("typed");   // "@data/", "@program/", "@other/": the data, program or another folder
        QTest::addColumn<QString>("linkTo");  // when given, what the typed name is made a link to
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("said");
        QTest::newRow("the settings") << "@data/Settings.db"
                                      << "" << PdfType << "it is the database Settings.db of the data folder";
        // The typed name looks like an ordinary PDF, but writing to it would go through the link
        // into the database. The link rows therefore expect a message about the file the link
        // leads to.
        QTest::newRow("a link to the settings") << "@other/rates.pdf"
                                                << "@data/Settings.db" << PdfType << "it is the database Settings.db of the data folder";
        QTest::newRow("a link to the report database") << "@other/r.html"
                                                       << "@data/Crysprin.db" << HtmlType << "it is the database Crysprin.db of the data folder";
        QTest::newRow("a template") << "@program/Monthly.rpt"
                                    << "" << PdfType << "Monthly.rpt is one of the program's own files";
        // This file does not exist yet and is not one of the program's own, so the refusal rests
        // on its ending alone; a PDF in the same folder is allowed.
        QTest::newRow("a new file of another type in the program's folder") << "@program/notes.txt"
                                                                            << "" << PdfType << "ends in .txt";
        QTest::newRow("a link to a template") << "@other/m.pdf"
                                              << "@program/Monthly.rpt" << PdfType
                                              << "Monthly.rpt is one of the program's own files in the program's folder";
        QTest::newRow("the help file") << "@program/tavrin2011.html"
                                       << "" << HtmlType << "tavrin2011.html is one of the program's own files";
        QTest::newRow("a dangling link") << "@other/gone.pdf"
                                         << "@other/none/gone.pdf" << PdfType << "which does not exist";
        // In this row and the next the ending is one the viewer can write, but it contradicts the
        // chosen type. The export refuses rather than picking one of the two.
        QTest::newRow("odt name, PDF type") << "@other/x.odt"
                                            << "" << PdfType << "ends in .odt, but the file type chosen is PDF document (*.pdf)";
        QTest::newRow("pdf name, web page type") << "@other/x.pdf"
                                                 << "" << HtmlType << "ends in .pdf, but the file type chosen is Web";
        QTest::newRow("a type the viewer does not write") << "@other/x.txt"
                                                          << "" << PdfType << "ends in .txt";
    }
    void exportRefusesWithAMessage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, linkTo);
        QFETCH(QString, type);
        QFETCH(QString, said);
        TempDataFolder folder;
        QTemporaryDir other;
        // Takes the path by value, so the replacements work on a copy. Text without a marker comes
        // back unchanged, which keeps an empty linkTo empty.
        const auto place = [&](QString path) {
            path.replace(QStringLiteral("@data/"), DataFolder() + u'/');
            path.replace(QStringLiteral("@program/"), ProgramFolder() + u'/');
            return path.replace(QStringLiteral("@other/"), other.path() + u'/');
        };
        const QString path = place(typed);
        // QFile::link() takes the existing file first and the new link second, so the typed name
        // becomes the link. The target need not exist, which the dangling row relies on.
        if (!linkTo.isEmpty())
            QVERIFY(QFile::link(place(linkTo), path));
        // Everything a wrong write could damage, the typed path and the link's target included.
        // The order counts: the settings database is at index 2 and is looked up there again at
        // the end. In rows without a link the second entry is empty and reads as empty both times.
        const QStringList guarded{path, place(linkTo), SettingsDbPath(), ReportDbPath(), Template("Monthly.rpt"), HelpFilePath()};
        QList<QByteArray> before;
        for (const QString& file : guarded)
            before << Bytes(file);
        // QDir::System is needed to have a dangling link listed at all; without it the list would
        // not show one before or after the export.
        const QStringList othersBefore = QDir(other.path()).entryList(QDir::Files | QDir::System);

        // The preview is opened before the recorder is made, so the single message counted below
        // belongs to the export.
        QVERIFY(ReportEngine().run(PayPeriodRequest(CurrentTaxYear(), PayPeriodReport::Monthly, ReportDestination::Window,
                                                    ReportLanguage::English, "J Smith"),
                                   MonthlyRecord(CurrentTaxYear(), {}, ReportLanguage::English), nullptr));
        ReportPreview* preview = OpenPreviews().value(0);
        QVERIFY(preview);
        MessageRecorder messages;
        const ExportAnswer answer{path, type};
        preview->findChild<QAction*>(QStringLiteral("actExport"))->trigger();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(messages.messages.first().title, Messages::ProgramTitle);
        QVERIFY2(messages.lastText().contains(said), qPrintable(messages.lastText()));
        // The contents are compared byte for byte, and a failure names the file that changed.
        for (int i = 0; i < guarded.size(); ++i)
            QVERIFY2(Bytes(guarded.at(i)) == before.at(i), qPrintable(guarded.at(i)));
        // Two missing files would also compare as equal, so this proves that the databases are
        // really there. The length of 16 takes in the zero byte that ends the SQLite header, which
        // a plain C string would leave out.
        QVERIFY(Bytes(SettingsDbPath()).startsWith(QByteArray("SQLite format 3", 16)));
        QVERIFY(Bytes(ReportDbPath()).startsWith(QByteArray("SQLite format 3", 16)));
        QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::System), othersBefore);

        // Asked straight, without the dialog, the viewer refuses the databases all the same.
        QVERIFY(preview->exportTo(SettingsDbPath(), ReportPreview::ExportFormat::Pdf).contains(QStringLiteral("it is the database")));
        QVERIFY(Bytes(SettingsDbPath()) == before.at(2));
    }

    // The name typed decides the format; with no suffix typed, the type chosen adds its own.
    void exportWritesTheFormatOfTheName_data()
    {
        // "start" holds the first bytes expected in the file, so a row checks the real format and
        // not just the name.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("no suffix, PDF") << "statement" << PdfType << "statement.pdf" << QByteArray("%PDF-");
        QTest::newRow("no suffix, OpenDocument") << "statement" << OdfType << "statement.odt" << QByteArray("PK");
        QTest::newRow("no suffix, web page") << "statement" << HtmlType << "statement.html" << QByteArray("<!--");
        QTest::newRow("suffix in capitals") << "S.PDF" << PdfType << "S.PDF" << QByteArray("%PDF-");
        QTest::newRow("html name, web page") << "s.html" << HtmlType << "s.html" << QByteArray("<!--");
        // The text after the dot in "J. Smith" must not be taken for a suffix: the name counts as
        // having none and gets .pdf added.
        QTest::newRow("a dot inside the name") << "Monthly - J. Smith" << PdfType << "Monthly - J. Smith.pdf" << QByteArray("%PDF-");
    }
    // Goes through the export action and the dialog's answer rather than exportTo(), because
    // completing the typed name belongs to that path.
    void exportWritesTheFormatOfTheName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, type);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        TempDataFolder folder;
        QTemporaryDir other;
        QVERIFY(ReportEngine().run(PayPeriodRequest(CurrentTaxYear(), PayPeriodReport::Monthly, ReportDestination::Window,
                                                    ReportLanguage::English, "J Smith"),
                                   MonthlyRecord(CurrentTaxYear(), {}, ReportLanguage::English), nullptr));
        ReportPreview* preview = OpenPreviews().value(0);
        QVERIFY(preview);
        MessageRecorder messages;
        const ExportAnswer answer{QDir(other.path()).filePath(typed), type};
        preview->findChild<QAction*>(QStringLiteral("actExport"))->trigger();
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        // The folder starts empty, so the exact list shows both that the file has the right name
        // and that no second file was left under the name as typed.
        QCOMPARE(QDir(other.path()).entryList(QDir::Files), QStringList{written});
        QVERIFY(Bytes(QDir(other.path()).filePath(written)).startsWith(start));
    }

    // A printout may go into the program's folder beside its files.
    void exportWritesAPrintoutInTheProgramsFolder()
    {
        TempDataFolder folder;
        // The program folder is not temporary, so the process number in the name keeps this file
        // apart from the program's own and from that of another test process running at the same
        // time.
        const QString path = Template(QStringLiteral("export-%1.pdf").arg(QCoreApplication::applicationPid()).toLatin1().constData());
        QVERIFY(ReportEngine().run(PayPeriodRequest(CurrentTaxYear(), PayPeriodReport::Monthly, ReportDestination::Window,
                                                    ReportLanguage::English, "J Smith"),
                                   MonthlyRecord(CurrentTaxYear(), {}, ReportLanguage::English), nullptr));
        ReportPreview* preview = OpenPreviews().value(0);
        QVERIFY(preview);
        QCOMPARE(preview->exportTo(path, ReportPreview::ExportFormat::Pdf), QString());
        QVERIFY(Bytes(path).startsWith("%PDF-"));
        // The removal is checked too, since a leftover PDF would stay among the program's files
        // after the test.
        QVERIFY(QFile::remove(path));
    }

    // A file chosen under Printer Setup takes the direct prints, and the user is told where.
    void directPrintToAFileSaysWhereItWent()
    {
        TempDataFolder folder;
        WriteSalPackage(Statement);
        const QString pdfPath = folder.file(QStringLiteral("printed.pdf"));
        // Has the same effect as choosing a file under Printer Setup, and must come before the
        // run, which decides by it where the print goes.
        SharedPrinter().setOutputFileName(pdfPath);
        MessageRecorder messages;
        QVERIFY(SharedReportEngine().run({Template("Tavrin.rpt"), QString(), ReportDestination::Printer}, Statement, nullptr));
        // A message is expected although the print succeeds, since no window shows the user where
        // the output went. The path in it uses the platform's own separators.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.lastText(), QStringLiteral("The report was printed to the file \"%1\".").arg(QDir::toNativeSeparators(pdfPath)));
        QFile pdf(pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // Without this the shared printer would keep the file name, and later tests that expect
        // "No printer is available" would print into this file instead.
        ForgetPrintFile(SharedPrinter());
    }

    // A print to a file from the viewer is for that printout: the next direct print does not
    // write over the file.
    void printFileIsForgottenAfterThePrintout()
    {
        // Once the file is forgotten, the direct print below would go to an installed printer, so
        // the test needs a machine without one.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("a printer is installed here");
        TempDataFolder folder;
        WriteSalPackage(Statement);
        const QString pdfPath = folder.file(QStringLiteral("viewed.pdf"));
        SharedPrinter().setOutputFileName(pdfPath);  // as the viewer's print dialog leaves it
        ForgetPrintFile(SharedPrinter());
        QVERIFY(SharedPrinter().outputFileName().isEmpty());
        MessageRecorder messages;
        // With the file forgotten and no printer present, the run has to fail. A success here
        // would mean that the old file name was still in use, which the last check confirms from
        // the folder's side.
        QVERIFY(!SharedReportEngine().run({Template("Tavrin.rpt"), QString(), ReportDestination::Printer}, Statement, nullptr));
        QVERIFY(messages.lastText().startsWith(QStringLiteral("No printer is available")));
        QVERIFY(!QFile::exists(pdfPath));
    }
};

// Supplies main() with a QApplication, which the previews need as widgets, and runs the class's
// slots. The moc output is included below it because a class with Q_OBJECT defined in a .cpp file
// needs its generated code in the same translation unit.
QTEST_MAIN(ReportEngineTest)
#include "tst_reportengine.moc"
