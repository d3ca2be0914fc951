// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"
#include "PayPeriodWindowOf.h"

// frmDaily: the tax, UIF and skills levy on one day's pay.
class DailyWindow : public PayPeriodWindowOf<DailyValues> {
    Q_OBJECT
public:
    explicit DailyWindow(QWidget* parent = nullptr);
};
