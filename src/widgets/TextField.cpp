// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextField.h"

#include "AccessKey.h"
#include "Messages.h"
#include "taxyear/InputRules.h"
#include "taxyear/TextCharacters.h"

#include <QKeyEvent>
#include <QValidator>

#include <functional>

namespace {

class CharacterValidator : public QValidator {
public:
    CharacterValidator(QLineEdit* field, std::function<void(const std::string&)> refused)
        : QValidator(field), field_(field), refused_(std::move(refused))
    {
    }

    State validate(QString& input, int&) const override
    {
        const std::optional<std::string> why = RefusedCharacters(input.toStdString());
        if (!why)
            return Acceptable;
        // Only what the user brings in is refused with a message; a text set by the window is
        // not the user's doing.
        if (field_->hasFocus())
            refused_(*why);
        return Invalid;
    }

private:
    QLineEdit* field_;
    std::function<void(const std::string&)> refused_;
};

}  // namespace

TextField::TextField(const InputDescription& input, QWidget* parent) : QLineEdit(parent), input_(input)
{
    setMaxLength(input.maxLength);
    setValidator(new CharacterValidator(this, [this](const std::string& why) { reportRefusal(why); }));
}

void TextField::reportRefusal(const std::string& why)
{
    if (refusalPending_)
        return;
    refusalPending_ = true;
    // Said once the edit is over, so a message box never opens inside a key press or a paste.
    QMetaObject::invokeMethod(
        this,
        [this, why] {
            refusalPending_ = false;
            const std::string name = FieldName(input_.caption);
            Messages::Show(window(), QMessageBox::Warning, Messages::ProgramTitle,
                           QString::fromStdString((name.empty() ? std::string("This field") : name) + ": " + Accepted(input_) + "; " + why));
            setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (IsAccessKey(event)) {
        event->ignore();  // an access key no control took: nothing to type
        return;
    }
    QLineEdit::keyPressEvent(event);
}
