#include "ReportEngine.h"

#include "ReportPreview.h"
#include "ReportRecordReader.h"
#include "SharedPrinter.h"
#include "taxyear/ProgramPaths.h"
#include "widgets/Messages.h"

#include <QDate>
#include <QPrinter>
#include <QTextDocument>

namespace {

// With no printer installed Qt falls back to writing a PDF, which needs a file name.
bool HasPrinter(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

bool PrintDirectly(const QString& html, QWidget* parent)
{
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
    document.print(&printer);
    return true;
}

} // namespace

bool ReportEngine::run(const ReportRequest& request, QWidget* parent)
{
    const ReportFill fill = RenderReport(request.templatePath, ReportDbPath());
    if (!fill.error.isEmpty()) {
        Messages::Show(parent, QMessageBox::Critical, Messages::ProgramTitle, fill.error);
        return false;
    }
    if (request.destination == ReportDestination::Printer)
        return PrintDirectly(fill.html, parent);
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

ReportFill RenderReport(const QString& templatePath, const QString& dbPath)
{
    const ReportTemplateLoad load = LoadReportTemplate(templatePath);
    if (!load.error.isEmpty())
        return {{}, load.error};
    const ReportRecordRead read = ReadReportRecord(dbPath, load.reportTemplate.table);
    if (!read.error.isEmpty())
        return {{}, read.error};
    return FillReportTemplate(load.reportTemplate, read.values, ReportPrintDate(), templatePath);
}

QString ReportPrintDate()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}
