// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"
#include "PayPeriodWindowOf.h"

// frmWeekly: the tax, UIF and skills levy on one week's pay.
class WeeklyWindow : public PayPeriodWindowOf<WeeklyValues> {
    Q_OBJECT
public:
    explicit WeeklyWindow(QWidget* parent = nullptr);
};
