// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageValues.h"
#include "reports/ReportTypes.h"

#include "widgets/CalculatorWindow.h"
#include "widgets/StoredRates.h"

#include <array>
#include <optional>

class CentsField;
class NumberField;
class QLabel;
class QPushButton;
class QRadioButton;
class RaPanel;
class ResultField;
class SetupPanel;
struct CalculatorDescription;

// The four salary package windows: gross-up ("Tavrin") and forward ("Morvel"), each for a
// month or a year.
enum class SalaryPackageKind { TavrinMon, TavrinAnn, MorvelMon, MorvelAnn };

class SalaryPackageWindow : public CalculatorWindow {
    Q_OBJECT
public:
    // Reads the rates from the settings store; a store that cannot be read is reported, and
    // until the rates are read or saved Calculate and Print say why they do nothing.
    explicit SalaryPackageWindow(SalaryPackageKind kind, QWidget* parent = nullptr);

    const SalaryPackageValues& values() const { return values_; }

    // "&Calculate". False when the calculation did not run (its results show the last run's
    // figures again): nothing is printed then.
    bool calculate() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool entriesReady() override;
    void nothingToPrint() override;
    void printPanelOpened() override;
    void printRecord(ReportDestination destination) override;

private:
    bool isGrossUp() const;
    PackagePeriod period() const;
    struct Rows;
    void buildMainArea();
    void addAmountRows(Rows& rows, const CalculatorDescription& described);
    void addRaRow(Rows& rows, const CalculatorDescription& described);
    void addDeductionRows(Rows& rows, const CalculatorDescription& described);
    void addOtherExpenseRows(Rows& rows, const CalculatorDescription& described);
    void addTotalRows(Rows& rows, const CalculatorDescription& described);
    void addOnceOffNote(Rows& rows, const CalculatorDescription& described);
    void connectInputs();
    void readSettings();
    void setOnceOffNoteVisible(bool visible);
    void setButtonsEnabled(bool enabled, bool printEnabled);
    void showSetup();
    void saveSetup();
    void closeSetup();
    void showRaExplained();
    void placePanel(QWidget* panel);

    SalaryPackageKind kind_;
    SalaryPackageValues values_;

    NumberField* age_ = nullptr;
    CentsField* amount_ = nullptr;
    CentsField* carValue_ = nullptr;
    CentsField* travelAllowance_ = nullptr;
    CentsField* medAidEmployee_ = nullptr;
    NumberField* mainMembers_ = nullptr;
    NumberField* extraMembers_ = nullptr;
    CentsField* otherFringe_ = nullptr;
    CentsField* raDeduction_ = nullptr;
    QRadioButton* directiveNo_ = nullptr;
    QRadioButton* directiveYes_ = nullptr;
    CentsField* medDeductions_ = nullptr;
    std::array<CentsField*, 4> otherAmount_{};
    QLabel* onceOffBefore_ = nullptr;
    ResultField* onceOff_ = nullptr;
    QLabel* onceOffAfter_ = nullptr;

    ResultField* amountCC_ = nullptr;  // forward windows only
    CentsField* carCostCC_ = nullptr;
    ResultField* travelAllowanceCC_ = nullptr;
    CentsField* medAidEmployerCC_ = nullptr;
    ResultField* otherFringeCC_ = nullptr;
    std::array<CentsField*, 4> otherAmountCC_{};

    QPushButton* settings_ = nullptr;
    QPushButton* raExplained_ = nullptr;

    SetupPanel* setupPanel_ = nullptr;
    RaPanel* raPanel_ = nullptr;
    std::optional<StoredRates> rates_;
};
