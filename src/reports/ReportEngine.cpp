/*
 * Loads a template, fills it with a record to get HTML, and sends that HTML to the shared printer,
 * a preview window or a PDF. RenderReport is the common first step of run and ExportReportPdf, and
 * its problems travel as text in ReportFill. The engine shows such a text in a message box, while
 * the export functions return it to their caller. Files are written through SaveFileWhole, which
 * the preview's export uses as well.
 */
#include "ReportEngine.h"

#include "ReportPreview.h"
#include "SharedPrinter.h"
#include "widgets/Messages.h"

#include <QDate>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

// With no printer installed Qt falls back to writing a PDF, which needs a file name.
bool HasPrinter(const QPrinter& printer)
{
    // PDF output counts as a printer only once a file name has been set; otherwise there is
    // nowhere for the pages to go.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

bool PrintDirectly(const QString& html, QWidget* parent)
{
    // This is a reference to the one shared printer, so the document name set below stays on it
    // until the next print replaces it.
    QPrinter& printer = SharedPrinter();
    if (!HasPrinter(printer)) {
        Messages::Show(parent, QMessageBox::Information, Messages::ProgramTitle,
                       QStringLiteral("No printer is available, so the report was not printed. Choose a printer with "
                                      "File > Printer Setup, or use View/Export report to see the report and save it "
                                      "as a file."));
        return false;
    }
    QTextDocument document;
    document.setHtml(html);
    // The name comes from the HTML's own title, because MakeReportRequest leaves the request's
    // title unset for direct printing. simplified() turns line breaks and runs of spaces into
    // single spaces.
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle).simplified());  // its name in the print queue
    document.print(&printer);
    if (printer.outputFormat() == QPrinter::PdfFormat)  // a file chosen under Printer Setup
        Messages::Show(parent, QMessageBox::Information, Messages::ProgramTitle,
                       QStringLiteral("The report was printed to the file \"%1\".")
                           .arg(QDir::toNativeSeparators(printer.outputFileName())));
    return true;
}

} // namespace

bool ReportEngine::run(const ReportRequest& request, const ReportRecord& record, QWidget* parent)
{
    const ReportFill fill = RenderReport(request.templatePath, record, request.language);
    if (!fill.error.isEmpty()) {
        Messages::Show(parent, QMessageBox::Critical, Messages::ProgramTitle, fill.error);
        return false;
    }
    if (request.destination == ReportDestination::Printer)
        return PrintDirectly(fill.html, parent);
    // No pointer is kept, because the preview deletes itself when it is closed. Passing the
    // top-level window as parent ties it to that window even when the caller is a nested widget.
    auto* preview = new ReportPreview(fill.html, request.title, request.templatePath, parent ? parent->window() : nullptr);
    preview->show();
    preview->raise();
    preview->activateWindow();
    return true;
}

ReportEngine& SharedReportEngine()
{
    static ReportEngine engine;
    return engine;
}

ReportFill RenderReport(const QString& templatePath, const ReportRecord& record, ReportLanguage language)
{
    const ReportTemplateLoad load = LoadReportTemplate(templatePath);
    if (!load.error.isEmpty())
        return {{}, load.error};
    // The print date is taken while rendering, so a preview left open past midnight still prints
    // the date on which it was filled.
    return FillReportTemplate(load.reportTemplate, record, ReportPrintDate(), templatePath, language);
}

QString ExportReportPdf(const QString& templatePath, const ReportRecord& record, const QString& pdfPath, const QString& title,
                        ReportLanguage language)
{
    const ReportFill fill = RenderReport(templatePath, record, language);
    if (!fill.error.isEmpty())
        return fill.error;
    return WriteReportPdf(fill.html, title, pdfPath);
}

QString WriteReportPdf(const QString& html, const QString& title, const QString& pdfPath)
{
    // The whole PDF is built in memory before any target is touched. The inner scope destroys the
    // writer and the document before the buffer is read.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title);
        writer.setCreator(Messages::ProgramTitle);
        QTextDocument document;
        document.setHtml(html);
        document.print(&writer);
    }
    if (pdfPath == QLatin1String("-")) {
        QFile out;
        // The flush is part of the test because buffered output may fail only when it is pushed
        // out, after write has already accepted all the bytes.
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(pdf.data()) != pdf.size() || !out.flush())
            return QStringLiteral("The report could not be written to standard output: %1.").arg(out.errorString());
        return {};
    }
    if (const QString problem = SaveFileWhole(pdfPath, pdf.data()); !problem.isEmpty())
        return QStringLiteral("The report could not be written to \"%1\": %2.").arg(pdfPath, problem);
    return {};
}

QString SaveFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write (a full disk) shows only in the flush: QSaveFile::commit alone would rename
    // the cut-off file over the good one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The error text is saved first, since the following calls could change it. After
        // cancelWriting, commit discards the temporary file instead of renaming it.
        const QString problem = file.errorString();
        file.cancelWriting();
        file.commit();
        return problem;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString ReportPrintDate()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
