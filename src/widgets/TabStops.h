// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Whether Tab may stop at widget inside area: it takes the focus by Tab, shows, is enabled and
// no other control of area lies over it (a panel shown in front, a blank box). Of a set of
// option buttons only the chosen one is a stop, as Tab treats them.
bool IsTabStop(const QWidget* widget, const QWidget* area);

// The stop Tab (forward) or Shift+Tab goes to from `from` inside area, round the end; null when
// area has none.
QWidget* NextTabStop(const QWidget* area, QWidget* from, bool forward);
