// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/SettingsStore.h"

#include <QFrame>
#include <QMap>

#include <utility>
#include <vector>

struct CalculatorDescription;
class NumberField;
class QLabel;
class QPushButton;

// The Setup panel of a salary package window: the eight rates of the settings store, shown
// over the window until "O&K" saves them.
class SetupPanel : public QFrame {
    Q_OBJECT
public:
    // The rates of the package calculators, as their description gives them.
    explicit SetupPanel(const CalculatorDescription& description, QWidget* parent = nullptr);

    NumberField* field(SetupField setting) const { return fields_.value(setting); }
    QPushButton* okButton() const { return ok_; }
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
    QMap<SetupField, NumberField*> fields_;
    QPushButton* ok_;
    QLabel* readFailure_;
    std::vector<std::pair<SetupField, double>> kept_;
};
