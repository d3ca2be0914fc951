// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

class DateField;
class NumberField;
class QLineEdit;
class QWidget;

// Escape puts back the value the field had when it got the focus, and leaves the field with
// the focus. The window names the fields this is kept for and the controls whose focus
// leaves nothing to put back; any other control leaves the kept value as it was.
class EscapeRestore : public QObject {
    Q_OBJECT
public:
    // focusSink: a control that holds the focus for a moment while the field is put back, so
    // that the field is entered afresh.
    EscapeRestore(QWidget* window, QLineEdit* focusSink);

    void keep(NumberField* field);
    void keep(DateField* field);
    void keep(QLineEdit* text);
    void forgetOn(QWidget* control);

    // Called by the window as the focus enters a control.
    void focusEntered(const QObject* control);
    // Nothing to put back until a kept field gets the focus again.
    void forget() { current_ = -1; }
    // Puts the kept field back; false when no field is kept.
    bool restore();

private:
    struct Kept {
        QWidget* field;
        std::function<QVariant()> read;
        std::function<void(const QVariant&)> write;
    };

    QLineEdit* focusSink_;
    QList<Kept> fields_;
    QList<const QObject*> forgetting_;
    qsizetype current_ = -1;  // the kept field that has (or last had) the focus
    QVariant heldValue_;
};
