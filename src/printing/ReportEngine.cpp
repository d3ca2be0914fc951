// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportEngine.h"

#include "PrintQueue.h"
#include "ReportPreview.h"
#include "SharedPrinter.h"
#include "reports/ReportRendering.h"
#include "widgets/Messages.h"

#include <QDir>
#include <QPrinter>
#include <QTextDocument>

namespace {

// With no printer installed Qt falls back to writing a PDF, which needs a file name.
bool HasPrinter(const QPrinter& printer)
{
    // A PDF printer without a file name counts as no printer, since there would be nowhere to
    // write.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

bool PrintDirectly(const QString& html, QWidget* parent)
{
    QPrinter& printer = SharedPrinter();
    // Done before the check, so that the check and the print both see the printer as this call
    // leaves it.
    FollowSystemDefault(printer);
    if (!HasPrinter(printer)) {
        Messages::Show(parent, QMessageBox::Information, Messages::ProgramTitle,
                       QStringLiteral("No printer is available, so the report was not printed. Choose a printer with "
                                      "File > Printer Setup, or use View/Export report to see the report and save it "
                                      "as a file."));
        return false;
    }
    QTextDocument document;
    document.setHtml(html);
    // Read after setHtml(), which fills in the title from the HTML; simplified() makes line breaks
    // in it single spaces.
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle).simplified());  // its name in the print queue
    // The reason has already been shown, so a second box is not needed.
    if (!PrintOrSayWhyNot(document, printer, parent))
        return false;
    // The print to a file has put the chosen name back on the printer, so this shows the user's
    // file and not the one written on the way.
    if (printer.outputFormat() == QPrinter::PdfFormat)  // a file chosen under Printer Setup
        Messages::Show(parent, QMessageBox::Information, Messages::ProgramTitle,
                       QStringLiteral("The report was printed to the file \"%1\".").arg(QDir::toNativeSeparators(printer.outputFileName())));
    return true;
}

}  // namespace

// Both destinations start from the same rendered HTML, so a template failure is reported alike and
// stops either before anything is printed or opened.
bool ReportEngine::run(const ReportRequest& request, const ReportRecord& record, QWidget* parent)
{
    const ReportFill fill = RenderPrintout(request, record);
    if (!fill.error.isEmpty()) {
        Messages::Show(parent, QMessageBox::Critical, Messages::ProgramTitle, fill.error);
        return false;
    }
    if (request.destination == ReportDestination::Printer)
        return PrintDirectly(fill.html, parent);
    // Not deleted here: the preview deletes itself when closed. It is given the top-level window
    // as parent, not the widget that asked; with no parent it stands alone.
    auto* preview = new ReportPreview(fill.html, request.title, parent ? parent->window() : nullptr);
    preview->show();
    preview->raise();
    preview->activateWindow();
    // Tells that the preview was opened, not that anything was printed from it.
    return true;
}

ReportEngine& SharedReportEngine()
{
    // Built at the first call and shared by every later one, so there is no start-up order to
    // mind.
    static ReportEngine engine;
    return engine;
}
