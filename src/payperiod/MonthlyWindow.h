// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"
#include "PayPeriodWindow.h"

// frmMonthly: the tax, UIF and skills levy on the pay for days within one calendar month.
class MonthlyWindow : public PayPeriodWindow {
    Q_OBJECT
public:
    explicit MonthlyWindow(QWidget* parent = nullptr);

    bool calculate() override;
    const MonthlyValues& values() const { return values_; }

protected:
    void printInLanguage(ReportLanguage language, ReportDestination destination) override;
    QWidget* focusTargetOf(CheckFocus focus) const override;

private:
    MonthlyValues values_;
    DateField* startDate_;
    DateField* endDate_;
    ResultField* taxableTravel_;
    NumberField* medical_ = nullptr;
};
