// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QTextDocument>

class QLabel;
class QPrintPreviewWidget;

// The report viewer: shows a filled template page by page on A4, and prints, zooms, pages
// and exports it (PDF, and OpenDocument text and HTML).
class ReportPreview : public QMainWindow {
    Q_OBJECT
public:
    enum class ExportFormat { Pdf, Odf, Html };

    // title is the window's; the page's own title (its report and employee) names the printout.
    ReportPreview(const QString& html, const QString& title, QWidget* parent = nullptr);

    const QTextDocument& document() const { return document_; }
    QString html() const { return html_; }
    // The printout's title: its report and employee, as the template's title gives them.
    QString documentTitle() const { return documentTitle_; }
    int pageCount() const;
    int currentPage() const;

    // The file name Export offers: the printout's title, with the characters no file name may
    // hold replaced, and ".pdf".
    QString suggestedFileName() const;

    // Writes the report to the file, unless the rule for printouts refuses it; returns an empty
    // text on success, else the message.
    QString exportTo(const QString& path, ExportFormat format) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Counts the viewer's dialog out again; false when the viewer is gone or closes instead.
    bool afterDialog(const QPointer<ReportPreview>& self);
    void createActions();
    void printReport();
    void exportReport();
    void showPageNumber();

    QString html_;
    QString documentTitle_;
    QTextDocument document_;
    QPrinter pagePrinter_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    int dialogsOpen_ = 0;  // the viewer's own dialogs running now
    bool closeWhenDialogsEnd_ = false;
};
