// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Named.h"
#include "reports/ReportTypes.h"
#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

#include <QWidget>

#include <functional>
#include <vector>

// How a folder makes each of its calculator windows, under the window's given name; the main
// window opens them by that name.
struct WindowMaker {
    QString window;
    std::function<QWidget*()> make;
};

class EscapeRestore;
class PrintPanel;
struct PrintPanelOptions;
class QHBoxLayout;
class QLayout;
class QPushButton;

// What every calculator window shares: its given name and caption, the fixed border, the
// "&OK" / "&Calculate" / "&Print" row and the print panel.
//
// OK closes the window. Calculate and Print first take what is being typed, as if the field
// had been left; a refused entry (or entriesReady) stops them. Print calculates the inputs on
// screen and shows the print panel, or says why nothing is printed; the panel's print step
// calculates once more (the fields stay open while it shows) and then prints.
//
// The keyboard is where the user can see it: the window opens with the focus in its first
// control, and Tab goes only to controls that show, are enabled and are not covered.
class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    // The window's calculation, results into its result fields. False when there is nothing
    // to show (a check has said why, or nothingToPrint will).
    virtual bool calculate() = 0;

    // The steps of the last calculation, as it recorded them.
    const Working& working() const { return working_; }

signals:
    // A calculation has recorded its working (sent once it has finished).
    void workingChanged();

    // Print was pressed and its calculation showed figures; the print panel shows.
    void printRequested();

protected:
    // Sizeable: the window keeps the ordinary border the main window gives it.
    enum class Border { WithMinimise, WithoutMinimise, Sizeable };

    CalculatorWindow(const QString& name, const QString& caption, Border border, QWidget* parent);

    QPushButton* okButton() const { return okButton_; }
    QPushButton* calculateButton() const { return calculateButton_; }
    QPushButton* printButton() const { return printButton_; }
    PrintPanel* printPanel() const { return printPanel_; }

    // The year every window calculates, shows and prints for: handed to all it calls.
    static const TaxYear& year() { return CurrentTaxYear(); }

    // An empty working for the calculation that is starting to record into.
    Working* freshWorking();

    // The print panel of this window; call once, before the window is laid out.
    void makePrintPanel(const PrintPanelOptions& options);
    // Tab goes through the controls in the order given, then to OK, Calculate and Print.
    void setTabOrderBeforeButtons(const QList<QWidget*>& controls);
    // OK, Calculate, then any extra buttons, then Print.
    QHBoxLayout* buttonRow(const QList<QPushButton*>& beforePrint = {});
    // The window's layout: content above the buttons, at a fixed size wide enough for the
    // print panel to show whole.
    void layOutFixed(QLayout* content, QLayout* buttons);

    // Key preview: the window sees Enter and Escape before any of its controls (and after an
    // open panel). Enter presses a focused button, or calculates and moves to OK; Escape puts
    // back what the field had when it got the focus (the fields are named on the returned
    // keeper). focusSinkName is the hidden control that holds the focus meanwhile.
    EscapeRestore* useKeyPreview(const char* focusSinkName);

    // More checks Calculate, Print and Enter make after the field is taken (the travel dates).
    virtual bool entriesReady() { return true; }
    // Says why Print prints nothing when calculate showed nothing; a check says its own.
    virtual void nothingToPrint() {}
    // Runs once the print panel shows (the name box has the focus).
    virtual void printPanelOpened() {}
    // Writes the window's record and starts the report engine, with printedWorking().
    virtual void printRecord(ReportDestination destination) = 0;
    // While printRecord runs: the working of the calculation it prints when the print panel's
    // "Include the working" is ticked, else null.
    const Working* printedWorking() const;
    // Off where the printout is quick and the hourglass stays away (the travel allowance).
    void setHourglassWhilePrinting(bool on) { hourglassWhilePrinting_ = on; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window opens with the keyboard in its first control, never in a hidden panel's box.
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab pass by a control that is hidden, disabled or covered (by a panel
    // shown in front, by a blank box).
    bool focusNextPrevChild(bool next) override;

private:
    bool takeEntries();
    void print();
    void printStep(ReportDestination destination);

    QPushButton* okButton_;
    QPushButton* calculateButton_;
    QPushButton* printButton_;
    PrintPanel* printPanel_ = nullptr;
    EscapeRestore* escapeRestore_ = nullptr;
    bool hourglassWhilePrinting_ = true;
    Working working_;
};
