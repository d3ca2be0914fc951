// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrinter;
class QWidget;

// The program's one printer: File > Printer Setup sets it up and every printout uses it.
QPrinter& SharedPrinter();

// The platform's print dialog on the shared printer, where the user picks the printer that
// direct prints go to; returns whether the user accepted it.
bool ChoosePrinter(QWidget* parent);

// A print to a file chosen in a print dialog is for that one printout: the next direct print
// goes to the printer again, never over the same file.
void ForgetPrintFile(QPrinter& printer);
