// SPDX-License-Identifier: GPL-3.0-or-later
// A printed working never splits a row over two pages: a row that does not fit on the rest of a
// page starts the next one, with the section heading above it, in both languages.
#include "payperiod/AnnualTax.h"
#include "reports/WholeRows.h"
#include "reports/WorkingPage.h"
#include "support/TestSupport.h"
#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

namespace {

// The annual working of a part year with a bonus and a travel allowance (its SITE row is long),
// `times` over, so that its rows meet the ends of several pages.
Working LongWorking(int times)
{
    AnnualValues values;
    values.StartDate = *ParseDaySerial("29/08/2010");
    values.EndDate = CurrentTaxYear().YearEnd;
    values.In.Age = 40;
    values.In.Salary = 250000;
    values.In.Bonus = 2000;
    values.In.TravelAllowance = 3000;
    values.In.Commissions = 500;
    values.In.Medical = 1000;
    values.In.Pension = 300;
    Working once;
    CalcAnnualTax(CurrentTaxYear(), values, &once);
    Working working;
    for (int i = 0; i < times; ++i)
        for (const WorkingStep& step : once.steps())
            working.addNamed(step.section, step.what, step.rule, step.amount);
    return working;
}

QTextTable* StepsTable(const QTextDocument& document)
{
    QTextTable* last = nullptr;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            last = table;
    return last;
}

int PageOf(const QTextDocument& pages, const QTextTableCell& cell)
{
    QTextFrame::iterator it = cell.begin();
    while (!it.atEnd() && it.currentBlock().text().isEmpty())
        ++it;  // past the gap a row moved down is given
    const QRectF rect = pages.documentLayout()->blockBoundingRect(it.currentBlock());
    return static_cast<int>(rect.top() / pages.pageSize().height());
}

}  // namespace

class WholeRowsTest : public QObject {
    Q_OBJECT
private slots:
    void rowsStayWhole_data()
    {
        QTest::addColumn<bool>("afrikaans");
        QTest::newRow("English") << false;
        QTest::newRow("Afrikaans") << true;
    }

    void rowsStayWhole()
    {
        QFETCH(bool, afrikaans);
        const TempDataFolder folder;  // the program's folder, with the working page's template
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const QSizeF page(writer.width(), writer.height());
        int torn = 0;
        for (int times = 1; times <= 6; ++times) {
            const ReportFill fill = RenderWorkingPage(LongWorking(times), QStringLiteral("Annual"), QStringLiteral("J Smith"),
                                                      afrikaans ? ReportLanguage::Afrikaans : ReportLanguage::English,
                                                      QStringLiteral("02/01/2011"));
            QVERIFY2(fill.error.isEmpty(), qPrintable(fill.error));
            QTextDocument document;
            document.setHtml(QStringLiteral("<html><body>") + fill.html + QStringLiteral("</body></html>"));
            if (!RowsWhole(*PagesWithWholeRows(document, writer, page, false)))
                ++torn;
            const std::unique_ptr<QTextDocument> pages = PagesWithWholeRows(document, writer, page);
            QVERIFY2(RowsWhole(*pages), qPrintable(QStringLiteral("%1 times").arg(times)));
            // A section's heading is on the page of its first step.
            QTextTable* table = StepsTable(*pages);
            QVERIFY(table);
            for (int row = table->format().headerRowCount(); row + 1 < table->rows(); ++row)
                if (table->cellAt(row, 0).columnSpan() == table->columns())
                    QCOMPARE(PageOf(*pages, table->cellAt(row, 0)), PageOf(*pages, table->cellAt(row + 1, 0)));
        }
        // The cases are real: laid out as it comes, some row of them is split over two pages.
        QVERIFY(torn > 0);
    }
};

QTEST_MAIN(WholeRowsTest)
#include "tst_wholerows.moc"
