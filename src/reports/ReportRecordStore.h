// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRecord.h"

#include <QString>

// Overwrites the one record of a table of the report database. Each call opens the file,
// writes every field in one transaction (all of them or none) and closes it again.
class ReportRecordStore {
public:
    explicit ReportRecordStore(QString path);

    // Sets the named fields (names matched without regard to case) in the order given; fields
    // not named keep what an earlier print left. Returns an empty text on success, else a
    // message naming the file and the problem; the stored record is then unchanged.
    QString write(const QString& table, const ReportRecord& record) const;

private:
    QString path_;
};
