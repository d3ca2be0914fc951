// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPreview.h"

#include "PrintQueue.h"
#include "SharedPrinter.h"
#include "reports/OpenDocumentText.h"
#include "reports/ReportRendering.h"
#include "reports/ReportTarget.h"
#include "reports/SafeFileWrite.h"
#include "stores/QuotedFileName.h"
#include "reports/WholeRows.h"
#include "widgets/Messages.h"
#include "widgets/SaveFileDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTextDocumentWriter>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// One file type the export can write. The filter text is also the key by which the dialog's answer
// is matched back to its kind; the suffix is lower case and has no dot, to compare with what
// TypedSuffix returns.
struct ExportKind {
    QString filter;
    QString suffix;
    ReportPreview::ExportFormat format;
};

const QList<ExportKind>& ExportKinds()
{
    static const QList<ExportKind> kinds{{QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf"), ReportPreview::ExportFormat::Pdf},
                                         {QStringLiteral("OpenDocument text (*.odt)"), QStringLiteral("odt"), ReportPreview::ExportFormat::Odf},
                                         {QStringLiteral("Web page (*.html)"), QStringLiteral("html"), ReportPreview::ExportFormat::Html}};
    return kinds;
}

// Asked at run time, because the formats QTextDocumentWriter supports depend on how Qt was built.
bool CanWriteOdf()
{
    return QTextDocumentWriter::supportedDocumentFormats().contains("ODF");
}

QString ExportProblem(const QString& path, const QString& what)
{
    return QStringLiteral("The report could not be exported to %1: %2.").arg(QuotedFileName(path), what);
}

// What follows the last dot when it reads as a file type ("x.odt"); a dot inside a name
// ("Monthly - J. Smith") starts none.
QString TypedSuffix(const QString& path)
{
    // One to eight letters or digits count as a file type: "x.PDF" gives "pdf", and "plan v1.2"
    // gives "2". "Monthly - J. Smith" gives nothing, because its last part holds a space.
    static const QRegularExpression suffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString typed = QFileInfo(path).suffix();
    return suffix.match(typed).hasMatch() ? typed.toLower() : QString();
}

// The file and format an answer of the export dialog asks for: the suffix typed decides the
// format and must agree with the type chosen; with no suffix typed, the chosen type's is added.
struct ExportTarget {
    QString path;
    ReportPreview::ExportFormat format = ReportPreview::ExportFormat::Pdf;
    // When this is not empty, path and format are not to be used.
    QString refusal;  // why nothing is written
};

ExportTarget ExportTargetFor(const SaveFileDialog::Answer& answer)
{
    const auto chosen = std::find_if(ExportKinds().cbegin(), ExportKinds().cend(),
                                     [&](const ExportKind& kind) { return kind.filter == answer.filter; });
    const ExportKind& kind = chosen == ExportKinds().cend() ? ExportKinds().first() : *chosen;
    const QString typed = TypedSuffix(answer.path);
    const QString name = QuotedFileName(answer.path);
    if (typed.isEmpty())
        return {answer.path + u'.' + kind.suffix, kind.format, {}};
    if (typed == kind.suffix)
        return {answer.path, kind.format, {}};
    if (IsPrintoutSuffix(typed))
        return {answer.path, kind.format,
                QStringLiteral("The report was not exported: the name %1 ends in .%2, but the file type chosen is %3. "
                               "Choose the file type that goes with the name, or leave the ending off.")
                    .arg(name, typed, kind.filter)};
    return {answer.path, kind.format,
            QStringLiteral("The report was not exported: a report is exported as .pdf, .odt or .html, and the name \"%1\" "
                           "ends in .%2.")
                .arg(name, typed)};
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
    // Drawn before the body, which starts at y 10 and so covers the bottom of the handle, which
    // reaches down to y 12.
    painter.drawRoundedRect(QRectF(11, 4, 10, 8), 2, 2);  // the handle
    painter.setBrush(leather);
    painter.drawRoundedRect(QRectF(3, 10, 26, 19), 3, 3);
    painter.setPen(QPen(QColor(0xE8, 0xC0, 0x60), 2));
    painter.drawLine(QPointF(3, 17), QPointF(29, 17));  // the strap
    painter.setBrush(QColor(0xE8, 0xC0, 0x60));
    painter.drawRect(QRectF(14, 15, 4, 5));  // the clasp
    return QIcon(pixmap);
}

}  // namespace

