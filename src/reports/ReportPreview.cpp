/*
 * Shows a filled report page by page and lets the user print it or export it as PDF, OpenDocument
 * or HTML. The HTML is parsed once into document_, which then serves the preview, the printer and
 * the PDF and OpenDocument exports. The preview pages are laid out on the window's own A4 printer,
 * while real printing goes through the shared one. Toolbar actions drive the view, and the view's
 * previewChanged signal refreshes the page label. The toolbar must therefore be built before the
 * first preview is made.
 */
#include "ReportPreview.h"

#include "ReportEngine.h"
#include "SharedPrinter.h"
#include "widgets/Messages.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTextDocumentWriter>
#include <QToolBar>

namespace {

// exportReport compares the filter the dialog hands back with these same strings to pick the
// format, so the dialog's list must be built from them.
const QString PdfFilter = QStringLiteral("PDF document (*.pdf)");
const QString OdfFilter = QStringLiteral("OpenDocument text (*.odt)");
const QString HtmlFilter = QStringLiteral("Web page (*.html)");

bool CanWriteOdf()
{
    // The formats depend on how Qt was built, so OpenDocument is offered only where the writer
    // lists it.
    return QTextDocumentWriter::supportedDocumentFormats().contains("ODF");
}

QString ExportProblem(const QString& path, const QString& what)
{
    return QStringLiteral("The report could not be exported to \"%1\": %2.").arg(path, what);
}

} // namespace

// The HTML is kept next to the parsed document so that a web page export writes the original
// markup. The base name drops the folder and the last suffix: Annual.rpt gives Annual, and the
// export dialog then suggests Annual.pdf.
ReportPreview::ReportPreview(const QString& html, const QString& title, const QString& templatePath, QWidget* parent)
    : QMainWindow(parent, Qt::Window), html_(html), baseName_(QFileInfo(templatePath).completeBaseName()),
      pagePrinter_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("ReportPreview"));
    // The window frees itself when closed, so it must be created with new and its pointer must not
    // be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    document_.setHtml(html_);
    // This printer only gives the preview its page geometry. A4 matches the PDF export, but the
    // printer chosen for real output may have other paper and so break the pages differently.
    pagePrinter_.setPageSize(QPageSize(QPageSize::A4));
    pagePrinter_.setPageOrientation(QPageLayout::Portrait);
    pagePrinter_.setDocName(title);

    view_ = new QPrintPreviewWidget(&pagePrinter_, this);
    view_->setObjectName(QStringLiteral("previewPages"));
    view_->setViewMode(QPrintPreviewWidget::SinglePageView);
    // The view does not know the document; it asks for its pages through this signal, so the
    // connection must exist before updatePreview is called.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { document_.print(printer); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);
    setCentralWidget(view_);
    // updatePreview emits previewChanged, which leads to showPageNumber, and that uses the label
    // created here. Swapping the two calls would use pageNumber_ before it is set.
    createActions();
    view_->updatePreview();
    view_->fitToWidth();

    QSize size(820, 960);
    // The window takes at most nine tenths of the usable screen: with 1920 by 1040 available, the
    // height drops from 960 to 936 and the width stays 820.
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
}

int ReportPreview::pageCount() const
{
    return view_->pageCount();
}

int ReportPreview::currentPage() const
{
    return view_->currentPage();
}

