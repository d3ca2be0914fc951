// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Sizes a panel that lies over its window (a Setup panel, the R/A panel) and shows it in front:
// no wider than the window leaves room for, as tall as its wrapped texts need at that width,
// centred across and `fromTop` of the way down the room left above and below it.
void PlacePanel(QWidget* panel, double fromTop);
// Keeps a shown panel where PlacePanel put it as its window changes size.
void MovePanel(QWidget* panel, double fromTop);
