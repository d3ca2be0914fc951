// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace Messages {
namespace {
Handler& CurrentHandler()
{
    static Handler handler;
    return handler;
}
}  // namespace

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons)
{
    if (const Handler& handler = CurrentHandler())
        return handler(icon, title, text, buttons);
    // A message shown while the hourglass is up gets the arrow: it waits for the user, not the other way round.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    // Watched: a window closed under its message box takes the box with it.
    const QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
    const auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
    delete box.data();
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    return answer;
}

Handler SetHandler(Handler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

}  // namespace Messages
