// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/SettingsStore.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The rates a window reads from the settings store when it opens. While the store cannot be
// read the window has no rates to calculate with: Calculate and Print read it again and, while
// it still fails, say so instead of working with rates that stand in for the unread ones. The
// Setup panel meanwhile shows the rates a new store starts with, marked as such.
class StoredRates {
public:
    // apply puts the rates into the window and its Setup panel, with the store's failure
    // (empty once read).
    using Apply = std::function<void(const SetupRecord& rates, const QString& failure)>;
    StoredRates(QList<SetupField> fields, Apply apply);

    // On opening: a failure is shown once over window.
    void readOnOpening(QWidget* window);
    // Reads again while the last read failed; true when the rates are the store's.
    bool reread();
    // Before Calculate and Print: true when the window has its rates; otherwise says why not.
    bool ready(QWidget* window);
    // The Setup panel saved the rates it shows: the window calculates with them.
    void saved();

private:
    void read();

    QList<SetupField> fields_;
    Apply apply_;
    QString failure_;
};

// What Calculate and Print say while the store cannot be read.
QString UnreadRatesMessage(const QString& failure);
// What the Setup panel shows meanwhile, above the rates a new store starts with.
QString DefaultRatesNote(const QString& failure);
