// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalaryPackagePrint.h"

#include "printing/RecordPrint.h"
#include "printing/ReportEngine.h"

// Builds the printout for one calculation and passes it to PrintRecord with the shared report
// engine and optional working.
void SalPackPrint(const TaxYear& year, const SalaryPackagePrintValues& values, ReportDestination destination, QWidget* window, const Working* working)
{
    PrintRecord(SalaryPackagePrintout(year, values, destination), SharedReportEngine(), window, working);
}
