// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/Calculators.h"
#include "reports/ReportTypes.h"

#include <QString>

class SafeFileWrite;

// Whether the calculator's printout is made in Afrikaans too (the pay-period printouts); the
// others are in English only.
bool PrintsInAfrikaans(const Calculator& calculator);

// --report: writes the calculator's record into the report database of the data folder, as
// its window's print does, and renders the record's template, with the working page after it
// when a working is given (--working), to a file in the format its name ends in (.html, .odt,
// else PDF; "-": a PDF on standard output, with no file). `file` was opened for path before the
// calculation, so a target that is refused stores no record. Returns an empty text on success,
// else the message.
QString WriteReport(const CalculatorOutcome& outcome, const QString& name, ReportLanguage language, const QString& path,
                    SafeFileWrite* file, const Working* working);
