// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// frmF1: the start-up hint that points the user to F1 and the Help menu.
class HelpHint : public QWidget {
    Q_OBJECT
public:
    explicit HelpHint(QWidget* parent = nullptr);
};
