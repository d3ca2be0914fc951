#pragma once

#include "ReportTypes.h"
#include "payperiod/PayPeriodValues.h"

class QWidget;

// The pay-period windows' prints: each writes its record in the language chosen and, once it
// is saved, runs the main window's report engine with the window's template and title.
void AnnualPrint(const AnnualValues& values, ReportLanguage language, ReportDestination destination, QWidget* window);
void MonthlyPrint(const MonthlyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window);
void WeeklyPrint(const WeeklyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window);
void DailyPrint(const DailyValues& values, ReportLanguage language, ReportDestination destination, QWidget* window);

// The requests these prints hand to the engine.
enum class PayPeriodReport { Annual, Monthly, Weekly, Daily };
ReportRequest PayPeriodRequest(PayPeriodReport report, ReportDestination destination,
                               ReportLanguage language = ReportLanguage::English);
