// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintQueue.h"

#include "reports/ReportTarget.h"
#include "reports/SafeFileWrite.h"
#include "stores/QuotedFileName.h"
#include "reports/WholeRows.h"
#include "widgets/Messages.h"

#include <QFile>

#include <QPrinter>
#include <QTextDocument>

#ifdef TAVRIN_HAVE_CUPS
#include <cups/cups.h>
#else
#include <QPrinterInfo>
#endif

#ifdef TAVRIN_HAVE_CUPS

namespace {

// Leaves out the brackets when the service gave no reason, or only spaces.
QString WithReason(const QString& what, const QString& reason)
{
    return reason.trimmed().isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, reason.trimmed());
}

// The service's words for a queue's state: its message, else its reasons other than "none".
QString StateReason(const QString& message, const QString& reasons)
{
    if (!message.trimmed().isEmpty())
        return message;
    return reasons == QLatin1String("none") ? QString() : reasons;
}

// CUPS keeps only its latest error, so this has to be read before another call to the service
// replaces it.
QString LastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

bool CupsFailed()
{
    // The successful IPP statuses are the low values up to this one, so a job taken with a remark,
    // such as an ignored attribute, does not count as refused.
    return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace

QString PrintQueueRefusal(const QPrinter& printer)
{
    // "queue/instance": the service knows the queue; the instance is only a set of options.
    const QByteArray name = printer.printerName().section(u'/', 0, 0).toLocal8Bit();
    // "Office/draft" gives the queue "Office" and the instance "draft"; plain "Office" gives an
    // empty instance, which is passed as null.
    const QByteArray instance = printer.printerName().section(u'/', 1).toLocal8Bit();
    // The destination belongs to this function and is freed at the end. On null there is nothing
    // to free, and the last error tells an unknown queue from a service that did not answer.
    cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!destination) {
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            return WithReason(QStringLiteral("the print service does not know it"), LastCupsError());
        return WithReason(QStringLiteral("the print service cannot be reached"), LastCupsError());
    }
    // An option the queue does not report comes back as an empty string, which matches neither
    // test below and so refuses nothing.
    const auto option = [destination](const char* key) {
        return QString::fromUtf8(cupsGetOption(key, destination->num_options, destination->options));
    };
    // Tested in this order, a queue that both rejects jobs and is stopped is described as not
    // accepting jobs.
    QString refusal;
    if (option("printer-is-accepting-jobs") == QLatin1String("false"))
        refusal = WithReason(QStringLiteral("it does not accept jobs"),
                             StateReason(option("printer-state-message"), option("printer-state-reasons")));
    else if (option("printer-state") == QLatin1String("5"))  // IPP_PSTATE_STOPPED
        refusal = WithReason(QStringLiteral("it is stopped"), StateReason(option("printer-state-message"), option("printer-state-reasons")));
    // The refusal holds its own copy of the texts, so the destination can go before it is
    // returned.
    cupsFreeDests(1, destination);
    return refusal;
}

QString PrintJobRefusal(const QPrinter& printer)
{
    // The engine's last call to the service, on this thread, was the job it sent.
    if (printer.printerState() == QPrinter::Error)
        return QStringLiteral("it reported an error");
    // Valid only straight after the print and on the same thread: another CUPS call in between
    // would put its own status in place of the job's.
    if (CupsFailed())
        return WithReason(QStringLiteral("the print service refused the job"), LastCupsError());
    return {};
}

#else

// Without CUPS, Qt's printer state is all there is to ask, so no reason can be added.
QString PrintQueueRefusal(const QPrinter& printer)
{
    if (QPrinterInfo(printer).state() == QPrinter::Error)
        return QStringLiteral("it reports an error");
    return {};
}

QString PrintJobRefusal(const QPrinter& printer)
{
    if (printer.printerState() == QPrinter::Error)
        return QStringLiteral("it reported an error");
    return {};
}

#endif

namespace {

// A print to a file is written as an export is: by the rule for printouts, into the checked
// folder, and put in place only once whole.
bool PrintToFile(const QTextDocument& document, QPrinter& printer, QWidget* parent)
{
    const QString target = printer.outputFileName();
    SafeFileWrite file(target, PrintoutSuffixes());
    // When the file could not be opened, this is the problem reported, and nothing is printed.
    QString problem = file.error();
    if (file.isOpen()) {
        // The printer is pointed at the file being written only for the length of the print.
        printer.setOutputFileName(QFile::decodeName(file.writePath()));
        document.print(&printer);
        // Read before the name is set back, while the state is still that of this print.
        const bool failed = printer.printerState() == QPrinter::Error;
        // Set back on failure too: the printer is the caller's, and ReportEngine names this file
        // to the user afterwards.
        printer.setOutputFileName(target);
        // Committed only after a print without error; commit() may still give a problem of its
        // own.
        problem = failed ? QStringLiteral("the printout could not be made") : file.commit();
    }
    if (problem.isEmpty())
        return true;
    Messages::Show(parent, QMessageBox::Critical, Messages::ProgramTitle,
                   QStringLiteral("The report was not printed to the file %1: %2.").arg(QuotedFileName(target), problem));
    return false;
}

}  // namespace

// A PDF with a file name goes by way of PrintToFile(). The rest is printed directly, and only
// native output is checked against a queue before and after. Every failure found has been shown
// when this returns false, so callers need no message of their own.
bool PrintOrSayWhyNot(const QTextDocument& document, QPrinter& printer, QWidget* parent)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrintToFile(document, printer, parent);
    const bool toQueue = printer.outputFormat() == QPrinter::NativeFormat;
    // Returns false itself, so that each refusal is shown and returned in one statement.
    const auto notPrinted = [&](const QString& why) {
        Messages::Show(parent, QMessageBox::Critical, Messages::ProgramTitle,
                       QStringLiteral("The report was not printed on the printer \"%1\": %2. Choose another printer with "
                                      "File > Printer Setup, or use View/Export report to see the report and save it as "
                                      "a file.")
                           .arg(printer.printerName(), why));
        return false;
    };
    if (toQueue)
        if (const QString refusal = PrintQueueRefusal(printer); !refusal.isEmpty())
            return notPrinted(refusal);
    // Nothing may call the print service between this and the check after it, which reads the
    // outcome of the last call.
    PrintWithWholeRows(document, printer);
    if (toQueue)
        if (const QString refusal = PrintJobRefusal(printer); !refusal.isEmpty())
            return notPrinted(refusal);
    return true;
}
