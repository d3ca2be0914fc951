#pragma once

#include <functional>

class QWidget;

// Frames a calculator window as a fixed-border child of the main window: once the main
// window hosts it in a sub-window, that frame loses its maximise button and its resizing,
// and `activated` runs each time the window becomes the active child window.
void FrameAsFixedChild(QWidget* window, std::function<void()> activated);
