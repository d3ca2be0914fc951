// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "payperiod/PayPeriodValues.h"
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
