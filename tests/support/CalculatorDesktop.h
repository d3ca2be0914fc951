// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestSupport.h"
#include "shell/MainWindow.h"

#include <QStringList>

#include <functional>

// The main window with one calculator window registered under its given name, shown and
// active. The calculator it shares its menu with (standIn, opened by standInMenu) is a plain
// window with one field.
struct CalculatorDesktop {
    CalculatorDesktop(const QString& windowName, const QString& menuEntry, std::function<QWidget*()> make, const QString& standIn,
                      const QString& standInMenu);

    // Opens the calculator from its menu entry; the run ends when the main window never
    // became active.
    QWidget* open();
    // Opens the stand-in from its menu entry, which takes the focus from the calculator.
    void openStandIn();
    // Presses the calculator's OK button; false when the calculator is still open after it.
    [[nodiscard]] bool closeWithOk(QWidget* window);
    // File > Initialise All; false when the calculator is still open after it.
    [[nodiscard]] bool initialiseAll();

    TempDataFolder folder;
    MainWindow main;
    bool active = false;

private:
    [[nodiscard]] bool closed();

    QString windowName_;
    QString menuEntry_;
    QString standInMenu_;
};

// Which of the window's check boxes Check1 to Check4 are ticked ("x") or not ("-").
QString Ticked(const QWidget& window);

// The captions of the window's buttons or check boxes of those names, in that order.
QStringList Captions(const QWidget& window, const QStringList& names);

// The texts of all the window's labels.
QStringList LabelTexts(const QWidget& window);

// Whether the window sits in a fixed border without a maximise button.
bool HasFixedBorder(const QWidget& window);
