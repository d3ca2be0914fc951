// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// Enter reaches the window only after the focused control has left it, so this filter, installed
// by SetDefaultButton, sees the key last. It first offers the key to PressFocusedButton, and
// failing that clicks the window's own button. A button that is gone, disabled or hidden lets the
// key pass on.
class DefaultButtonFilter : public QObject {
public:
    DefaultButtonFilter(QWidget* window, QAbstractButton* button) : QObject(window), window_(window), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // The keypad's Enter carries KeypadModifier, so that one is masked out; Ctrl+Enter or
            // Shift+Enter is left alone.
            if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                // The key comes here from the focused control, which did not take it.
                if (QWidget* focused = QApplication::focusWidget(); focused && window_->isAncestorOf(focused) && PressFocusedButton(focused))
                    return true;
                if (button_ && button_->isEnabled() && button_->isVisibleTo(button_->window())) {
                    button_->click();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    QPointer<QAbstractButton> button_;
};

}  // namespace

void SetDefaultButton(QWidget* window, QAbstractButton* button)
{
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setDefault(true);
    // The filter is the window's child and is deleted with it.
    window->installEventFilter(new DefaultButtonFilter(window, button));
}

bool PressFocusedButton(QObject* receiver)
{
    auto* button = qobject_cast<QPushButton*>(receiver);
    // False sends the caller on to its default button.
    if (!button || !button->isEnabled() || !button->hasFocus())
        return false;
    button->click();
    return true;
}
