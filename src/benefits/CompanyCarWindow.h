// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitWindow.h"
#include "SharedRecords.h"

class EitherOrPair;
class NumberField;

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
    NumberField* carValue_ = nullptr;
    NumberField* period_ = nullptr;
    NumberField* firstCar_ = nullptr;
    NumberField* secondCar_ = nullptr;
    EitherOrPair* fuelPair_ = nullptr;
    EitherOrPair* maintenancePair_ = nullptr;
};
