// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QMdiSubWindow;
class QWidget;

// A calculator window with a fixed border: a close button, a minimise button when asked for,
// never a maximise button. The main window gives its frame these buttons and the window's
// fixed size.
void SetFixedBorder(QWidget* window, bool minimiseButton = true);

// Runs `activated` each time the window becomes the active one: inside the main window,
// each time its frame becomes the active child window.
void OnActivated(QWidget* window, std::function<void()> activated);

// A window inside a frame of the main window that closes itself (its "&OK") takes its frame
// with it, so no empty frame stays behind; the window's own closing runs once either way.
void CloseFrameWithWindow(QMdiSubWindow* frame);
