// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodChecks.h"
#include "reports/ReportTypes.h"
#include "widgets/CalculatorWindow.h"
#include "widgets/StoredRates.h"

#include <optional>
#include <string>

struct CalculatorDescription;
class DateField;
class NumberField;
class QGridLayout;
class QPushButton;
class ResultField;
class SetupPanel;
struct PayPeriodOutcome;
struct Printout;
struct PayPeriodInputs;
struct PayPeriodSettings;

// What the annual, monthly, weekly and daily windows share: a column of labelled fields,
// the result fields below them, the button row, and for all but the annual window the
// Setup panel with its rates. calculate() is false when a check stopped it (the results stay
// as they were).
class PayPeriodWindow : public CalculatorWindow {
    Q_OBJECT
protected:
    enum class Rates { None, FromSettingsStore };

    PayPeriodWindow(const QString& name, const QString& caption, const CalculatorDescription& description, Rates rates, QWidget* parent);

    // Form rows, top to bottom. unit is "R" left of an amount, "%" right of a rate, or empty.
    void addInputRow(const QString& label, QWidget* field, const QString& unit = {});
    // The rows every window starts with, age to retirement annuity, as its calculator's
    // description gives them; each field is bound to its member of in, and a field taking cents
    // enters its text again when left. besideTravel, if any, stands beside the travel allowance.
    void addPayRows(PayPeriodInputs& in, QWidget* besideTravel = nullptr);
    // A row for a field the description names, under the description's caption.
    void addDescribedRow(QWidget* field);
    // A new result row showing the figure the description puts in the field of that name,
    // under the description's caption.
    void addResultRow(const char* objectName);
    // Puts an extra result beside the last row's field.
    void addBesideLastRow(QWidget* field);
    // numMAns1 to numMAns3: UIF of the employee and the employer, and the skills levy.
    void addContributionRows();
    // The button row; call once, after the last form row. Fixes the window's size. The print
    // panel's name goes into employeeName at every change.
    void finishWindow(std::string& employeeName);

    // Every change of a field goes straight into its stored value.
    void bind(NumberField* field, double& stored);
    void bind(DateField* field, int& stored);
    // Leaving the field enters its text again as its value (an empty field becomes 0).
    void reenterWhenLeft(NumberField* field);
    // The rows of the description's StartDate and EndDate: each field opens on its default and
    // puts every change into start or end, a date typed outside its bounds is refused with the
    // window's words, and a check that finds fault with a date gives its field the focus.
    void addDateRows(DateField* startDate, DateField* endDate, int& start, int& end);
    // The field a check that finds fault with focus gives the focus to.
    void setFocusTarget(CheckFocus focus, QWidget* target) { focusTargets_[static_cast<int>(focus)] = target; }

    // Reads the four rates on opening into stored and the Setup panel. A failure is shown;
    // until the rates are read or saved, Calculate and Print say why they do nothing.
    void openWithStoredSettings(PayPeriodSettings& stored);
    bool entriesReady() override;

    // A check that stopped the calculation is shown; else its figures, each in the fields its
    // description names. False when a check stopped it.
    bool showOutcome(const PayPeriodOutcome& outcome);
    void showFailure(const CheckFailure& failure);
    // Writes the window's record in the language chosen and starts the report engine.
    virtual void printInLanguage(ReportLanguage language, ReportDestination destination) = 0;
    // Writes the printout's record and starts the main window's report engine, with the
    // working page when the print panel asks for it.
    void print(const Printout& printout);

private:
    void printRecord(ReportDestination destination) final;
    int describedDefaultDate(const char* inputName) const;
    void showSetupPanel();
    void acceptSetupPanel();
    void closeSetupPanel();
    void enableButtons(bool enabled);

    const CalculatorDescription& description_;
    QGridLayout* form_;
    int row_ = 0;
    QPushButton* settingsButton_ = nullptr;
    QWidget* focusTargets_[4] = {};  // by CheckFocus
    SetupPanel* setupPanel_ = nullptr;
    PayPeriodSettings* settings_ = nullptr;
    std::optional<StoredRates> rates_;
};
