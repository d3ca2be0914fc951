// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "payperiod/PayPeriodValues.h"
#include "reports/ReportTypes.h"

struct TaxYear;
class QWidget;

// The pay-period windows' prints: each writes its record in the language chosen and, once it
// is saved, runs the main window's report engine with the window's template and title, and
// the working page after the printout when a working is given.
void AnnualPrint(const TaxYear& year, const AnnualValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                 const Working* working = nullptr);
void MonthlyPrint(const TaxYear& year, const MonthlyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                  const Working* working = nullptr);
void WeeklyPrint(const TaxYear& year, const WeeklyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                 const Working* working = nullptr);
void DailyPrint(const TaxYear& year, const DailyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window,
                const Working* working = nullptr);
