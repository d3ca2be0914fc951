#pragma once

#include "stores/SettingsStore.h"

#include <QFrame>
#include <QMap>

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
    // The store's message when the rates could not be read (empty when they were): the panel
    // shows it and refuses O&K until all eight rates have been typed, so that zeros standing in
    // for unread rates are never saved over the user's rates.
    void setReadFailure(const QString& failure);

private:
    QMap<SetupField, NumberField*> fields_;
    QPushButton* ok_;
    QLabel* readFailure_;
    QList<NumberField*> untyped_;  // after a read failure: the fields not typed yet
};
