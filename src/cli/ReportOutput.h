#pragma once

#include "Calculators.h"
#include "reports/ReportTypes.h"

#include <QString>

// Why the PDF cannot go to pdfPath (ReportTargetRefusal), checked before any record is stored.
// Empty when it can ("-" is standard output).
QString ReportTargetProblem(const QString& pdfPath);

// --report: writes the calculator's record into the report database of the data folder, as
// its window's print does, and renders the record's template to a PDF file ("-": standard
// output). Returns an empty text on success, else the message.
QString WriteReport(const CalculatorOutcome& outcome, const QString& name, ReportLanguage language, const QString& pdfPath);
