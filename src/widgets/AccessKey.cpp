// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessKey.h"

#include <QKeyEvent>

// Tells an Alt or Meta press that carries a printable character from plain typing and from Ctrl
// combinations.
bool IsAccessKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return (modifiers & (Qt::AltModifier | Qt::MetaModifier)) && !(modifiers & Qt::ControlModifier) && !event->text().isEmpty()
           && event->text().front().isPrint();
}
