// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The document as OpenDocument text (.odt), as Qt's ODF writer makes it, except that every row
// of every table is marked to be kept together (fo:keep-together="always" on its row style), so
// that a word processor never splits a row over two pages: the printed pages keep rows whole
// (WholeRows), and the file edited and printed elsewhere does too. The archive is written anew
// with its mimetype entry first and stored, as ODF requires, and its other entries as Qt wrote
// them. Empty, with the reason in `error`, when it cannot be made.
QByteArray OpenDocumentText(const QTextDocument& document, QString& error);

// An OpenDocument text's content.xml with every table row naming a style that keeps it together:
// a row with no style of its own names WholeRow (added to the automatic styles), a row style
// named already gains the property. Everything else is copied token by token. Empty, with the
// reason in `error`, when it is no well-formed XML.
QByteArray RowsKeptTogether(const QByteArray& content, QString& error);
