// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportRendering.h"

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
    // The report's name, as the printout's title starts with it.
    const ReportFill working = RenderWorkingPage(*request.working, request.printTitle.section(QStringLiteral(" - "), 0, 0),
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

namespace {

// The device a file made as it is written goes through: it gathers the many small writes of a
// PDF writer into blocks, and writes each block to the file whole. The file is unbuffered, so
// that each write reaches it at once: a write cut short (a full disk) sets no error, and only
// writing the rest brings out the system's reason (QSaveFile::commit alone would rename the
// cut-off file over the good one); the writer of the file, who does not look at what a write
// returns, cannot lose the failure.
class WholeWrites final : public QIODevice {
public:
    explicit WholeWrites(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    // Writes what is gathered; false once any write failed (the file's errorString says why).
    bool flushed() { return waitForBytesWritten(-1) && file_.flush(); }

    bool waitForBytesWritten(int) override
    {
        writeOut(block_.constData(), block_.size());
        block_.clear();
        return !failed_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failed_)
            return -1;
        if (block_.size() + size > BlockSize) {
            writeOut(block_.constData(), block_.size());
            block_.clear();
        }
        if (size >= BlockSize)
            writeOut(data, size);
        else
            block_.append(data, size);
        return failed_ ? -1 : size;
    }

private:
    static constexpr qsizetype BlockSize = 256 * 1024;

    void writeOut(const char* data, qint64 size)
    {
        qint64 written = 0;
        while (!failed_ && written < size) {
            const qint64 more = file_.write(data + written, size - written);
            if (more <= 0)
                failed_ = true;
            else
                written += more;
        }
    }

    QFileDevice& file_;
    QByteArray block_;
    bool failed_ = false;
};

} // namespace

QString SaveFileWhole(const QString& path, const QByteArray& bytes)
{
    return SaveFileWhole(path, [&bytes](QIODevice& file) {
        file.write(bytes);
        return QString();
    });
}

QString SaveFileWhole(const QString& path, const std::function<QString(QIODevice& file)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    WholeWrites whole(file);
    QString problem = write(whole);
    if (problem.isEmpty() && !whole.flushed())
        problem = file.errorString();
    if (!problem.isEmpty()) {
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
