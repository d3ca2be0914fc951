// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/Printout.h"

class QWidget;
class ReportEngine;

// A print routine's two steps: writes the record into the one record of its table and, only
// once it is saved, runs the engine on that same record, with the working page after the
// printout when a working is given (the working of the calculation the record shows). A failure is shown in a message box over the
// window and nothing further happens.
void PrintRecord(const Printout& printout, ReportEngine& engine, QWidget* window, const Working* working);
