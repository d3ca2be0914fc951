// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// One field of a printout's record: a text, a double, or a 16-bit integer (the 0 of a
// blanked amount). A number prints with `decimals` decimals: a figure the window shows takes
// the decimals its calculator's description gives it.
struct ReportField {
    QString name;
    QVariant value;
    int decimals = 2;
};

// The fields a print writes, in the order it writes them.
using ReportRecord = QList<ReportField>;
