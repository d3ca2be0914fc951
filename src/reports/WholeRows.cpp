// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeRows.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <memory>

namespace {

// The units of a document's formats: pixels at 96 an inch, scaled to the device it is laid out on.
constexpr qreal DocumentDpi = 96;

QList<QTextTable*> TablesIn(QTextFrame* frame)
{
    QList<QTextTable*> tables;
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables << table;
        tables << TablesIn(child);
    }
    return tables;
}

// The top and bottom of a row's text, as laid out.
std::pair<qreal, qreal> RowExtent(const QTextDocument& document, QTextTable& table, int row)
{
    qreal top = 0;
    qreal bottom = 0;
    bool first = true;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (!cell.isValid() || cell.row() != row)
            continue;
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            if (!block.isValid())
                continue;
            const QRectF rect = document.documentLayout()->blockBoundingRect(block);
            top = first ? rect.top() : std::min(top, rect.top());
            bottom = first ? rect.bottom() : std::max(bottom, rect.bottom());
            first = false;
        }
    }
    return {top, bottom};
}

// A blank row, unshaded, is put before the row and fills the page to its bottom margin, so that
// the row no longer fits there and goes over to the next page whole. Laid out in the device's
// pixels; formats are in the document's own units.
void MoveToNextPage(QTextDocument& document, QTextTable& table, int row, qreal nextPage, qreal deviceScale)
{
    const qreal top = RowExtent(document, table, row).first;
    const qreal pageEnd = nextPage - document.rootFrame()->frameFormat().bottomMargin() * deviceScale;
    // The blank row's padding must fit on the page too.
    const QTextTableFormat format = table.format();
    const qreal padding = 2 * (format.cellPadding() + format.border()) + format.cellSpacing() + 1;
    const qreal height = std::max<qreal>(1, (pageEnd - top) / deviceScale - padding);
    table.insertRows(row, 1);
    for (int column = 0; column < table.columns(); ++column) {
        QTextTableCell cell = table.cellAt(row, column);
        QTextCharFormat blank = cell.format();
        blank.clearBackground();
        cell.setFormat(blank);
    }
    QTextCursor cursor = table.cellAt(row, 0).firstCursorPosition();
    QTextBlockFormat gap = cursor.blockFormat();
    gap.setTopMargin(0);
    gap.setBottomMargin(0);
    gap.setLineHeight(height, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(gap);
}

// A row whose text runs from one page onto the next starts the next page; so does a section's
// heading whose first row is on the next page.
void KeepRowsWhole(QTextDocument& document, qreal deviceScale)
{
    const qreal pageHeight = document.pageSize().height();
    for (QTextTable* table : TablesIn(document.rootFrame())) {
        for (int row = table->format().headerRowCount(); row < table->rows(); ++row) {
            const auto [top, bottom] = RowExtent(document, *table, row);
            const qreal nextPage = (std::floor(top / pageHeight) + 1) * pageHeight;
            // A heading row (one cell across the table) goes over with the row under it.
            const bool underHeading = row > table->format().headerRowCount() && table->cellAt(row - 1, 0).columnSpan() == table->columns();
            if (underHeading) {
                const qreal headingTop = RowExtent(document, *table, row - 1).first;
                if (std::floor(headingTop / pageHeight) < std::floor(top / pageHeight)) {
                    MoveToNextPage(document, *table, row - 1, (std::floor(headingTop / pageHeight) + 1) * pageHeight, deviceScale);
                    ++row;  // past the blank row
                    continue;
                }
            }
            // A row taller than half a page breaks where it must.
            if (bottom <= nextPage || bottom - top >= pageHeight / 2)
                continue;
            MoveToNextPage(document, *table, underHeading ? row - 1 : row, nextPage, deviceScale);
            ++row;
        }
    }
}

}  // namespace

std::unique_ptr<QTextDocument> PagesWithWholeRows(const QTextDocument& document, QPaintDevice& device, const QSizeF& page, bool wholeRows)
{
    std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(&device);
    // 2 cm margins, in the document's units (96 a inch), as QTextDocument::print gives them.
    const int margin = static_cast<int>((2 / 2.54) * DocumentDpi);
    QTextFrameFormat frame = pages->rootFrame()->frameFormat();
    frame.setLeftMargin(margin);
    frame.setRightMargin(margin);
    frame.setTopMargin(margin);
    frame.setBottomMargin(margin);
    pages->rootFrame()->setFrameFormat(frame);
    pages->setPageSize(page);
    if (wholeRows)
        KeepRowsWhole(*pages, device.logicalDpiY() / DocumentDpi);
    return pages;
}

bool RowsWhole(const QTextDocument& pages)
{
    const qreal pageHeight = pages.pageSize().height();
    for (QTextTable* table : TablesIn(pages.rootFrame()))
        for (int row = table->format().headerRowCount(); row < table->rows(); ++row) {
            const auto [top, bottom] = RowExtent(pages, *table, row);
            if (bottom - top < pageHeight / 2 && std::floor(top / pageHeight) != std::floor((bottom - 0.5) / pageHeight))
                return false;
        }
    return true;
}

void PaintLaidOutPage(QPainter& painter, const QTextDocument& pages, const QSizeF& body, int page)
{
    // Each page's number at its foot, right, as QTextDocument::print puts it.
    const qreal scaleX = painter.device()->logicalDpiX() / DocumentDpi;
    const qreal scaleY = painter.device()->logicalDpiY() / DocumentDpi;
    const qreal margin = pages.rootFrame()->frameFormat().rightMargin();
    const QPointF pageNumberAt(body.width() - margin * scaleX, body.height() - margin * scaleY
                                                                   + QFontMetrics(pages.defaultFont(), painter.device()).ascent()
                                                                   + 5 * painter.device()->logicalDpiY() / 72.0);
    painter.save();
    painter.translate(0, -(page - 1) * body.height());
    const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    painter.setClipRect(view);
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    pages.documentLayout()->draw(&painter, context);
    painter.setClipping(false);
    painter.setFont(QFont(pages.defaultFont()));
    const QString number = QString::number(page);
    painter.drawText(qRound(pageNumberAt.x() - painter.fontMetrics().horizontalAdvance(number)), qRound(pageNumberAt.y() + view.top()), number);
    painter.restore();
}

void PrintWithWholeRows(const QTextDocument& document, QPagedPaintDevice& device)
{
    // The page margins QTextDocument::print gives a device that has none.
    if (device.pageLayout().margins(QPageLayout::Millimeter).isNull())
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    const QRectF body(0, 0, device.width(), device.height());
    const std::unique_ptr<QTextDocument> pages = PagesWithWholeRows(document, *painter.device(), body.size());
    for (int page = 1; page <= pages->pageCount(); ++page) {
        if (page > 1)
            device.newPage();
        PaintLaidOutPage(painter, *pages, body.size(), page);
    }
}
