// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedPrinter.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The system's default printer when it was last looked at.
QString& DefaultSeen()
{
    static QString seen = QPrinterInfo::defaultPrinterName();
    return seen;
}

}  // namespace

QPrinter& SharedPrinter()
{
    DefaultSeen();  // as the printer is made, on the default of that moment
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void FollowSystemDefault(QPrinter& printer)
{
    const QString now = QPrinterInfo::defaultPrinterName();
    if (now == DefaultSeen())
        return;
    DefaultSeen() = now;
    if (!now.isEmpty() && printer.outputFileName().isEmpty())
        printer.setPrinterName(now);
}

bool ChoosePrinter(QWidget* parent)
{
    QPrintDialog dialog(&SharedPrinter(), parent);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    // Nothing is printed from here: the dialog's button only chooses.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QAbstractButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("&OK"));
    return dialog.exec() == QDialog::Accepted;
}

void ForgetPrintFile(QPrinter& printer)
{
    if (printer.outputFileName().isEmpty())
        return;
    // With no file the printer goes back to the platform's printing, where there is a printer.
    printer.setOutputFileName(QString());
}
