// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/ReportRecord.h"
#include "reports/ReportTypes.h"

class QWidget;

// Lays out a printout: fills the template with the record the print has just written and
// prints it on the shared printer or shows it in a preview window from which it can be
// printed and exported. The page comes from the print's own record, never from reading the
// report database back, so another print writing the same table in between cannot put its
// employee on this page. The main window's engine is SharedReportEngine(); a window may keep
// an engine of its own.
class ReportEngine {
public:
    // Runs the request at once. A failure (template, database, printer) is shown in a message
    // box over the parent and nothing is printed or shown; returns whether the report ran.
    // A preview window belongs to the parent's top-level window and closes with it.
    bool run(const ReportRequest& request, const ReportRecord& record, QWidget* parent);
};

ReportEngine& SharedReportEngine();
