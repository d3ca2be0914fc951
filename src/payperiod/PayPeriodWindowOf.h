// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodSequences.h"
#include "PayPeriodWindow.h"
#include "reports/Printout.h"

// A pay-period window over its calculator's values: Calculate runs the calculator's sequence
// on them and shows what it gives, Print prints the printout made of them.
template <typename Values>
class PayPeriodWindowOf : public PayPeriodWindow {
public:
    bool calculate() override { return showOutcome(sequence_(year(), values_, freshWorking())); }
    const Values& values() const { return values_; }

protected:
    using Sequence = PayPeriodOutcome (*)(const TaxYear&, Values&, Working*);
    using PrintoutOf = Printout (*)(const TaxYear&, const Values&, ReportLanguage, ReportDestination);

    PayPeriodWindowOf(const QString& name, const QString& caption, const CalculatorDescription& description, Rates rates, Sequence sequence,
                      PrintoutOf printout, QWidget* parent)
        : PayPeriodWindow(name, caption, description, rates, parent), sequence_(sequence), printout_(printout)
    {
    }

    Values values_;

private:
    void printInLanguage(ReportLanguage language, ReportDestination destination) final
    {
        print(printout_(year(), values_, language, destination));
    }

    Sequence sequence_;
    PrintoutOf printout_;
};
