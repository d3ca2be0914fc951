// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// calc.exe on Windows; elsewhere the usual desktop calculators, in order.
QStringList DefaultCalculatorPrograms();

// Starts the first of the programs found, without waiting for it. False if none started.
bool StartSystemCalculator(const QStringList& programs);
