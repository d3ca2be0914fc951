// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every "open" file dialog of the program goes through here, beside SaveFileDialog, so that a
// test can see what is offered and answer as a user would, without a real dialog.
namespace OpenFileDialog {

// The file chosen; empty when the user cancelled.
using Handler = std::function<QString(const QString& caption, const QString& startPath, const QStringList& filters)>;

// Asks for a file to read, starting at startPath and offering the filters (the first chosen).
QString Ask(QWidget* parent, const QString& caption, const QString& startPath, const QStringList& filters);

// Replaces the real dialog (an empty handler restores it); returns the previous handler.
Handler SetHandler(Handler handler);

}  // namespace OpenFileDialog
