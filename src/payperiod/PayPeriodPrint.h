// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "payperiod/PayPeriodValues.h"
#include "reports/ReportTypes.h"

class QWidget;

// The pay-period windows' prints: each writes its record in the language chosen and, once it
// is saved, runs the main window's report engine with the window's template and title.
void AnnualPrint(const AnnualValues& values, ReportLanguage language, ReportDestination destination, QWidget* window);
void MonthlyPrint(const MonthlyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window);
void WeeklyPrint(const WeeklyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window);
void DailyPrint(const DailyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window);
