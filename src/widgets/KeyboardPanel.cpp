// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardPanel.h"

#include "TabStops.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

namespace {

// A panel is marked by this property, and one PanelKeys filter watches it and its controls. While
// the panel shows, the filter handles access keys, Enter and, when asked, Tab before the controls
// do; while it is hidden, focus and typing sent to its controls go to the surrounding area
// instead. OpenPanelOf and AccessKeyButton read the same mark, so a window can tell which panel a
// control is in and which button an access key means.
const char* const PanelProperty = "tavrinKeyboardPanel";

bool IsPanel(const QWidget* widget)
{
    return widget->property(PanelProperty).toBool();
}

QKeySequence AccessKeyOf(const QKeyEvent* key)
{
    // Only Alt with a letter from A to Z counts; Alt+Shift+P or Alt+1 gives the empty sequence,
    // which handleKey takes as no access key.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
        return {};
    return QKeySequence(Qt::AltModifier | Qt::Key(key->key()));
}

QAbstractButton* ButtonFor(const QWidget* area, const QKeySequence& key, bool inOpenPanelOnly)
{
    for (QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
        // A button's key comes from its text: "&Print" answers to Alt+P. The first usable match
        // wins.
        if (!button->isVisible() || !button->isEnabled() || QKeySequence::mnemonic(button->text()) != key)
            continue;
        if (!inOpenPanelOnly || OpenPanelOf(button))
            return button;
    }
    return nullptr;
}

class PanelKeys : public QObject {
public:
    PanelKeys(QWidget* panel, PanelTab tab) : QObject(panel), panel_(panel), tab_(tab) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The panel's own events pass while it is hidden; only those of its controls are turned
        // away.
        if (!panel_->isVisible())
            return watched != panel_ && keptOutOfHiddenPanel(event);
        if (watched == panel_ && event->type() == QEvent::Show) {
            focusFirstStop();
        } else if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (handleKey(watched, key, event->type() == QEvent::ShortcutOverride))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A closed panel's control that was given the focus passes it on to its window's first
    // control, with what was typed: nothing typed lands in a box nobody sees.
    bool keptOutOfHiddenPanel(QEvent* event)
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::KeyPress && type != QEvent::InputMethod)
            return false;
        QWidget* area = panel_->parentWidget();
        QWidget* first = area ? NextTabStop(area, nullptr, true) : nullptr;
        // With nowhere to send the focus, the event goes to the hidden control after all.
        if (!first)
            return false;
        first->setFocus(Qt::OtherFocusReason);
        if (type == QEvent::KeyPress || type == QEvent::InputMethod)
            QCoreApplication::sendEvent(first, event);
        return true;
    }

    void focusFirstStop()
    {
        // Focus already inside the panel stays where it was put.
        QWidget* focused = panel_->window()->focusWidget();
        if (focused && panel_->isAncestorOf(focused))
            return;
        if (QWidget* first = NextTabStop(panel_, nullptr, true))
            first->setFocus(Qt::OtherFocusReason);
    }

    bool handleKey(QObject* watched, QKeyEvent* key, bool shortcutOverride)
    {
        if (const QKeySequence access = AccessKeyOf(key); !access.isEmpty()) {
            QAbstractButton* button = ButtonFor(panel_, access, false);
            if (!button)
                return false;
            // Qt asks with ShortcutOverride before it sends the KeyPress; the click waits for the
            // second, so one keystroke clicks once.
            if (shortcutOverride) {
                key->accept();  // a key press for the panel, not the window's shortcut
                return false;
            }
            // Moving the focus first makes an entry field take what was typed before the click
            // acts on it.
            if (button->focusPolicy() & Qt::TabFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
        // Shift is not in this list, as Shift+Tab has to get through to the next test.
        if (shortcutOverride || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (tab_ == PanelTab::StaysInside && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            // Backward is either Key_Backtab or Key_Tab with Shift held.
            moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        // Enter reaches the panel itself when its focused control did not take it.
        if (watched == panel_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (auto* button = qobject_cast<QPushButton*>(panel_->window()->focusWidget());
                button && panel_->isAncestorOf(button) && button->isEnabled())
                button->click();
            // Enter stops here even when no button was pressed, so it does not go on to the window
            // and its default button.
            return true;
        }
        return false;
    }

    void moveFocus(bool forward)
    {
        if (QWidget* next = NextTabStop(panel_, panel_->window()->focusWidget(), forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }

    QWidget* panel_;
    PanelTab tab_;
};

}  // namespace

void MakeKeyboardPanel(QWidget* panel, PanelTab tab)
{
    panel->setProperty(PanelProperty, true);
    auto* keys = new PanelKeys(panel, tab);
    panel->installEventFilter(keys);
    // Only controls that exist now are watched, so fill the panel before calling this.
    for (QWidget* child : panel->findChildren<QWidget*>())
        child->installEventFilter(keys);
}

QWidget* OpenPanelOf(const QObject* widget)
{
    // The search starts at the widget itself and the nearest panel decides: if that one is hidden
    // the answer is null, whatever surrounds it.
    for (auto* w = qobject_cast<const QWidget*>(widget); w; w = w->parentWidget()) {
        if (IsPanel(w))
            return w->isVisible() ? const_cast<QWidget*>(w) : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

QAbstractButton* AccessKeyButton(const QWidget* window, const QKeySequence& key)
{
    // With "&Close" in an open panel and "&Calculate" on the window, Alt+C finds Close; once the
    // panel is hidden, the second search finds Calculate.
    if (QAbstractButton* button = ButtonFor(window, key, true))
        return button;
    return ButtonFor(window, key, false);
}
