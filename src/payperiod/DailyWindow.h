// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"
#include "PayPeriodWindow.h"

// frmDaily: the tax, UIF and skills levy on one day's pay.
class DailyWindow : public PayPeriodWindow {
    Q_OBJECT
public:
    explicit DailyWindow(QWidget* parent = nullptr);

    bool calculate() override;
    const DailyValues& values() const { return values_; }

protected:
    void printInLanguage(ReportLanguage language, ReportDestination destination) override;

private:
    DailyValues values_;
};
