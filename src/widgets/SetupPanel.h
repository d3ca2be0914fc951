// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stores/SettingsStore.h"

#include <QColor>
#include <QFrame>
#include <QList>

#include <utility>
#include <vector>

struct CalculatorDescription;
class NumberField;
class QLabel;
class QPushButton;
class StoredRates;

// What a kind of window shows on its Setup panel: the panel's given name and colour, the
// stored rates it has, top to bottom, and where its buttons sit.
struct SetupPanelKind {
    const char* objectName;
    QColor background;
    QList<SetupField> fields;
    enum class Buttons { Right, Centred } buttons;
};

// The Setup panel: the stored rates a window calculates with, shown over its other controls
// until "O&K" saves them. Each field is that of the calculator input its rate fills, with the
// description's caption and limits.
class SetupPanel : public QFrame {
    Q_OBJECT
public:
    SetupPanel(const SetupPanelKind& kind, const CalculatorDescription& description, QWidget* parent);

    // Null for a rate this kind of panel does not show.
    NumberField* field(SetupField setting) const;
    void focusFirstField();
    QPushButton* okButton() const { return ok_; }
    // The store's message when the rates could not be read (empty when they were), with the
    // fields of its record that could not be: the panel's note says what the fields show.
    void setReadFailure(const QString& failure, const QList<SetupFieldFault>& faults = {});
    // Remembers the rates shown as the panel opens, for putBack.
    void keepShownRates();
    // Closing without O&K: the rates (and so the window's) are those the panel opened with.
    void putBack();
    // O&K: writes the rates to the settings store. Once written, `stored` knows them, the note
    // goes and the panel hides: true. A failure is shown, and the panel stays with what was
    // typed in it, so that O&K can be pressed again: false.
    bool save(const QList<QPair<SetupField, double>>& rates, StoredRates& stored);

signals:
    // The panel's Close button or Escape: close it without saving.
    void closeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<std::pair<SetupField, NumberField*>> fields_;  // top to bottom
    QPushButton* ok_;
    QLabel* readFailure_;
    std::vector<double> kept_;
};
