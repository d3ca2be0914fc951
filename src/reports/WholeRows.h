// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>

#include <memory>

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// Prints `document` on `device` as QTextDocument::print does (2 cm margins, each page's number
// at its foot), except that no row of a table is split over two pages: a row that does not fit
// on the rest of a page starts the next one. The document itself is left as it is.
void PrintWithWholeRows(const QTextDocument& document, QPagedPaintDevice& device);

// The pages PrintWithWholeRows prints: a copy of `document` laid out on `device` in pages of
// `page` (the device's units) with 2 cm margins, its rows kept whole unless `wholeRows` is false.
std::unique_ptr<QTextDocument> PagesWithWholeRows(const QTextDocument& document, QPaintDevice& device, const QSizeF& page, bool wholeRows = true);
// Paints page `page` (from 1) of `pages` (laid out by PagesWithWholeRows in pages of `body`)
// where the painter stands, with the page's number at its foot on the right.
void PaintLaidOutPage(QPainter& painter, const QTextDocument& pages, const QSizeF& body, int page);

// Whether every row of every table of laid-out `pages` (but one taller than half a page) is on
// one page.
bool RowsWhole(const QTextDocument& pages);
