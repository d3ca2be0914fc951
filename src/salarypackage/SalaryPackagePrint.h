// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageRecord.h"
#include "reports/ReportTypes.h"

class QWidget;

// The salary package windows' print: writes the SalPackage record (with `year`'s figures) and,
// once it is saved, runs the main window's report engine with the window's template and title,
// and the working page after the printout when a working is given. A failure is shown in a
// message box over the window and nothing further happens.
void SalPackPrint(const TaxYear& year, const SalaryPackagePrintValues& values, ReportDestination destination, QWidget* window,
                  const Working* working = nullptr);
