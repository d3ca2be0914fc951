// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// What every entry field shares: what is typed becomes the field's value only when the field
// is left or Enter is pressed. While typing nothing is stored; a refused value puts back the
// value the field had before (the text on screen is always the stored value), and the
// refusal is reported once the event that left the field has finished, so a message box
// never opens in the middle of a focus change.
class EntryField : public QLineEdit {
    Q_OBJECT
public:
    // Takes what was typed, as leaving the field does. False when it was refused, or when an
    // earlier refusal of this field is still to be reported.
    bool commit();
    bool refusalPending() const { return refusalPending_; }

    // Commits the entry field that has the window's focus, before a button acts on the
    // window's values. False when that (or any other field of the window) has a refusal
    // still to report: the button should then do nothing.
    static bool CommitFocused(const QWidget* window);

signals:
    void focusEntered();
    void focusLeft();

protected:
    explicit EntryField(QWidget* parent);

    enum class Typed { Taken, Refused };
    // Takes the text as the value (signalling a change) or, when it is refused, shows the
    // value again and keeps what was refused for reportRefusal.
    virtual Typed takeTypedText() = 0;
    // Signals the refusal kept by takeTypedText.
    virtual void reportRefusal() = 0;

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool committing_ = false;
    bool refusalPending_ = false;
};
