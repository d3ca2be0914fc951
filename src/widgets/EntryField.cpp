// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryField.h"

#include "AccessKey.h"

#include <QFocusEvent>
#include <QKeyEvent>

EntryField::EntryField(QWidget* parent) : QLineEdit(parent)
{
}

bool EntryField::commit()
{
    if (committing_ || isReadOnly())
        return !refusalPending_;
    committing_ = true;
    const Typed typed = takeTypedText();
    committing_ = false;
    if (typed == Typed::Refused && !refusalPending_) {
        refusalPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                refusalPending_ = false;
                reportRefusal();
            },
            Qt::QueuedConnection);
    }
    return typed == Typed::Taken && !refusalPending_;
}

bool EntryField::CommitFocused(const QWidget* window)
{
    bool committed = true;
    if (auto* focused = qobject_cast<EntryField*>(window->focusWidget()))
        committed = focused->commit();
    for (const EntryField* field : window->findChildren<EntryField*>())
        committed = committed && !field->refusalPending();
    return committed;
}

void EntryField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focusEntered();
}

void EntryField::focusOutEvent(QFocusEvent* event)
{
    // A context menu takes the focus for a moment; the field is not left. A top-level window
    // that is closing (or being destroyed) takes the focus from its fields as it hides: its
    // own close handling has already taken what was typed, and its handlers may be gone.
    const bool left = event->reason() != Qt::PopupFocusReason && !window()->isHidden();
    if (left)
        commit();
    QLineEdit::focusOutEvent(event);
    if (left)
        emit focusLeft();
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    if (IsAccessKey(event)) {
        event->ignore();  // an access key no control took: nothing to type
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!commit()) {
            event->accept();  // the refusal is all that Enter does
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
