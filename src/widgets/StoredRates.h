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
// Setup panel meanwhile shows what could be read: the stored rates where the record was read
// (a field that holds what the panel cannot show has the rate a new store starts with, marked
// as such), else the rates a new store starts with.
class StoredRates {
public:
    // apply puts the rates into the window and its Setup panel, with the store's failure
    // (empty once read) and the fields of the record it could not read.
    using Apply = std::function<void(const SetupRecord& rates, const QString& failure, const QList<SetupFieldFault>& faults)>;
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
// What a field says of the value the store holds for it, and what it takes.
QString StoredFaultText(const SetupFieldFault& fault);
// The Setup panel's note when the record was read but some of its fields were not: each by the
// caption of its field, fieldOf(field) (null for a field the panel does not have).
QString FaultyRatesNote(const QList<SetupFieldFault>& faults, const std::function<QWidget*(SetupField)>& fieldOf);
// Marks the panel's fields the store could not read (their tool tip and accessible description
// say why), clears the others, and gives the note for the failure: empty once read.
QString ShowReadFailure(const QString& failure, const QList<SetupFieldFault>& faults, const std::function<QWidget*(SetupField)>& fieldOf);
