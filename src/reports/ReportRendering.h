// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRecord.h"
#include "ReportTemplate.h"
#include "ReportTypes.h"

class QByteArray;

// The report engine's output: a template filled with a record, as HTML or written as a PDF.
// No window and no message box: a failure comes back as its message.

// The template filled with the record.
ReportFill RenderReport(const QString& templatePath, const ReportRecord& record,
                        ReportLanguage language = ReportLanguage::English, const QString& printTitle = {});

// Fills the template with the record and writes it to a PDF file on A4 titled printTitle, with no
// window (the command-line tool). Returns an empty text on success, else the message.
QString ExportReportPdf(const QString& templatePath, const ReportRecord& record, const QString& pdfPath,
                        const QString& printTitle, ReportLanguage language = ReportLanguage::English);

// Writes the filled template as a PDF on A4 to a temporary file beside pdfPath and renames it
// over pdfPath, so that a failed write leaves the old file whole; "-" writes to standard output.
// Returns an empty text on success, else the message.
QString WriteReportPdf(const QString& html, const QString& title, const QString& pdfPath);
// The message for a report that could not be written to pdfPath, for the reason given.
QString ReportNotWritten(const QString& pdfPath, const QString& reason);

// Writes the bytes to a temporary file beside path and renames it over path once every byte is
// on disk; otherwise the old file stays as it was. Returns the problem, or an empty text.
QString SaveFileWhole(const QString& path, const QByteArray& bytes);

// The date a printout shows as printed, dd/mm/yyyy.
QString ReportPrintDate();
