#include "KeyboardPanel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

const char* const PanelProperty = "tavrinKeyboardPanel";

bool IsPanel(const QWidget* widget)
{
    return widget->property(PanelProperty).toBool();
}

// The panel's controls that Tab reaches, in the window's tab order.
QList<QWidget*> TabStops(QWidget* panel)
{
    QList<QWidget*> stops;
    for (QWidget* widget = panel->nextInFocusChain(); widget && widget != panel; widget = widget->nextInFocusChain()) {
        if (!panel->isAncestorOf(widget) || !(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(panel)
            || !widget->isEnabled())
            continue;
        // Of a set of option buttons only the chosen one is a stop, as Tab treats them.
        if (const auto* option = qobject_cast<const QRadioButton*>(widget); option && option->autoExclusive() && !option->isChecked())
            continue;
        stops.append(widget);
    }
    return stops;
}

QKeySequence AccessKeyOf(const QKeyEvent* key)
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
        return {};
    return QKeySequence(Qt::AltModifier | Qt::Key(key->key()));
}

QAbstractButton* ButtonFor(const QWidget* area, const QKeySequence& key, bool inOpenPanelOnly)
{
    for (QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled() || QKeySequence::mnemonic(button->text()) != key)
            continue;
        if (!inOpenPanelOnly || OpenPanelOf(button))
            return button;
    }
    return nullptr;
}

class PanelKeys : public QObject {
public:
    explicit PanelKeys(QWidget* panel) : QObject(panel), panel_(panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!panel_->isVisible())
            return QObject::eventFilter(watched, event);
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
    void focusFirstStop()
    {
        QWidget* focused = panel_->window()->focusWidget();
        if (focused && panel_->isAncestorOf(focused))
            return;
        if (const QList<QWidget*> stops = TabStops(panel_); !stops.isEmpty())
            stops.first()->setFocus(Qt::OtherFocusReason);
    }

    bool handleKey(QObject* watched, QKeyEvent* key, bool shortcutOverride)
    {
        if (const QKeySequence access = AccessKeyOf(key); !access.isEmpty()) {
            QAbstractButton* button = ButtonFor(panel_, access, false);
            if (!button)
                return false;
            if (shortcutOverride) {
                key->accept();  // a key press for the panel, not the window's shortcut
                return false;
            }
            if (button->focusPolicy() & Qt::TabFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
        if (shortcutOverride || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        // Enter reaches the panel itself when its focused control did not take it.
        if (watched == panel_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (auto* button = qobject_cast<QPushButton*>(panel_->window()->focusWidget());
                button && panel_->isAncestorOf(button) && button->isEnabled())
                button->click();
            return true;
        }
        return false;
    }

    void moveFocus(bool forward)
    {
        const QList<QWidget*> stops = TabStops(panel_);
        if (stops.isEmpty())
            return;
        const qsizetype at = stops.indexOf(panel_->window()->focusWidget());
        qsizetype next = 0;
        if (at < 0)
            next = forward ? 0 : stops.size() - 1;
        else
            next = (at + (forward ? 1 : stops.size() - 1)) % stops.size();
        stops[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }

    QWidget* panel_;
};

} // namespace

void MakeKeyboardPanel(QWidget* panel)
{
    panel->setProperty(PanelProperty, true);
    auto* keys = new PanelKeys(panel);
    panel->installEventFilter(keys);
    for (QWidget* child : panel->findChildren<QWidget*>())
        child->installEventFilter(keys);
}

QWidget* OpenPanelOf(const QObject* widget)
{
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
    if (QAbstractButton* button = ButtonFor(window, key, true))
        return button;
    return ButtonFor(window, key, false);
}
