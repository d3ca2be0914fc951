// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportRendering.h"

#include <QDate>
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

ReportFill RenderReport(const QString& templatePath, const ReportRecord& record, ReportLanguage language,
                        const QString& printTitle)
{
    const ReportTemplateLoad load = LoadReportTemplate(templatePath);
    if (!load.error.isEmpty())
        return {{}, load.error};
    return FillReportTemplate(load.reportTemplate, record, ReportPrintDate(), templatePath, language, printTitle);
}

QString ExportReportPdf(const QString& templatePath, const ReportRecord& record, const QString& pdfPath,
                        const QString& printTitle, ReportLanguage language)
{
    const ReportFill fill = RenderReport(templatePath, record, language, printTitle);
    if (!fill.error.isEmpty())
        return fill.error;
    return WriteReportPdf(fill.html, printTitle, pdfPath);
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
        document.print(&writer);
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
