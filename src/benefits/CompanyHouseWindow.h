// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"
#include "BenefitWindow.h"
#include "printing/ReportEngine.h"
#include "reports/ReportTypes.h"

#include <QWidget>

// frmCompHouse, "Company House": the taxable value of accommodation provided by the
// employer, kept in the program's CompanyHouseData so that it outlives the window.
class CompanyHouseWindow : public BenefitWindow {
    Q_OBJECT
public:
    explicit CompanyHouseWindow(CompanyHouseData& data, QWidget* parent = nullptr);

    bool calculate() override;

protected:
    void printRecord(ReportDestination destination) override;

private:
    void buildControls();

    CompanyHouseData& data_;
    BenefitInputs inputs_;
    ReportEngine reportEngine_;  // this window's own report engine
};
