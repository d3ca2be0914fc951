#pragma once

#include "ReportRecord.h"
#include "ReportTypes.h"

class QWidget;
class ReportEngine;

// The request for a template in the program's folder; the title goes with it only when the
// printout is viewed.
ReportRequest MakeReportRequest(const QString& templateFile, const QString& title, ReportDestination destination);

// A print routine's two steps: writes the record into the one record of its table and, only
// once it is saved, runs the engine on that same record. A failure is shown in a message box over the window and
// nothing further happens.
void PrintRecord(const QString& table, const ReportRecord& record, const ReportRequest& request, ReportEngine& engine,
                 QWidget* window);
