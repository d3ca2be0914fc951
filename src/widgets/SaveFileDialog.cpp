// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFileDialog.h"

#include "DialogHandler.h"

#include <QFileDialog>
#include <QPointer>

#include <utility>

namespace SaveFileDialog {

Answer Ask(QWidget* parent, const QString& caption, const QString& suggestedPath, const QStringList& filters)
{
    if (const Handler& handler = DialogHandler<Handler>())
        return handler(caption, suggestedPath, filters);
    // On the heap and watched: a window closed under its dialog takes the dialog with it, and
    // the dialog must then not be destroyed a second time.
    const QPointer<QFileDialog> dialog = new QFileDialog(parent, caption, suggestedPath, filters.join(QStringLiteral(";;")));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(suggestedPath);
    dialog->selectNameFilter(filters.value(0));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return {};
    Answer answer{accepted ? dialog->selectedFiles().value(0) : QString(), dialog->selectedNameFilter()};
    delete dialog.data();
    return answer;
}

Handler SetHandler(Handler handler)
{
    return ReplaceDialogHandler(std::move(handler));
}

}  // namespace SaveFileDialog
