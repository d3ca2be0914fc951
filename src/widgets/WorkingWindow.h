// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class CalculatorWindow;
class QComboBox;
class QLabel;
class QTableWidget;

// "Working": the steps of the last Calculate of the calculator window it follows, one row a
// step under its section, with the rule applied and the amount. Says when the calculator's
// inputs have changed since, and copies the working as text. For a calculator whose printout
// comes in Afrikaans too, it offers the working in English or Afrikaans.
class WorkingWindow : public QWidget {
    Q_OBJECT
public:
    explicit WorkingWindow(QWidget* parent = nullptr);

    // Shows the working of `calculator` from now on (every Calculate brings it up to date).
    void follow(CalculatorWindow* calculator);
    CalculatorWindow* followed() const { return calculator_; }

    // The working as the Copy button puts it on the clipboard.
    QString text() const;

private:
    void showWorking();
    bool afrikaans() const;
    void inputsChanged();
    void copy();

    QPointer<CalculatorWindow> calculator_;
    QLabel* heading_;
    QLabel* note_;
    QComboBox* language_;
    QTableWidget* table_;
    QList<QMetaObject::Connection> watching_;
};
