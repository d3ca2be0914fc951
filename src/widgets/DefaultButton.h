// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QObject;
class QWidget;

// Enter or Return pressed anywhere in the window (and not taken by the focused control)
// clicks the button, as a dialog's default button would; on a focused push button it
// presses that button instead.
void SetDefaultButton(QWidget* window, QAbstractButton* button);

// Enter on a focused push button presses that button, as on a dialog. True when receiver
// (the control the key went to) is such a button and was pressed.
bool PressFocusedButton(QObject* receiver);
