// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"
#include "PayPeriodWindowOf.h"

// frmMonthly: the tax, UIF and skills levy on the pay for days within one calendar month.
class MonthlyWindow : public PayPeriodWindowOf<MonthlyValues> {
    Q_OBJECT
public:
    explicit MonthlyWindow(QWidget* parent = nullptr);

    bool calculate() override;

private:
    ResultField* taxableTravel_;
    NumberField* medical_ = nullptr;
};
