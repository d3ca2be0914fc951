// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"
#include "PayPeriodWindow.h"

// frmWeekly: the tax, UIF and skills levy on one week's pay.
class WeeklyWindow : public PayPeriodWindow {
    Q_OBJECT
public:
    explicit WeeklyWindow(QWidget* parent = nullptr);

    bool calculate() override;
    const WeeklyValues& values() const { return values_; }

protected:
    void printInLanguage(ReportLanguage language, ReportDestination destination) override;
    QWidget* focusTargetOf(CheckFocus focus) const override;

private:
    WeeklyValues values_;
    NumberField* thisWorkWeek_;
};
