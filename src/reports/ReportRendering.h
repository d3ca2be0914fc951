// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRecord.h"
#include "ReportTemplate.h"
#include "ReportTypes.h"

class SafeFileWrite;

// The report engine's output: a template filled with a record, as HTML or written as a PDF.
// No window and no message box: a failure comes back as its message.

// The template filled with the record, stating the figures of `year`.
ReportFill RenderReport(const TaxYear& year, const QString& templatePath, const ReportRecord& record,
                        ReportLanguage language = ReportLanguage::English, const QString& printTitle = {});

// The printout of a request: its template filled with the record and, when the request
// carries a working, the working page after it.
ReportFill RenderPrintout(const ReportRequest& request, const ReportRecord& record);

// The request's printout (RenderPrintout) written to path by WritePrintout, with no window (the
// command-line tool). Returns an empty text on success, else the message.
QString ExportPrintout(const ReportRequest& request, const ReportRecord& record, const QString& path);
// The same into a file opened (and its folder checked) beforehand for path, committed when whole.
QString ExportPrintout(const ReportRequest& request, const ReportRecord& record, SafeFileWrite& file, const QString& path);

// Writes a printout to path in the format its name ends in: .html the page as it is, .odt
// OpenDocument text, anything else (and "-", standard output) a PDF on A4 titled title. As
// WriteReportPdf, the old file stays whole when the write fails. Returns an empty text on
// success, else the message.
QString WritePrintout(const QString& html, const QString& title, const QString& path);
QString WritePrintout(const QString& html, const QString& title, SafeFileWrite& file, const QString& path);

// Writes the filled template as a PDF on A4 by the rule for printouts, through a temporary file
// in the checked folder (SaveFileWhole), so that a failed write leaves the old file whole; "-"
// writes to standard output.
// Returns an empty text on success, else the message.
QString WriteReportPdf(const QString& html, const QString& title, const QString& pdfPath);
// The message for a report that could not be written to pdfPath, for the reason given.
QString ReportNotWritten(const QString& pdfPath, const QString& reason);

// The date a printout shows as printed, dd/mm/yyyy.
QString ReportPrintDate();
