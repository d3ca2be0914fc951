#include "Messages.h"

#include <utility>

namespace Messages {
namespace {
Handler& CurrentHandler()
{
    static Handler handler;
    return handler;
}
} // namespace

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons)
{
    if (const Handler& handler = CurrentHandler())
        return handler(icon, title, text, buttons);
    QMessageBox box(icon, title, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

Handler SetHandler(Handler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

} // namespace Messages
