// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "payperiod/PayPeriodValues.h"
#include "reports/Printout.h"
#include "reports/ReportRecord.h"
#include "reports/ReportTypes.h"

// The employees' tax checks of the pay-period windows, field by field, with every label in
// the chosen language: one template serves both languages. The employee name is the one the
// window keeps from its print panel.
ReportRecord AnnualRecord(const AnnualValues& values, ReportLanguage language);    // IRP5Ann
ReportRecord MonthlyRecord(const MonthlyValues& values, ReportLanguage language);  // IRP5Mon
ReportRecord WeeklyRecord(const WeeklyValues& values, ReportLanguage language);    // IRP5Week
ReportRecord DailyRecord(const DailyValues& values, ReportLanguage language);      // IRP5Day

// The template and title of each window's printout, as its print hands them to the engine; the
// employee's name goes into the printout's title.
enum class PayPeriodReport { Annual, Monthly, Weekly, Daily };
ReportRequest PayPeriodRequest(PayPeriodReport report, ReportDestination destination, ReportLanguage language,
                               const QString& employee);

// Each window's printout, as its print and tavrin-cli's --report make it: the record, its
// table and the request, titled with the employee name the values keep.
Printout AnnualPrintout(const AnnualValues& values, ReportLanguage language, ReportDestination destination);
Printout MonthlyPrintout(const MonthlyValues& values, ReportLanguage language, ReportDestination destination);
Printout WeeklyPrintout(const WeeklyValues& values, ReportLanguage language, ReportDestination destination);
Printout DailyPrintout(const DailyValues& values, ReportLanguage language, ReportDestination destination);
