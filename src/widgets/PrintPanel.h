// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/ReportTypes.h"

#include <QFrame>

class QCheckBox;
class QPushButton;
class QRadioButton;
class TextField;

// How a window family's print panel looks.
struct PrintPanelOptions {
    QString frameName = QStringLiteral("Frame1");             // "fraPrint" on the pay-period windows
    QString nameCaption = QStringLiteral("Employee name :");  // the salary package windows have their own
    QString nameBoxName = QStringLiteral("Text1");            // "Text2", "Text3" on some windows
    bool languageChoice = false;                              // the pay-period windows only
};

// The panel a calculator window shows when its Print button is pressed: the employee's name,
// on some windows the language, whether the working is printed after the printout, and the
// choice of printing directly or viewing. The window
// does its print step on printRequested; the panel then hides itself and says closed(), as
// it does on Cancel.
class PrintPanel : public QFrame {
    Q_OBJECT
public:
    explicit PrintPanel(const PrintPanelOptions& options, QWidget* parent = nullptr);

    // Shows the panel in the middle of its window, in front of everything else there.
    void open();

    QString name() const;
    TextField* nameBox() const { return nameBox_; }
    ReportLanguage language() const;
    // "Include the working": off until the user ticks it, and kept for the next print.
    bool includeWorking() const;
    ReportDestination pendingDestination() const { return pendingDestination_; }
    QPushButton* printDirectlyButton() const { return printDirectly_; }

signals:
    // The pending destination is set; the window writes its record and starts the engine.
    void printRequested(ReportDestination destination);
    // After a print or Cancel, once the panel is hidden.
    void closed();

private:
    void print(ReportDestination destination);
    void cancel();

    TextField* nameBox_ = nullptr;
    QRadioButton* english_ = nullptr;
    QRadioButton* afrikaans_ = nullptr;
    QCheckBox* includeWorking_ = nullptr;
    QPushButton* printDirectly_ = nullptr;
    ReportDestination pendingDestination_ = ReportDestination::Window;
};
