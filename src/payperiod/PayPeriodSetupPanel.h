// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/SettingsStore.h"

#include <QFrame>

#include <QList>

#include <vector>

struct CalculatorDescription;
class NumberField;
class QLabel;
class QPushButton;
struct PayPeriodSettings;

// Frame3: the UIF and skills levy rates and the UIF monthly limit of a pay-period window,
// shown over the window's other controls. Typing changes the window's stored rates at once.
class PayPeriodSetupPanel : public QFrame {
    Q_OBJECT
public:
    // The rates' captions and limits are those of the window's description.
    PayPeriodSetupPanel(const CalculatorDescription& description, PayPeriodSettings& settings, QWidget* parent);

    // Shows the stored rates in the fields.
    void showSettings();
    double uifLimitShown() const;
    void focusFirstField();
    QPushButton* okButton() const { return okButton_; }
    // The store's message when the rates could not be read (empty when they were), with the
    // fields of its record that could not be: the panel's note says what the fields show.
    void setReadFailure(const QString& failure, const QList<SetupFieldFault>& faults = {});
    // Remembers the rates shown as the panel opens, for putBack.
    void keepShownRates();
    // Closing without O&K: the rates (and so the window's) are those the panel opened with.
    void putBack();

signals:
    // The panel's Close button or Escape: close it without saving.
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PayPeriodSettings& settings_;
    QList<NumberField*> fields_;  // in the order of the rates' table
    QPushButton* okButton_;
    QLabel* readFailure_;
    std::vector<double> kept_;
};
