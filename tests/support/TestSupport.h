// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class NumberField;
class QCheckBox;
class QPushButton;

// Runs SQL statements on the data folder's Settings.db directly, as a store written by another
// program would be, past the settings store's own checks. False when one fails.
bool ExecOnSettings(const QStringList& statements);

// A temporary data folder holding fresh copies of the program's databases, made the
// program's data folder while it lives; preferences (QSettings) go there too.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Moves the data folder to one with a long path below this one (the messages that name a
    // database then need room); the program's paths follow.
    void moveDeeper();

private:
    QTemporaryDir dir_;
};

struct ShownMessage {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Answers every message box while it lives (OK unless told otherwise) and keeps what was shown.
class MessageRecorder {
public:
    explicit MessageRecorder(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageRecorder();

    QList<ShownMessage> messages;
    // Runs while a message is "on screen", e.g. to see where the focus is.
    std::function<void(const ShownMessage&)> onShow;

    void clear() { messages.clear(); }
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }

private:
    QMessageBox::StandardButton answer_;
};

// Driving real windows as a user would.

// Shows the window and makes it the active one, so that focus moves as on a desktop.
// False when it did not become active.
[[nodiscard]] bool ShowActive(QWidget& window);

// The window's control of that name; a missing control ends the test run at once.
template <typename T = QWidget>
T* Child(const QWidget& window, const QString& name)
{
    T* child = window.findChild<T*>(name);
    if (!child)
        qFatal("no control %s", qPrintable(name));
    return child;
}

// The window's number field, push button or check box of that name; a missing one ends the run.
NumberField* Field(const QWidget& window, const QString& name);
QPushButton* Button(const QWidget& window, const QString& name);
QCheckBox* Box(const QWidget& window, const QString& name);

// Focus the field, select what it shows and type over it.
void TypeInto(QLineEdit* field, const QString& keys);
void Type(const QWidget& window, const QString& name, const QString& keys);

// A mouse click on the named button.
void Click(const QWidget& window, const QString& name);

// The title a PDF file carries, as pdfinfo (poppler-utils) reads it; empty when it cannot.
QString PdfTitle(const QString& pdfPath);

// What keeps a panel's label from being read whole: it lies outside the panel, the panel
// outside its window, it is given less height than its wrapped text needs, or a button of the
// panel covers it. Empty when it is all in view.
QString HiddenLabelProblem(const QWidget& panel, const QWidget& label);

// The given names of the calculator list's windows, in its order.
QStringList CalculatorWindowNames();
// The report table the calculator list names for the window; empty for a window not listed.
QString ListedReportTable(const QString& window);
