// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MainWindow;

// Makes every calculator window known to the main window, under its given name.
void RegisterCalculators(MainWindow& mainWindow);
