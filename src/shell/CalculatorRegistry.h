// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainWindow.h"

#include <QHash>
#include <QString>

// How each window of the calculator list is made, by its given name.
const QHash<QString, MainWindow::WindowFactory>& CalculatorWindowFactories();

// Makes every window of the calculator list known to the main window, under its given name.
void RegisterCalculators(MainWindow& mainWindow);
