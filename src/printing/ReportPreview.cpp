#include "ReportPreview.h"

#include "SharedPrinter.h"
#include "reports/ReportRendering.h"
#include "widgets/Messages.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTextDocumentWriter>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString PdfFilter = QStringLiteral("PDF document (*.pdf)");
const QString OdfFilter = QStringLiteral("OpenDocument text (*.odt)");
const QString HtmlFilter = QStringLiteral("Web page (*.html)");

bool CanWriteOdf()
{
    return QTextDocumentWriter::supportedDocumentFormats().contains("ODF");
}

QString ExportProblem(const QString& path, const QString& what)
{
    return QStringLiteral("The report could not be exported to \"%1\": %2.").arg(path, what);
}

// A suitcase: the export button that the viewer's title names.
QIcon SuitcaseIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor leather(0x8B, 0x5A, 0x2B);
    painter.setPen(QPen(leather.darker(150), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(11, 4, 10, 8), 2, 2);  // the handle
    painter.setBrush(leather);
    painter.drawRoundedRect(QRectF(3, 10, 26, 19), 3, 3);
    painter.setPen(QPen(QColor(0xE8, 0xC0, 0x60), 2));
    painter.drawLine(QPointF(3, 17), QPointF(29, 17));  // the strap
    painter.setBrush(QColor(0xE8, 0xC0, 0x60));
    painter.drawRect(QRectF(14, 15, 4, 5));  // the clasp
    return QIcon(pixmap);
}

} // namespace

ReportPreview::ReportPreview(const QString& html, const QString& title, const QString& templatePath, QWidget* parent)
    : QMainWindow(parent, Qt::Window), html_(html), baseName_(QFileInfo(templatePath).completeBaseName()),
      pagePrinter_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    document_.setHtml(html_);
    // The printout's own title (its report and employee) names the document; the window's
    // title is an instruction to the user.
    documentTitle_ = document_.metaInformation(QTextDocument::DocumentTitle).simplified();
    if (documentTitle_.isEmpty())
        documentTitle_ = title;
    pagePrinter_.setPageSize(QPageSize(QPageSize::A4));
    pagePrinter_.setPageOrientation(QPageLayout::Portrait);
    pagePrinter_.setDocName(documentTitle_);

    view_ = new QPrintPreviewWidget(&pagePrinter_, this);
    view_->setObjectName(QStringLiteral("previewPages"));
    view_->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { document_.print(printer); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);
    setCentralWidget(view_);
    createActions();
    view_->updatePreview();
    view_->fitToWidth();

    // Wide enough for every button of the toolbar, none behind its overflow arrow.
    showPageNumber();
    QSize size(qMax(820, sizeHint().width()), 960);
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
    // An icon only where it shows what the button does: the desktop's own icon, or none.
    auto add = [this, &bar](const char* name, const QString& text, const QIcon& icon, const QKeySequence& key, auto slot) {
        auto* action = bar->addAction(icon, text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setToolTip(QString(text).remove(u'&'));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const auto themed = [](const char* name) { return QIcon::fromTheme(QLatin1String(name)); };
    add("actPrint", QStringLiteral("&Print..."), themed("document-print"), QKeySequence::Print, [this] { printReport(); });
    // The viewer's title sends the user to "the suitcase button".
    QAction* exportAction = add("actExport", QStringLiteral("&Export..."), SuitcaseIcon(), QKeySequence::SaveAs,
                                [this] { exportReport(); });
    exportAction->setToolTip(QStringLiteral("Export the printout to a file (the suitcase button)"));
    bar->addSeparator();
    // The page buttons show arrows only; their names are in their tool tips.
    auto page = [&](const char* name, const QString& text, QStyle::StandardPixmap arrow, const QKeySequence& key, auto slot) {
        QAction* action = add(name, text, style()->standardIcon(arrow), key, slot);
        action->setToolTip(QString(text).remove(u'&') + QStringLiteral(" page"));
        qobject_cast<QToolButton*>(bar->widgetForAction(action))->setToolButtonStyle(Qt::ToolButtonIconOnly);
    };
    page("actFirstPage", QStringLiteral("&First"), QStyle::SP_MediaSkipBackward, QKeySequence(Qt::CTRL | Qt::Key_Home),
         [this] { view_->setCurrentPage(1); });
    page("actPreviousPage", QStringLiteral("P&revious"), QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_PageUp),
         [this] { view_->setCurrentPage(view_->currentPage() - 1); });
    pageNumber_ = new QLabel(bar);
    pageNumber_->setObjectName(QStringLiteral("pageNumber"));
    pageNumber_->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(pageNumber_);
    page("actNextPage", QStringLiteral("&Next"), QStyle::SP_MediaSeekForward, QKeySequence(Qt::Key_PageDown),
         [this] { view_->setCurrentPage(view_->currentPage() + 1); });
    page("actLastPage", QStringLiteral("&Last"), QStyle::SP_MediaSkipForward, QKeySequence(Qt::CTRL | Qt::Key_End),
         [this] { view_->setCurrentPage(view_->pageCount()); });
    bar->addSeparator();
    add("actClose", QStringLiteral("&Close"), style()->standardIcon(QStyle::SP_DialogCloseButton), QKeySequence(Qt::Key_Escape),
        [this] { close(); });

    // The zoom buttons on a row of their own, so that a narrow viewer hides none of them.
    addToolBarBreak();
    bar = addToolBar(QStringLiteral("Zoom"));
    bar->setObjectName(QStringLiteral("zoomToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add("actZoomIn", QStringLiteral("Zoom &in"), themed("zoom-in"), QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
    add("actZoomOut", QStringLiteral("Zoom &out"), themed("zoom-out"), QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
    add("actFitWidth", QStringLiteral("Fit &width"), themed("zoom-fit-width"), QKeySequence(), [this] { view_->fitToWidth(); });
    add("actFitPage", QStringLiteral("Whole pa&ge"), themed("zoom-fit-best"), QKeySequence(), [this] { view_->fitInView(); });
}

void ReportPreview::showPageNumber()
{
    pageNumber_->setText(QStringLiteral("Page %1 of %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

void ReportPreview::printReport()
{
    QPrintDialog dialog(&SharedPrinter(), this);
    if (dialog.exec() == QDialog::Accepted)
        document_.print(&SharedPrinter());
    ForgetPrintFile(SharedPrinter());
}

void ReportPreview::exportReport()
{
    QStringList filters{PdfFilter};
    if (CanWriteOdf())
        filters << OdfFilter;
    filters << HtmlFilter;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString filter = PdfFilter;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export report"),
                                                QDir(folder).filePath(baseName_ + QStringLiteral(".pdf")),
                                                filters.join(QStringLiteral(";;")), &filter);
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
        QPdfWriter writer(&exported);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(documentTitle_);
        writer.setCreator(ReportCreator);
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
        exported.write(html_.toUtf8());
        break;
    }
    if (const QString problem = SaveFileWhole(path, exported.data()); !problem.isEmpty())
        return ExportProblem(path, problem);
    return {};
}
