// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenFileDialog.h"

#include "DialogHandler.h"

#include <QFileDialog>

#include <utility>

namespace OpenFileDialog {

QString Ask(QWidget* parent, const QString& caption, const QString& startPath, const QStringList& filters)
{
    // An installed handler answers instead of the dialog and gets the filters as a list.
    if (const Handler& handler = DialogHandler<Handler>())
        return handler(caption, startPath, filters);
    // Qt takes the filters as one string: "A (*.a)" and "B (*.b)" become "A (*.a);;B (*.b)".
    return QFileDialog::getOpenFileName(parent, caption, startPath, filters.join(QStringLiteral(";;")));
}

Handler SetHandler(Handler handler)
{
    return ReplaceDialogHandler(std::move(handler));
}

}  // namespace OpenFileDialog
