#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// A temporary data folder holding fresh copies of the program's databases, made the
// program's data folder while it lives; preferences (QSettings) go there too.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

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
