// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every "save as" file dialog of the program goes through here, so that a test can see what is
// offered and answer as a user would, without a real dialog.
namespace SaveFileDialog {

struct Answer {
    QString path;    // empty when the user cancelled
    QString filter;  // the file type chosen, one of the filters offered
};

using Handler = std::function<Answer(const QString& caption, const QString& suggestedPath, const QStringList& filters)>;

// Asks for a file to write, suggesting suggestedPath and offering the filters (the first chosen).
Answer Ask(QWidget* parent, const QString& caption, const QString& suggestedPath, const QStringList& filters);

// Replaces the real dialog (an empty handler restores it); returns the previous handler.
Handler SetHandler(Handler handler);

}  // namespace SaveFileDialog
