// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleName.h"

#include <QString>
#include <QWidget>

// Reduces a caption to its plain words and sets them as a field's accessible name, after any words
// given to go before them.
QString AccessibleCaption(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;  // "&&" is one "&"; "&x" is x as the access key
        text += caption[i];
    }
    if (const qsizetype colon = text.indexOf(u':'); colon >= 0)
        text.truncate(colon);
    text = text.simplified();
    // Tested after the colon is cut and the spaces are tidied, so "&Income  R:" still ends in " R"
    // here and becomes "Income".
    if (text.endsWith(QLatin1String(" R")))
        text.chop(2);
    return text;
}

void NameField(QWidget* field, const QString& caption, const QString& before)
{
    field->setAccessibleName(before + AccessibleCaption(caption));
}

void NameField(QWidget* field, const QString& caption)
{
    NameField(field, caption, {});
}
