// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One row of the main window's menu bar, in order.
struct MenuRow {
    enum Kind { Heading, Item, Separator, TopLevelItem };
    Kind kind;
    QString name;  // the action's or menu's object name
    QString caption;
    QString window;  // the calculator window the item opens, if any
    bool cascades = false;
};

const QList<MenuRow>& MainMenuRows();

// The order in which Initialise All closes the calculator windows.
const QList<QString>& CalculatorCloseOrder();
