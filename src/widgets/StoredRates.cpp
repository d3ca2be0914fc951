// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredRates.h"

#include "Messages.h"
#include "stores/ProgramPaths.h"

#include <utility>

// Keeps the text of the last read failure as the one sign of whether the rates are the store's:
// empty means they are. read() sets it and passes the rates on through apply_, reread() and
// ready() try again only while it is set, and saved() clears it without reading. It starts out
// empty, so readOnOpening() has to run before ready() means anything.
StoredRates::StoredRates(QList<SetupField> fields, Apply apply) : fields_(std::move(fields)), apply_(std::move(apply)) {}

void StoredRates::read()
{
    const SettingsReadResult result = SettingsStore(SettingsDbPath()).read(fields_);
    failure_ = result.error;
    // Called on failure too, so the window gets a record either way.
    apply_(result.ok() ? result.record : FreshSetupRecord, failure_);
}

void StoredRates::readOnOpening(QWidget* window)
{
    read();
    if (!failure_.isEmpty())
        Messages::Show(window, QMessageBox::Critical, Messages::ProgramTitle, failure_);
}

bool StoredRates::reread()
{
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
    failure_.clear();
}

QString UnreadRatesMessage(const QString& failure)
{
    return failure + QStringLiteral("\n\nNothing was calculated or printed: the rates are needed. Once the file can be "
                                    "read, or rates are saved under Settings, the calculation works again.");
}

QString DefaultRatesNote(const QString& failure)
{
    return failure + QStringLiteral("\nThe fields show the rates a new settings database starts with; OK saves them.");
}
