// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuotedFileName.h"

#include <QDir>

// Copies the path character by character, putting escapes in place of control characters and
// Unicode line breaks; the hex width of two is a minimum, so U+0007 gives \x07 but U+2028 gives
// \x2028.
QString QuotedFileName(const QString& path)
{
    QString quoted(u'"');
    for (const QChar c : QDir::toNativeSeparators(path)) {
        if (c == u'\n')
            quoted += QLatin1String("\\n");
        else if (c == u'\r')
            quoted += QLatin1String("\\r");
        else if (c == u'\t')
            quoted += QLatin1String("\\t");
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}
