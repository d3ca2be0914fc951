// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "payperiod/AnnualWindow.h"
#include "payperiod/DailyWindow.h"
#include "payperiod/MonthlyWindow.h"
#include "payperiod/WeeklyWindow.h"

#include <memory>

// A fresh pay-period window by its given name.
inline std::unique_ptr<PayPeriodWindow> MakePayPeriodWindow(const QString& name)
{
    if (name == QLatin1String("frmAnnual"))
        return std::make_unique<AnnualWindow>();
    if (name == QLatin1String("frmMonthly"))
        return std::make_unique<MonthlyWindow>();
    if (name == QLatin1String("frmWeekly"))
        return std::make_unique<WeeklyWindow>();
    // Every name other than the three above ends here, including a misspelt or empty one. The
    // comparisons are case-sensitive, so "frmmonthly" also gives a daily window, not a null
    // pointer.
    return std::make_unique<DailyWindow>();
}
