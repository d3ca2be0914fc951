// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestSupport.h"
#include "shell/MainWindow.h"

#include <functional>

// The main window with one calculator window registered under its given name, shown and
// active. The calculator it shares its menu with (standIn) is a plain window with one field.
struct CalculatorDesktop {
    CalculatorDesktop(const QString& windowName, const QString& menuEntry, std::function<QWidget*()> make,
                      const QString& standIn);

    // Opens the calculator from its menu entry; the run ends when the main window never
    // became active.
    QWidget* open();

    TempDataFolder folder;
    MainWindow main;
    bool active = false;

private:
    QString windowName_;
    QString menuEntry_;
};

// Which of the window's check boxes Check1 to Check4 are ticked ("x") or not ("-").
QString Ticked(const QWidget& window);