void ReportPreview::createActions()
{
    QToolBar* bar = addToolBar(QStringLiteral("Report"));
    bar->setObjectName(QStringLiteral("previewToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Adds one toolbar button with its shortcut and handler. Buttons appear in the order of the
    // calls, and the standard pixmap stands in where the icon theme lacks the named icon.
    auto add = [this, bar](const char* name, const QString& text, const QString& themeIcon, QStyle::StandardPixmap fallback,
                           const QKeySequence& key, auto slot) {
        auto* action = bar->addAction(QIcon::fromTheme(themeIcon, style()->standardIcon(fallback)), text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        // The ampersand marks the mnemonic and would show in the tooltip, so "Whole pa&ge" becomes
        // "Whole page". The removal works on a copy because the text is const.
        action->setToolTip(QString(text).remove(u'&'));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("actPrint", QStringLiteral("&Print..."), QStringLiteral("document-print"), QStyle::SP_FileDialogDetailedView,
        QKeySequence::Print, [this] { printReport(); });
    add("actExport", QStringLiteral("&Export..."), QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton,
        QKeySequence::SaveAs, [this] { exportReport(); });
    bar->addSeparator();
    add("actZoomIn", QStringLiteral("Zoom &in"), QStringLiteral("zoom-in"), QStyle::SP_ArrowUp, QKeySequence::ZoomIn,
        [this] { view_->zoomIn(); });
    add("actZoomOut", QStringLiteral("Zoom &out"), QStringLiteral("zoom-out"), QStyle::SP_ArrowDown, QKeySequence::ZoomOut,
        [this] { view_->zoomOut(); });
    add("actFitWidth", QStringLiteral("Fit &width"), QStringLiteral("zoom-fit-width"), QStyle::SP_TitleBarMaxButton,
        QKeySequence(), [this] { view_->fitToWidth(); });
    add("actFitPage", QStringLiteral("Whole pa&ge"), QStringLiteral("zoom-fit-best"), QStyle::SP_TitleBarNormalButton,
        QKeySequence(), [this] { view_->fitInView(); });
    bar->addSeparator();
    add("actFirstPage", QStringLiteral("&First"), QStringLiteral("go-first"), QStyle::SP_MediaSkipBackward,
        QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { view_->setCurrentPage(1); });
    // On page 1 this asks for page 0, which the view ignores, so no check is needed here; the same
    // holds for Next on the last page.
    add("actPreviousPage", QStringLiteral("P&revious"), QStringLiteral("go-previous"), QStyle::SP_MediaSeekBackward,
        QKeySequence(Qt::Key_PageUp), [this] { view_->setCurrentPage(view_->currentPage() - 1); });
    // The label is added between the Previous and Next calls because that is where it has to stand
    // on the bar.
    pageNumber_ = new QLabel(bar);
    pageNumber_->setObjectName(QStringLiteral("pageNumber"));
    pageNumber_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(pageNumber_);
    add("actNextPage", QStringLiteral("&Next"), QStringLiteral("go-next"), QStyle::SP_MediaSeekForward,
        QKeySequence(Qt::Key_PageDown), [this] { view_->setCurrentPage(view_->currentPage() + 1); });
    add("actLastPage", QStringLiteral("&Last"), QStringLiteral("go-last"), QStyle::SP_MediaSkipForward,
        QKeySequence(Qt::CTRL | Qt::Key_End), [this] { view_->setCurrentPage(view_->pageCount()); });
    bar->addSeparator();
    add("actClose", QStringLiteral("&Close"), QStringLiteral("window-close"), QStyle::SP_DialogCloseButton,
        QKeySequence(Qt::Key_Escape), [this] { close(); });
}

void ReportPreview::showPageNumber()
{
    pageNumber_->setText(QStringLiteral("Page %1 of %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

void ReportPreview::printReport()
{
    // The dialog edits the shared printer itself, so a printer or setting accepted here also
    // applies to later direct prints.
    QPrintDialog dialog(&SharedPrinter(), this);
    if (dialog.exec() == QDialog::Accepted)
        document_.print(&SharedPrinter());
}

void ReportPreview::exportReport()
{
    QStringList filters{PdfFilter};
    if (CanWriteOdf())
        filters << OdfFilter;
    filters << HtmlFilter;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Goes in as the preselected filter and comes back as the one the user chose.
    QString filter = PdfFilter;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export report"),
                                                QDir(folder).filePath(baseName_ + QStringLiteral(".pdf")),
                                                filters.join(QStringLiteral(";;")), &filter);
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    ExportFormat format = ExportFormat::Pdf;
    QString suffix = QStringLiteral("pdf");
    if (filter == OdfFilter) {
        format = ExportFormat::Odf;
        suffix = QStringLiteral("odt");
    } else if (filter == HtmlFilter) {
        format = ExportFormat::Html;
        suffix = QStringLiteral("html");
    }
    // The suffix is added only when the name has none: "June" with the OpenDocument filter becomes
    // "June.odt". The format follows the filter, not a suffix the user typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    if (const QString error = exportTo(path, format); !error.isEmpty())
        Messages::Show(this, QMessageBox::Critical, Messages::ProgramTitle, error);
}

QString ReportPreview::exportTo(const QString& path, ExportFormat format) const
{
    // Made in memory, then written beside the target and renamed over it: a failed write
    // leaves the old file whole.
    QBuffer exported;
    exported.open(QIODevice::WriteOnly);
    switch (format) {
    case ExportFormat::Pdf: {
        // The braces end the writer's life before the buffer is read for saving.
        QPdfWriter writer(&exported);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(windowTitle());
        writer.setCreator(Messages::ProgramTitle);
        document_.print(&writer);
        break;
    }
    case ExportFormat::Odf: {
        QTextDocumentWriter writer(&exported, "odf");
        if (!writer.write(&document_))
            return ExportProblem(path, QStringLiteral("the OpenDocument text could not be written"));
        break;
    }
    case ExportFormat::Html:
        // Writes the HTML as received, not Qt's own rewriting of the parsed document.
        exported.write(html_.toUtf8());
        break;
    }
    if (const QString problem = SaveFileWhole(path, exported.data()); !problem.isEmpty())
        return ExportProblem(path, problem);
    return {};
}
