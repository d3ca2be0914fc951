// SPDX-License-Identifier: GPL-3.0-or-later
#include "EscapeRestore.h"

#include "DateField.h"
#include "NumberField.h"

#include <QLineEdit>

// Each kept field is stored with a pair of functions that read and write its value as a QVariant,
// so one restore serves numbers, dates and text. focusEntered records which field is current and
// its value at that moment; restore writes that value back.
EscapeRestore::EscapeRestore(QWidget* window, QLineEdit* focusSink) : QObject(window), focusSink_(focusSink)
{
}

void EscapeRestore::keep(NumberField* field)
{
    fields_.append({field, [field] { return QVariant(field->value()); }, [field](const QVariant& v) { field->setValue(v.toDouble()); }});
}

void EscapeRestore::keep(DateField* field)
{
    fields_.append({field, [field] { return QVariant(field->value()); }, [field](const QVariant& v) { field->setValue(v.toInt()); }});
}

void EscapeRestore::keep(QLineEdit* text)
{
    fields_.append({text, [text] { return QVariant(text->text()); }, [text](const QVariant& v) { text->setText(v.toString()); }});
}

void EscapeRestore::forgetOn(QWidget* control)
{
    forgetting_.append(control);
}

void EscapeRestore::focusEntered(const QObject* control)
{
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (fields_[i].field == control) {
            current_ = i;
            heldValue_ = fields_[i].read();
            return;
        }
    }
    // Reached only for a control that is not kept.
    if (forgetting_.contains(control))
        current_ = -1;
}

bool EscapeRestore::restore()
{
    if (current_ < 0)
        return false;
    const Kept& kept = fields_[current_];
    // Put back before the focus moves, so that what was typed is never taken.
    kept.write(heldValue_);
    // Focusing a field that already has the focus does nothing; the detour makes it lose the focus
    // and get it again.
    focusSink_->setFocus(Qt::OtherFocusReason);
    kept.field->setFocus(Qt::OtherFocusReason);
    return true;
}
