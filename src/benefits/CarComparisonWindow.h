// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"
#include "BenefitWindow.h"
#include "CarComparison.h"
#include "taxyear/NamedOutput.h"

#include <QList>

#include <functional>
#include <string_view>
#include <vector>

class NumberField;
class QRadioButton;

// frmCarComparison, "Car Comparison": the yearly tax with a company car beside the tax with
// a travel allowance (vehicle slot 3 of the travel store). The inputs live in the shared
// records; the window copies them in and calculates every time it becomes active.
class CarComparisonWindow : public BenefitWindow {
    Q_OBJECT
public:
    CarComparisonWindow(ComparisonData& data, TravelStore& store, QWidget* parent = nullptr);

    // Nothing happens while no taxable income is entered: false, and no figure changes.
    bool calculate() override;

protected:
    void nothingToPrint() override;
    void printRecord(ReportDestination destination) override;

private:
    QWidget* buildCompanyCarHalf();
    QWidget* buildTravelHalf();
    void connectInputs();
    void activated();
    // Each figure into its field (those `shows` picks, where given), as the window's own setting.
    void showFigures(const std::vector<NamedOutput>& figures, const std::function<bool(std::string_view objectName)>& shows = {});

    ComparisonData& data_;
    TravelStore& store_;
    ComparisonFigures figures_;
    bool showing_ = false;  // the window, not the user, is filling its fields

    QList<NumberField*> left_;       // silgEdit1 to silgEdit7
    QList<NumberField*> travel_;     // silgEdit8 to silgEdit18
    NumberField* taxWithAllowance_;  // silgEdit19
    QRadioButton* noRecord_;
    QRadioButton* yesRecord_;
};