ReportPreview::ReportPreview(const QString& html, const QString& title, QWidget* parent)
    : QMainWindow(parent, Qt::Window), html_(html), pagePrinter_(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    document_.setHtml(html_);
    // The printout's own title (its report and employee) names the document; the window's
    // title is an instruction to the user.
    documentTitle_ = document_.metaInformation(QTextDocument::DocumentTitle).simplified();
    if (documentTitle_.isEmpty())
        documentTitle_ = title.section(QStringLiteral(" - "), 0, 0);
    pagePrinter_.setPageSize(QPageSize(QPageSize::A4));
    pagePrinter_.setPageOrientation(QPageLayout::Portrait);
    pagePrinter_.setDocName(documentTitle_);

    view_ = new QPrintPreviewWidget(&pagePrinter_, this);
    view_->setObjectName(QStringLiteral("previewPages"));
    view_->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { PrintWithWholeRows(document_, *printer); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);
    // The preview tells of no page turned by scrolling: its scroll bars do (after the preview
    // itself has followed them).
    if (auto* pages = view_->findChild<QGraphicsView*>()) {
        connect(pages->verticalScrollBar(), &QScrollBar::valueChanged, this, &ReportPreview::showPageNumber);
        connect(pages->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ReportPreview::showPageNumber);
    }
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
    QAction* exportAction = add("actExport", QStringLiteral("&Export..."), SuitcaseIcon(), QKeySequence::SaveAs, [this] { exportReport(); });
    exportAction->setToolTip(QStringLiteral("Export the printout to a file (the suitcase button)"));
    bar->addSeparator();
    // The page buttons show arrows only; their names are in their tool tips.
    auto page = [&](const char* name, const QString& text, QStyle::StandardPixmap arrow, const QKeySequence& key, auto slot) {
        QAction* action = add(name, text, style()->standardIcon(arrow), key, [this, slot] {
            slot();
            showPageNumber();
        });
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

// Runs on every previewChanged, so the label follows paging as well as a new layout, and the page
// buttons need not update it themselves.
void ReportPreview::showPageNumber()
{
    pageNumber_->setText(QStringLiteral("Page %1 of %2").arg(view_->currentPage()).arg(view_->pageCount()));
}

bool ReportPreview::afterDialog(const QPointer<ReportPreview>& self)
{
    if (!self)
        return false;
    --dialogsOpen_;
    if (closeWhenDialogsEnd_ && dialogsOpen_ == 0) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    return !closeWhenDialogsEnd_;
}

void ReportPreview::closeEvent(QCloseEvent* event)
{
    // Deleted under one of its own dialogs, the viewer would take the dialog with it while the
    // dialog still runs: the dialog is closed first, and the viewer once it has returned.
    if (dialogsOpen_ > 0) {
        closeWhenDialogsEnd_ = true;
        event->ignore();
        for (QDialog* dialog : findChildren<QDialog*>())  // a dialog's own box (replace?) too
            if (dialog->isVisible())
                dialog->reject();
        return;
    }
    QMainWindow::closeEvent(event);
}

void ReportPreview::printReport()
{
    const QPointer<ReportPreview> self(this);
    const QPointer<QPrintDialog> dialog = new QPrintDialog(&SharedPrinter(), this);
    ++dialogsOpen_;
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog.data();
    if (afterDialog(self) && accepted) {
        SharedPrinter().setDocName(documentTitle_);  // the print job's name, and a PDF's title
        ++dialogsOpen_;                              // a refusal's message box
        PrintOrSayWhyNot(document_, SharedPrinter(), this);
        if (!afterDialog(self))
            return;
    }
    ForgetPrintFile(SharedPrinter());
}

// Bad characters become underscores first, then leading dots go: "Car: A/B" gives "Car_ A_B.pdf",
// and a title of dots alone ends up empty and gives "Report.pdf".
QString ReportPreview::suggestedFileName() const
{
    static const QRegularExpression notInFileNames(QStringLiteral("[\\x00-\\x1f\\x7f/\\\\:*?\"<>|]"));
    QString name = QString(documentTitle_).replace(notInFileNames, QStringLiteral("_")).simplified();
    // A name that starts with a dot is a hidden file on Unix-like systems.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return (name.isEmpty() ? QStringLiteral("Report") : name) + QStringLiteral(".pdf");
}

void ReportPreview::exportReport()
{
    QStringList filters;
    for (const ExportKind& kind : ExportKinds())
        if (kind.format != ExportFormat::Odf || CanWriteOdf())
            filters << kind.filter;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QPointer<ReportPreview> self(this);
    ++dialogsOpen_;
    const SaveFileDialog::Answer answer = SaveFileDialog::Ask(this, QStringLiteral("Export report"),
                                                              QDir(folder).filePath(suggestedFileName()), filters);
    if (!afterDialog(self) || answer.path.isEmpty())
        return;
    // A file that is there is refused as what it is ("Settings.db": the database), before its
    // suffix is looked at.
    QString problem;
    const QFileInfo typed(answer.path);
    if (typed.exists() || typed.isSymLink())
        if (const QString refusal = ReportTargetRefusal(answer.path); !refusal.isEmpty())
            problem = ExportProblem(answer.path, refusal);
    const ExportTarget target = ExportTargetFor(answer);
    if (problem.isEmpty())
        problem = target.refusal;
    if (problem.isEmpty())
        problem = exportTo(target.path, target.format);
    if (problem.isEmpty())
        return;
    ++dialogsOpen_;
    Messages::Show(this, QMessageBox::Critical, Messages::ProgramTitle, problem);
    afterDialog(self);
}

QString ReportPreview::exportTo(const QString& path, ExportFormat format) const
{
    // Made in memory, then written into the checked folder and put in place of the name there
    // (SaveFileWhole, which applies the rule for printouts): a failed write leaves the old file
    // whole.
    QBuffer exported;
    exported.open(QIODevice::WriteOnly);
    switch (format) {
    case ExportFormat::Pdf: {
        QPdfWriter writer(&exported);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(documentTitle_);
        writer.setCreator(ReportCreator);
        PrintWithWholeRows(document_, writer);
        break;
    }
    case ExportFormat::Odf: {
        QString problem;
        exported.write(OpenDocumentText(document_, problem));  // as tavrin-cli's --report writes it
        if (!problem.isEmpty())
            return ExportProblem(path, problem);
        break;
    }
    case ExportFormat::Html: exported.write(html_.toUtf8()); break;
    }
    if (const QString problem = SaveFileWhole(path, exported.data()); !problem.isEmpty())
        return ExportProblem(path, problem);
    return {};
}
