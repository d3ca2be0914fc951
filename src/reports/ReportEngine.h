#pragma once

#include "ReportRecord.h"
#include "ReportTemplate.h"
#include "ReportTypes.h"

class QByteArray;
class QWidget;

// Lays out a printout: fills the template with the record the print has just written and
// prints it on the shared printer or shows it in a preview window from which it can be
// printed and exported. The page comes from the print's own record, never from reading the
// report database back, so another print writing the same table in between cannot put its
// employee on this page. The main window's engine is SharedReportEngine(); a window may keep
// an engine of its own.
class ReportEngine {
public:
    // Runs the request at once. A failure (template, database, printer) is shown in a message
    // box over the parent and nothing is printed or shown; returns whether the report ran.
    // A preview window belongs to the parent's top-level window and closes with it.
    bool run(const ReportRequest& request, const ReportRecord& record, QWidget* parent);
};

ReportEngine& SharedReportEngine();

// The template filled with the record.
ReportFill RenderReport(const QString& templatePath, const ReportRecord& record,
                        ReportLanguage language = ReportLanguage::English);

// Fills the template with the record and writes it to a PDF file on A4, with no window (the
// command-line tool). Returns an empty text on success, else the message.
QString ExportReportPdf(const QString& templatePath, const ReportRecord& record, const QString& pdfPath, const QString& title,
                        ReportLanguage language = ReportLanguage::English);

// Writes the filled template as a PDF on A4 to a temporary file beside pdfPath and renames it
// over pdfPath, so that a failed write leaves the old file whole; "-" writes to standard output.
// Returns an empty text on success, else the message.
QString WriteReportPdf(const QString& html, const QString& title, const QString& pdfPath);

// Writes the bytes to a temporary file beside path and renames it over path once every byte is
// on disk; otherwise the old file stays as it was. Returns the problem, or an empty text.
QString SaveFileWhole(const QString& path, const QByteArray& bytes);

// The date a printout shows as printed, dd/mm/yyyy.
QString ReportPrintDate();
