// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRecord.h"
#include "ReportTypes.h"

#include <QString>

// A report template: an HTML page with mustache tags whose first line names the table it
// prints, as  <!-- table: SalPackage -->
struct ReportTemplate {
    QString table;
    QString html;
};

struct ReportTemplateLoad {
    ReportTemplate reportTemplate;
    QString error;  // empty when the template was read
};

ReportTemplateLoad LoadReportTemplate(const QString& path);

// "The report template "path" could not be used: what."
QString ReportTemplateProblem(const QString& path, const QString& what);

struct TaxYear;

struct ReportFill {
    QString html;
    QString error;  // empty when the template was filled
};

// Fills the template. Every field F of the record gives the tags {{F}} (a text as it is, a
// number with the field's decimals, thousands separated by spaces), {{F_whole}} (a number
// with no decimals: a count or reading the record does not describe) and the section
// {{#has_F}} (a text that is not blank, a number not 0). A number with fewer than two
// decimals ends in blanks as wide as the decimals it lacks, so that in a right-aligned column
// it lines up with the amounts. {{PrintDate}} is the date printed; the section {{#Afrikaans}} holds the template's own words
// for an Afrikaans printout ({{^Afrikaans}} the English ones); {{PrintTitle}} is the printout's
// title (its report and employee). {{TaxYear.Name}} is a figure of the tax year as English
// words state it, {{TaxYearAf.Name}} as Afrikaans words do (TaxYearTemplateValues of `year`;
// nothing without one): a template states no figure of the year of its own. Every value is HTML-escaped.
ReportFill FillReportTemplate(const TaxYear* year, const ReportTemplate& reportTemplate, const ReportRecord& record, const QString& printDate,
                              const QString& templatePath, ReportLanguage language = ReportLanguage::English, const QString& printTitle = {});

// 1234567.891 -> "1 234 567.89" (the separators are no-break spaces, so an amount never wraps).
QString FormatReportAmount(double amount, int decimals = 2);
