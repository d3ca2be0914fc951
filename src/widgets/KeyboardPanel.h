#pragma once

class QAbstractButton;
class QKeySequence;
class QObject;
class QWidget;

// A panel shown over its window's controls (Setup, R/A explanation, print panel). While it
// shows, the keyboard stays on it: it takes the focus when it opens, Tab and Shift+Tab go
// round its own controls, Enter presses its focused button (and nothing of the window), and
// its access keys come before the window's.
void MakeKeyboardPanel(QWidget* panel);

// The open keyboard panel that holds widget, or null.
QWidget* OpenPanelOf(const QObject* widget);

// The visible, enabled button of window that the access key (Alt and a letter) presses:
// a button of an open panel first, then the window's own.
QAbstractButton* AccessKeyButton(const QWidget* window, const QKeySequence& key);
