// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelPlacement.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace {

// What the panel leaves of the window on either side.
constexpr int Margin = 8;

}  // namespace

void PlacePanel(QWidget* panel, double fromTop)
{
    const QWidget* window = panel->parentWidget();
    panel->adjustSize();
    // adjustSize leaves a child's wrapped labels at their own guess of a width: a long note
    // would make the panel wider than its window, or taller than the height it is given.
    const int room = std::max(panel->minimumSizeHint().width(), window->width() - 2 * Margin);
    const int width = std::min(panel->width(), room);
    int height = panel->height();
    if (const QLayout* layout = panel->layout(); layout && layout->hasHeightForWidth())
        height = std::max(height, layout->totalHeightForWidth(width));
    panel->resize(width, height);
    MovePanel(panel, fromTop);
    panel->show();
    panel->raise();
}

void MovePanel(QWidget* panel, double fromTop)
{
    const QWidget* window = panel->parentWidget();
    panel->move((window->width() - panel->width()) / 2, std::max(0, static_cast<int>((window->height() - panel->height()) * fromTop)));
}
