// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// A field's caption as a screen reader should read it: without the access-key marker ("&&"
// reads "&"), the padding, the colon and the rand sign some captions end with.
QString AccessibleCaption(const QString& caption);

// Gives a field its caption, after the words `before` where given, as its accessible name;
// the window calls it where it makes the field's row.
void NameField(QWidget* field, const QString& caption, const QString& before);
void NameField(QWidget* field, const QString& caption);
