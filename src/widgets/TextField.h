// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taxyear/CalculatorDescription.h"

#include <QLineEdit>

// Free text of limited length: a name or a description that is printed as typed. It takes
// the characters tavrin-cli takes for the same input (taxyear/TextCharacters): an edit that
// would bring in a control character (a pasted tab or line break) or a character that turns
// the direction of the text is not made, and a message names the field and what it takes.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(const InputDescription& input, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reportRefusal(const std::string& why);

    InputDescription input_;
    bool refusalPending_ = false;
};
