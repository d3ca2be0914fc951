// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/ReportTypes.h"

#include <QMessageBox>
#include <QString>

#include <functional>

// Every message box of the program goes through here, so that a test can read what a
// window says (icon, title, text) and answer it.
namespace Messages {

// The program's name, the one PDFs carry as their creator.
inline const QString ProgramTitle = ReportCreator;

using Handler = std::function<QMessageBox::StandardButton(QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)>;

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Replaces the real message boxes (an empty handler restores them); returns the previous handler.
Handler SetHandler(Handler handler);

}  // namespace Messages
