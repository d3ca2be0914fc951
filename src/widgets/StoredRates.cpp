// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredRates.h"

#include "Messages.h"
#include "stores/ProgramPaths.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace {

// What the panel shows after a failed read: the record's readable rates where it was read.
SetupRecord ShownRates(const SettingsReadResult& result)
{
    // Nothing of the record can be used, so every rate is a starting one. Otherwise only the
    // faulty rates are replaced: with one fault among three rates, two stay as stored.
    if (!result.recordRead())
        return FreshSetupRecord;
    SetupRecord shown = result.record;
    SetupRecord fresh = FreshSetupRecord;
    for (const SetupFieldFault& fault : result.faults)
        SetupValue(shown, fault.field) = SetupValue(fresh, fault.field);
    return shown;
}

}  // namespace

StoredRates::StoredRates(QList<SetupField> fields, Apply apply) : fields_(std::move(fields)), apply_(std::move(apply))
{
}

// apply_ is called after a failed read too, with the rates ShownRates puts in their place;
// failure_ is what tells that these are not all the stored ones.
void StoredRates::read()
{
    const SettingsReadResult result = SettingsStore(SettingsDbPath()).read(fields_);
    failure_ = result.error;
    apply_(ShownRates(result), failure_, result.faults);
}

void StoredRates::readOnOpening(QWidget* window)
{
    read();
    if (!failure_.isEmpty())
        Messages::Show(window, QMessageBox::Critical, Messages::ProgramTitle, failure_);
}

bool StoredRates::reread()
{
    // Goes by the outcome of the last read, so read() must have been called before. After a
    // success the database is not opened again; after a failure a new read also runs apply_ again.
    if (!failure_.isEmpty())
        read();
    return failure_.isEmpty();
}

bool StoredRates::ready(QWidget* window)
{
    if (reread())
        return true;
    Messages::Show(window, QMessageBox::Critical, Messages::ProgramTitle, UnreadRatesMessage(failure_));
    return false;
}

void StoredRates::saved()
{
    // With the failure gone, ready() lets the calculation go on without another read.
    failure_.clear();
}

QString UnreadRatesMessage(const QString& failure)
{
    return failure
           + QStringLiteral("\n\nNothing was calculated or printed: the rates are needed. Once the file can be "
                            "read, or rates are saved under Settings, the calculation works again.");
}

QString DefaultRatesNote(const QString& failure)
{
    return failure + QStringLiteral("\nThe fields show the rates a new settings database starts with; OK saves them.");
}

// Words one fault for its field. With a maximum of 100, a stored 150 is given as 150, a stored abc
// in quotation marks, and an empty text as "nothing".
QString StoredFaultText(const SetupFieldFault& fault)
{
    const QString range = QStringLiteral("0 to %1").arg(SetupFieldMaximum(fault.field));
    SetupRecord fresh = FreshSetupRecord;
    bool number = false;
    fault.stored.toDouble(&number);
    const QString held = fault.stored.isEmpty() ? QStringLiteral("nothing")
                         : number               ? fault.stored
                                                : QStringLiteral("\"%1\"").arg(fault.stored);
    // The three texts go in with one arg() call, so a "%2" within the stored text is not taken for
    // a placeholder.
    return QStringLiteral("the settings database holds %1 here, where %2 is taken; shown: %3, the rate a new settings "
                          "database starts with")
        .arg(held, range, QString::number(SetupValue(fresh, fault.field)));
}

QString FaultyRatesNote(const QList<SetupFieldFault>& faults, const std::function<QWidget*(SetupField)>& fieldOf)
{
    QStringList lines;
    for (const SetupFieldFault& fault : faults)
        if (const QWidget* field = fieldOf(fault.field))
            lines << field->accessibleName() + QStringLiteral(": ") + StoredFaultText(fault) + u'.';
    // No faulty rate has a field here, so there is no note, even though the read failed.
    if (lines.isEmpty())
        return {};
    lines << QStringLiteral("The other fields show the stored rates. OK saves what the fields show.");
    return lines.join(u'\n');
}

QString ShowReadFailure(const QString& failure, const QList<SetupFieldFault>& faults, const std::function<QWidget*(SetupField)>& fieldOf)
{
    // Goes through all settings, not just the faults, so that a field marked after an earlier read
    // is cleared once its rate is good.
    for (SetupField setting : AllSetupFields()) {
        QWidget* field = fieldOf(setting);
        if (!field)
            continue;
        QString fault;
        for (const SetupFieldFault& faulty : faults)
            if (faulty.field == setting)
                fault = StoredFaultText(faulty);
        field->setToolTip(fault);
        field->setAccessibleDescription(fault);
        if (fault.isEmpty()) {
            // An empty palette sets no colours of its own, so the field inherits them again.
            field->setPalette(QPalette());  // the panel's again
        } else {
            QPalette marked = field->palette();
            marked.setColor(QPalette::Base, QColor(255, 205, 205));
            field->setPalette(marked);
        }
    }
    if (failure.isEmpty())
        return {};
    // A failure without faults means no single field is to blame, and the note speaks of them all;
    // otherwise each faulty field gets a line.
    return faults.isEmpty() ? DefaultRatesNote(failure) : FaultyRatesNote(faults, fieldOf);
}
