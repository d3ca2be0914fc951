// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "payperiod/PayPeriodValues.h"
#include "reports/Printout.h"
#include "reports/ReportRecord.h"
#include "reports/ReportTypes.h"

struct TaxYear;

// The employees' tax checks of the pay-period windows, field by field, with every label in
// the chosen language: one template serves both languages. The employee name is the one the
// window keeps from its print panel.
ReportRecord AnnualRecord(const TaxYear& year, const AnnualValues& values, ReportLanguage language);    // IRP5Ann
ReportRecord MonthlyRecord(const TaxYear& year, const MonthlyValues& values, ReportLanguage language);  // IRP5Mon
ReportRecord WeeklyRecord(const TaxYear& year, const WeeklyValues& values, ReportLanguage language);    // IRP5Week
ReportRecord DailyRecord(const TaxYear& year, const DailyValues& values, ReportLanguage language);      // IRP5Day

// The template and title of each window's printout, as its print hands them to the engine; the
// employee's name goes into the printout's title.
enum class PayPeriodReport { Annual, Monthly, Weekly, Daily };
ReportRequest PayPeriodRequest(const TaxYear& year, PayPeriodReport report, ReportDestination destination, ReportLanguage language,
                               const QString& employee);

// Each window's printout, as its print and tavrin-cli's --report make it: the record, its
// table and the request, titled with the employee name the values keep.
Printout AnnualPrintout(const TaxYear& year, const AnnualValues& values, ReportLanguage language, ReportDestination destination);
Printout MonthlyPrintout(const TaxYear& year, const MonthlyValues& values, ReportLanguage language, ReportDestination destination);
Printout WeeklyPrintout(const TaxYear& year, const WeeklyValues& values, ReportLanguage language, ReportDestination destination);
Printout DailyPrintout(const TaxYear& year, const DailyValues& values, ReportLanguage language, ReportDestination destination);
