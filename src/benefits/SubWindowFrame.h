#pragma once

class QWidget;

// The frame of a calculator window inside the main window: a fixed border and no maximise
// button (nor a minimise button unless asked). A window shown on its own is left alone.

// Call when the window has been put into its sub-window, before it shows.
void SetSubWindowButtons(QWidget* window, bool minimiseButton);
// Call when the window shows: the frame takes the window's fixed size.
void FixSubWindowSize(QWidget* window);
