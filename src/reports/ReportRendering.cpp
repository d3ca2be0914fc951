// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportRendering.h"

#include "WholeRows.h"
#include "WorkingPage.h"

#include <QDate>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextDocumentWriter>

ReportFill RenderReport(const TaxYear& year, const QString& templatePath, const ReportRecord& record, ReportLanguage language,
                        const QString& printTitle)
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
    if (!printout.error.isEmpty() || !request.working)
        return printout;
    const ReportFill working = RenderWorkingPage(*request.working, WorkingPageReport(request.printTitle, record, request.language),
                                                 request.employee, request.language, printDate);
    if (!working.error.isEmpty())
        return working;
    return {WithWorkingPage(printout.html, working.html), {}};
}

QString WritePrintout(const QString& html, const QString& title, const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (path == QLatin1String("-") || (suffix != QLatin1String("html") && suffix != QLatin1String("odt")))
        return WriteReportPdf(html, title, path);
    QByteArray bytes = html.toUtf8();
    if (suffix == QLatin1String("odt")) {
        QTextDocument document;
        document.setHtml(html);
        QBuffer odt;
        odt.open(QIODevice::WriteOnly);
        if (!QTextDocumentWriter(&odt, "odf").write(&document))
            return ReportNotWritten(path, QStringLiteral("the OpenDocument text could not be made"));
        bytes = odt.data();
    }
    if (const QString problem = SaveFileWhole(path, bytes); !problem.isEmpty())
        return ReportNotWritten(path, problem);
    return {};
}

QString ExportPrintout(const ReportRequest& request, const ReportRecord& record, const QString& path)
{
    const ReportFill fill = RenderPrintout(request, record);
    if (!fill.error.isEmpty())
        return fill.error;
    return WritePrintout(fill.html, request.printTitle, path);
}

QString WriteReportPdf(const QString& html, const QString& title, const QString& pdfPath)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title);
        writer.setCreator(ReportCreator);
        QTextDocument document;
        document.setHtml(html);
        PrintWithWholeRows(document, writer);
    }
    if (pdfPath == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(pdf.data()) != pdf.size() || !out.flush())
            return QStringLiteral("The report could not be written to standard output: %1.").arg(out.errorString());
        return {};
    }
    if (const QString problem = SaveFileWhole(pdfPath, pdf.data()); !problem.isEmpty())
        return ReportNotWritten(pdfPath, problem);
    return {};
}

QString ReportNotWritten(const QString& pdfPath, const QString& reason)
{
    return QStringLiteral("The report could not be written to \"%1\": %2.").arg(pdfPath, reason);
}

QString SaveFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that each write reaches the file at once: a write cut short (a full disk)
    // sets no error, and only writing the rest brings out the system's reason. QSaveFile::commit
    // alone would rename the cut-off file over the good one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0)
            break;
        written += more;
    }
    if (written != bytes.size() || !file.flush()) {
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
