/*
 * Finds the QMdiSubWindow around a calculator window through its parent and sets that frame's
 * buttons or locks its size.
 */
#include "SubWindowFrame.h"

#include <QMdiSubWindow>

namespace {
QMdiSubWindow* SubWindowOf(QWidget* window)
{
    // Null when the parent is missing or is some other widget; both callers then do nothing.
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}
} // namespace

void SetSubWindowButtons(QWidget* window, bool minimiseButton)
{
    QMdiSubWindow* sub = SubWindowOf(window);
    if (!sub)
        return;
    // CustomizeWindowHint switches off the default title bar hints, so only the buttons named here
    // appear.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    sub->setWindowFlags(flags);
}

void FixSubWindowSize(QWidget* window)
{
    QMdiSubWindow* sub = SubWindowOf(window);
    // A minimised frame is skipped, as its reduced size would be locked in.
    if (!sub || sub->isMinimized())
        return;
    sub->adjustSize();
    sub->setFixedSize(sub->size());
}
