#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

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

// The record a template shows: field names as stored, with their values.
using ReportValues = QList<QPair<QString, QVariant>>;

struct ReportFill {
    QString html;
    QString error;  // empty when the template was filled
};

// Fills the template. Every field F of the record gives the tags {{F}} (a text as it is, a
// number as an amount: two decimals, thousands separated by spaces), {{F_whole}} (a number
// with no decimals) and the section {{#has_F}} (a text that is not blank, a number not 0).
// {{PrintDate}} is the date printed. Every value is HTML-escaped.
ReportFill FillReportTemplate(const ReportTemplate& reportTemplate, const ReportValues& values,
                              const QString& printDate, const QString& templatePath);

// 1234567.891 -> "1 234 567.89" (the separators are no-break spaces, so an amount never wraps).
QString FormatReportAmount(double amount, int decimals = 2);
