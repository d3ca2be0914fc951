// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Workbooks written by the tests themselves, part by part, so that each case holds exactly the
// XML it is about.

using ZipParts = QList<QPair<QString, QByteArray>>;

// Writes the parts into a zip at path; false when it cannot.
bool WriteZip(const QString& path, const ZipParts& parts);

struct XlsxFixture {
    QList<QPair<QByteArray, QByteArray>> sheets;  // name (hidden when it ends in " (hidden)"), sheetData's rows
    QByteArray sharedStrings;                     // the <si> items; no part when empty
    QByteArray numberFormats;                     // <numFmt .../> items
    QByteArray cellFormats;                       // <xf .../> items; no styles part when empty
    bool date1904 = false;
    QByteArray afterSheetData;  // <mergeCells> and the like
};
ZipParts XlsxParts(const XlsxFixture& book);

// An .ods document whose office:spreadsheet holds `tables` (table:table elements) after the
// automatic styles `styles`.
ZipParts OdsParts(const QByteArray& tables, const QByteArray& styles = {});

// An OLE compound file whose root storage holds streams of those names (empty ones).
QByteArray CompoundFile(const QStringList& streams);
