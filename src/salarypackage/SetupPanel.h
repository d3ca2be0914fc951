#pragma once

#include "taxyear/SettingsStore.h"

#include <QFrame>
#include <QMap>

class NumberField;
class QPushButton;

// The Setup panel of a salary package window: the eight rates of the settings store, shown
// over the window until "O&K" saves them.
class SetupPanel : public QFrame {
    Q_OBJECT
public:
    explicit SetupPanel(QWidget* parent = nullptr);

    NumberField* field(SetupField setting) const { return fields_.value(setting); }
    QPushButton* okButton() const { return ok_; }

private:
    QMap<SetupField, NumberField*> fields_;
    QPushButton* ok_;
};
