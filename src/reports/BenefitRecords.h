#pragma once

#include "ReportRecord.h"
#include "benefits/SharedRecords.h"

#include <QString>

// The vehicle and housing records, in English only. They carry the numbers and the texts that
// follow the user's choices; their templates hold the fixed labels. name is the print panel's
// name box.
ReportRecord CompCarRecord(const CompanyCarData& data, const QString& name);      // compcar
ReportRecord CompHouseRecord(const CompanyHouseData& data, const QString& name);  // CompHouse
