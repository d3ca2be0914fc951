#pragma once

#include "ReportTemplate.h"

#include <QString>

struct ReportRecordRead {
    ReportValues values;
    QString error;  // empty when the record was read
};

// Reads the one record of a table of the report database, as the report engine lays it out.
ReportRecordRead ReadReportRecord(const QString& path, const QString& table);
