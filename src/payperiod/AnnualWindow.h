// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"
#include "PayPeriodWindowOf.h"

class DateField;
class NumberField;

// frmAnnual: SITE and PAYE for a period of the tax year from one day to the whole year.
class AnnualWindow : public PayPeriodWindowOf<AnnualValues> {
    Q_OBJECT
public:
    explicit AnnualWindow(QWidget* parent = nullptr);
};
