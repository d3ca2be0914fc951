// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRecord.h"
#include "ReportTemplate.h"
#include "ReportTypes.h"

#include <functional>

class QByteArray;
class QIODevice;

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

// Writes a printout to path in the format its name ends in: .html the page as it is, .odt
// OpenDocument text, anything else (and "-", standard output) a PDF on A4 titled title. As
// WriteReportPdf, the old file stays whole when the write fails. Returns an empty text on
// success, else the message.
QString WritePrintout(const QString& html, const QString& title, const QString& path);

// Writes the filled template as a PDF on A4 to a temporary file beside pdfPath and renames it
// over pdfPath, so that a failed write leaves the old file whole; "-" writes to standard output.
// Returns an empty text on success, else the message.
QString WriteReportPdf(const QString& html, const QString& title, const QString& pdfPath);
// The message for a report that could not be written to pdfPath, for the reason given.
QString ReportNotWritten(const QString& pdfPath, const QString& reason);

// Writes the bytes to a temporary file beside path and renames it over path once every byte is
// on disk; otherwise the old file stays as it was. Returns the problem, or an empty text.
QString SaveFileWhole(const QString& path, const QByteArray& bytes);
// The same for a file made as it is written: `write` writes it to the device it is given (the
// temporary file) and returns its own problem, if any. The file is renamed over path only when
// `write` returned none and every byte it wrote is on disk. The device's waitForBytesWritten()
// puts what was written so far on disk, and is false once a write failed: `write` may then stop
// and return no problem of its own, the file's (the system's reason) is returned.
QString SaveFileWhole(const QString& path, const std::function<QString(QIODevice& file)>& write);

// The date a printout shows as printed, dd/mm/yyyy.
QString ReportPrintDate();
