// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodWindows.h"

#include "AnnualWindow.h"
#include "DailyWindow.h"
#include "MonthlyWindow.h"
#include "WeeklyWindow.h"

// Pairs each window's name with a function that creates that window only when it is called, so
// building the list opens none of them.
std::vector<WindowMaker> PayPeriodWindows()
{
    return {
        {QStringLiteral("frmAnnual"), [] { return new AnnualWindow; }},
        {QStringLiteral("frmMonthly"), [] { return new MonthlyWindow; }},
        {QStringLiteral("frmWeekly"), [] { return new WeeklyWindow; }},
        {QStringLiteral("frmDaily"), [] { return new DailyWindow; }},
    };
}
