// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QTextDocument;
class QWidget;

// What the print service says of a printer's queue. The print engine sends a job and does not
// report a refusal, so a direct print asks before sending and looks at the answer after.

// Why the printer's queue will not take a job now (the service cannot be reached, the queue
// rejects jobs or is stopped), with the service's own reason where it gives one; empty when it
// will.
QString PrintQueueRefusal(const QPrinter& printer);

// Why the print service refused the job just sent to the printer; empty when it took it.
QString PrintJobRefusal(const QPrinter& printer);

// Prints the document on the printer. When it goes to a print queue that will not take it or
// refuses it, says so in a message box over the parent, naming the printer and the reason, and
// returns false.
bool PrintOrSayWhyNot(const QTextDocument& document, QPrinter& printer, QWidget* parent);
