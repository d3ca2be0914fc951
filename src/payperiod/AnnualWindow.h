// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"
#include "PayPeriodWindow.h"

class DateField;
class NumberField;

// frmAnnual: SITE and PAYE for a period of the tax year from one day to the whole year.
class AnnualWindow : public PayPeriodWindow {
    Q_OBJECT
public:
    explicit AnnualWindow(QWidget* parent = nullptr);

    bool calculate() override;
    const AnnualValues& values() const { return values_; }

protected:
    void printInLanguage(ReportLanguage language, ReportDestination destination) override;
    QWidget* focusTargetOf(CheckFocus focus) const override;

private:
    AnnualValues values_;
    DateField* startDate_;
    DateField* endDate_;
};
