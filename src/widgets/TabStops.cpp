// SPDX-License-Identifier: GPL-3.0-or-later
#include "TabStops.h"

#include <QRadioButton>
#include <QWidget>

namespace {

// Decides where Tab may stop inside one area and finds the next stop. NextTabStop() walks Qt's
// focus chain and puts each widget to IsTabStop(), whose last test asks Covered() whether
// something else lies over the widget's centre.
bool Covered(const QWidget* widget, const QWidget* area)
{
    if (!area->isVisible())
        return false;  // nothing is laid out over anything yet
    const QWidget* top = area->childAt(widget->mapTo(area, widget->rect().center()));
    // A child of widget at that point, such as the line edit of an editable combo box, is part of
    // it and not a cover.
    return top && top != widget && !widget->isAncestorOf(top);
}

}  // namespace

bool IsTabStop(const QWidget* widget, const QWidget* area)
{
    if (!widget || !area->isAncestorOf(widget) || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy()
        || !widget->isVisibleTo(area) || !widget->isEnabled())
        return false;
    if (const auto* option = qobject_cast<const QRadioButton*>(widget); option && option->autoExclusive() && !option->isChecked())
        return false;
    return !Covered(widget, area);
}

QWidget* NextTabStop(const QWidget* area, QWidget* from, bool forward)
{
    // The focus chain runs round the whole top-level window; area's stops are found on it.
    QWidget* start = from && area->isAncestorOf(from) ? from : const_cast<QWidget*>(area);
    // Coming back to start ends the walk, so it finishes even when nothing qualifies.
    for (QWidget* widget = forward ? start->nextInFocusChain() : start->previousInFocusChain(); widget && widget != start;
         widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if (IsTabStop(widget, area))
            return widget;
    }
    return nullptr;
}
