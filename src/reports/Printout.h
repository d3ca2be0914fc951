// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRecord.h"
#include "ReportTypes.h"

// A calculator's printout: the record written into the one record of `table`, and the
// template and title the engine renders that same record with.
struct Printout {
    QString table;
    ReportRecord record;
    ReportRequest request;
};
