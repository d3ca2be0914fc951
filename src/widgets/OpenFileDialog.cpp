// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenFileDialog.h"

#include <QFileDialog>

#include <utility>

namespace OpenFileDialog {
namespace {
Handler& CurrentHandler()
{
    static Handler handler;
    return handler;
}
}  // namespace

QString Ask(QWidget* parent, const QString& caption, const QString& startPath, const QStringList& filters)
{
    if (const Handler& handler = CurrentHandler())
        return handler(caption, startPath, filters);
    return QFileDialog::getOpenFileName(parent, caption, startPath, filters.join(QStringLiteral(";;")));
}

Handler SetHandler(Handler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

}  // namespace OpenFileDialog
