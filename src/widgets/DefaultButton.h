#pragma once

class QAbstractButton;
class QWidget;

// Enter or Return pressed anywhere in the window (and not taken by the focused control)
// clicks the button, as a dialog's default button would.
void SetDefaultButton(QWidget* window, QAbstractButton* button);
