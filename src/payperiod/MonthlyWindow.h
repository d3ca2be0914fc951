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
    void printRecord(ReportLanguage language, ReportDestination destination) override;
    QWidget* focusTargetOf(CheckFocus focus) const override;

private:
    MonthlyValues values_;
    NumberField* medical_;
    DateField* dtMStartDate_;
    DateField* dtMEndDate_;
    ResultField* numMTAAns_;
    ResultField* numMAns_;
};
