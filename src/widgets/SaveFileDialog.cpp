// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFileDialog.h"

#include <QFileDialog>

#include <utility>

namespace SaveFileDialog {
namespace {
// Returned by reference, so that SetHandler replaces the very handler Ask reads; an empty one
// means the real dialog.
Handler& CurrentHandler()
{
    static Handler handler;
    return handler;
}
} // namespace

Answer Ask(QWidget* parent, const QString& caption, const QString& suggestedPath, const QStringList& filters)
{
    if (const Handler& handler = CurrentHandler())
        return handler(caption, suggestedPath, filters);
    // value(0) gives an empty string for an empty list. The dialog preselects this filter and
    // overwrites it with the user's choice.
    Answer answer{{}, filters.value(0)};
    answer.path = QFileDialog::getSaveFileName(parent, caption, suggestedPath, filters.join(QStringLiteral(";;")), &answer.filter);
    return answer;
}

Handler SetHandler(Handler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

} // namespace SaveFileDialog
