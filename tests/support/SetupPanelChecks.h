// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/SettingsStore.h"

#include <QList>
#include <QString>

class QWidget;

// A stored rate a window's Setup panel shows: its field's given name, the setting and the value
// the store holds.
struct ShownRate {
    QString field;
    SetupField setting;
    double value;
};

// The Setup panel `panel` of `window`, open over a store whose rate of `badField` is faulty: every
// other rate shows what the store holds, the faulty field shows `shown` and is marked (its
// accessible description names `held` and the `range`), and a note in view names it.
void VerifyFaultyRateMarked(const QWidget& window, const QWidget& panel, const QList<ShownRate>& rates, const QString& badField,
                            const QString& held, const QString& range, double shown);

// After the panel's O&K: the store holds what the fields showed, and the mark is gone.
void VerifyShownRatesSaved(const QWidget& window, const QList<ShownRate>& rates, const QString& badField, double shown);
