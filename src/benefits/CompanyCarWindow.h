// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"
#include "BenefitWindow.h"

// frmCompCar, "Company Motor Vehicle": the taxable value of the use of an employer's car,
// kept in the program's CompanyCarData so that it outlives the window.
class CompanyCarWindow : public BenefitWindow {
    Q_OBJECT
public:
    explicit CompanyCarWindow(CompanyCarData& data, QWidget* parent = nullptr);

    bool calculate() override;

protected:
    void printRecord(ReportDestination destination) override;

private:
    void buildControls();

    CompanyCarData& data_;
    BenefitInputs inputs_;
};
