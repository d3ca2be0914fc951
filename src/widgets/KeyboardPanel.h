// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QKeySequence;
class QObject;
class QWidget;

// Whether Tab keeps to an open panel's controls (where the window's buttons wait for the
// panel) or goes on to the window's (where the panel holds nothing up).
enum class PanelTab { StaysInside, GoesOut };

// A panel shown over its window's controls (Setup, R/A explanation, print panel). While it
// shows, it has the keyboard: it takes the focus when it opens, Tab and Shift+Tab go round its
// own controls (unless told to go out), Enter presses its focused button (and nothing of the
// window), and its access keys come before the window's. While it is closed, a key or focus
// that reaches one of its controls goes to the window's first control instead.
void MakeKeyboardPanel(QWidget* panel, PanelTab tab = PanelTab::StaysInside);

// The open keyboard panel that holds widget, or null.
QWidget* OpenPanelOf(const QObject* widget);

// The visible, enabled button of window that the access key (Alt and a letter) presses:
// a button of an open panel first, then the window's own.
QAbstractButton* AccessKeyButton(const QWidget* window, const QKeySequence& key);
