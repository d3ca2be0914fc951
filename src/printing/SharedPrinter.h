// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrinter;
class QWidget;

// The program's one printer: File > Printer Setup sets it up and every printout uses it.
QPrinter& SharedPrinter();

// A direct print goes to the printer that is the system's default at that time: when the
// default has changed since it was last looked at (the program's start, the last direct print),
// the printer becomes the new default; until then the printer chosen under Printer Setup stays.
// A print to a file chosen there is kept.
void FollowSystemDefault(QPrinter& printer);

// The platform's print dialog on the shared printer, where the user picks the printer that
// direct prints go to; returns whether the user accepted it.
bool ChoosePrinter(QWidget* parent);

// A print to a file chosen in a print dialog is for that one printout: the next direct print
// goes to the printer again, never over the same file.
void ForgetPrintFile(QPrinter& printer);
