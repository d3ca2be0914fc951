// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportRendering.h"

#include "OpenDocumentText.h"
#include "ReportTarget.h"
#include "SafeFileWrite.h"
#include "WholeRows.h"
#include "WorkingPage.h"
#include "stores/QuotedFileName.h"

#include <QDate>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QFileInfo>
#include <QTextDocument>

// Fills a template with a record and turns the resulting HTML into an HTML, OpenDocument or PDF
// file. RenderPrintout makes the pages, ExportPrintout hands them to WritePrintout, and that picks
// the format by the path's suffix and writes through a SafeFileWrite. WriteReportPdf makes PDF
// only, and also serves standard output. Errors travel as text: an empty one means success, and
// each step tests it before the next runs.
ReportFill RenderReport(const TaxYear& year, const QString& templatePath, const ReportRecord& record, ReportLanguage language, const QString& printTitle)
{
    const ReportTemplateLoad load = LoadReportTemplate(templatePath);
    if (!load.error.isEmpty())
        return {{}, load.error};
    return FillReportTemplate(&year, load.reportTemplate, record, ReportPrintDate(), templatePath, language, printTitle);
}

ReportFill RenderPrintout(const ReportRequest& request, const ReportRecord& record)
{
    const QString printDate = ReportPrintDate();  // the same on every page
    const ReportTemplateLoad load = LoadReportTemplate(request.templatePath);
    if (!load.error.isEmpty())
        return {{}, load.error};
    const ReportFill printout = FillReportTemplate(request.year, load.reportTemplate, record, printDate, request.templatePath,
                                                   request.language, request.printTitle);
    // Covers two cases: a failed fill goes back with its error, and a request with no working gets
    // the printout alone.
    if (!printout.error.isEmpty() || !request.working)
        return printout;
    const ReportFill working = RenderWorkingPage(*request.working, WorkingPageReport(request.printTitle, record, request.language),
                                                 request.employee, request.language, printDate);
    // A working page that fails fails the whole printout, so it is not delivered without its
    // working.
    if (!working.error.isEmpty())
        return working;
    return {WithWorkingPage(printout.html, working.html), {}};
}

namespace {

QByteArray PdfBytes(const QString& html, const QString& title)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the buffer's bytes are taken.
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title);
        writer.setCreator(ReportCreator);
        QTextDocument document;
        document.setHtml(html);
        PrintWithWholeRows(document, writer);
    }
    return pdf.data();
}

// The printout as the file its name asks for; empty, with the reason in `error`, when it
// cannot be made.
QByteArray PrintoutBytes(const QString& html, const QString& title, const QString& path, QString& error)
{
    // Only what follows the last dot counts, in any case: "pay.June.ODT" gives "odt".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html"))
        return html.toUtf8();
    // Every other suffix, or none, gets a PDF.
    if (suffix != QLatin1String("odt"))
        return PdfBytes(html, title);
    QTextDocument document;
    document.setHtml(html);
    return OpenDocumentText(document, error);
}

}  // namespace

QString WritePrintout(const QString& html, const QString& title, const QString& path)
{
    // Tested before a SafeFileWrite is made, since "-" is no file name here; standard output gets
    // a PDF.
    if (path == QLatin1String("-"))
        return WriteReportPdf(html, title, path);
    SafeFileWrite file(path, PrintoutSuffixes());
    return WritePrintout(html, title, file, path);
}

QString WritePrintout(const QString& html, const QString& title, SafeFileWrite& file, const QString& path)
{
    // Starts from the file's own error, so no bytes are made for a target that has already failed.
    // Here path only gives the suffix and the name in the message.
    QString problem = file.error();
    if (problem.isEmpty()) {
        const QByteArray bytes = PrintoutBytes(html, title, path, problem);
        // Commits only after a successful write. The second branch is reached with no problem only
        // when write() returned false, so the reason is then the file's.
        if (problem.isEmpty() && file.write(bytes))
            problem = file.commit();
        else if (problem.isEmpty())
            problem = file.error();
    }
    return problem.isEmpty() ? QString() : ReportNotWritten(path, problem);
}

QString ExportPrintout(const ReportRequest& request, const ReportRecord& record, const QString& path)
{
    const ReportFill fill = RenderPrintout(request, record);
    // A rendering error is returned as it stands, without the "could not be written" wording, and
    // no file has been opened yet.
    if (!fill.error.isEmpty())
        return fill.error;
    return WritePrintout(fill.html, request.printTitle, path);
}

QString ExportPrintout(const ReportRequest& request, const ReportRecord& record, SafeFileWrite& file, const QString& path)
{
    const ReportFill fill = RenderPrintout(request, record);
    // The caller's file is neither written nor committed when rendering fails.
    if (!fill.error.isEmpty())
        return fill.error;
    return WritePrintout(fill.html, request.printTitle, file, path);
}

QString WriteReportPdf(const QString& html, const QString& title, const QString& pdfPath)
{
    const QByteArray pdf = PdfBytes(html, title);
    if (pdfPath == QLatin1String("-")) {
        QFile out;
        // A short write counts as a failure, and the flush matters because buffered output may
        // fail only when it is pushed out.
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(pdf) != pdf.size() || !out.flush())
            return QStringLiteral("The report could not be written to standard output: %1.").arg(out.errorString());
        return {};
    }
    if (const QString problem = SaveFileWhole(pdfPath, pdf); !problem.isEmpty())
        return ReportNotWritten(pdfPath, problem);
    return {};
}

QString ReportNotWritten(const QString& pdfPath, const QString& reason)
{
    // Both arguments go in with one arg() call, so a "%2" within the file name is not taken for
    // the reason's place.
    return QStringLiteral("The report could not be written to %1: %2.").arg(QuotedFileName(pdfPath), reason);
}

QString ReportPrintDate()
{
    // Capital MM is the month in Qt's formats, and both parts are padded: the fifth of March
    // begins 05/03.
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
