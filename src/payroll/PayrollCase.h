// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculators/CalculatorRun.h"

#include <QStringList>

class QWidget;

// Types one employee's row into the calculator's own window, field by field as a user would
// (each field takes the text by its own rule and says so when it refuses it), then presses
// its Calculate, so that its working and printout are one step away. `names` are the staff
// file's columns and `cells` the row's; a column that is no input with a field (a kept
// column, a choice, a rate the window reads from Settings) is left to the window. Returns the
// inputs that had no field to go into.
QStringList FillCase(QWidget& window, const Calculator& calculator, const QStringList& names, const QStringList& cells);
