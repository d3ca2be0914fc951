// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"

struct TaxYear;
class Working;

// The tax on one week's pay for ThisWorkWeek days of a NormalWorkWeek-day week.
// ThisWorkWeek must not be 0 (the weekly window's checks see to it).
// The medical aid contributions count only from 65. Each records its steps into `working`
// when given one.
void CalcWeeklyTax(const TaxYear& year, WeeklyValues& values, Working* working = nullptr);

// The tax on one day's pay. The medical aid contributions count only from 65.
void CalcDailyTax(const TaxYear& year, DailyValues& values, Working* working = nullptr);

// UIF and the skills levy of the payment, against the monthly UIF limit converted to the period.
void CalcUifSdl(const TaxYear& year, WeeklyValues& values, Working* working = nullptr);
void CalcUifSdl(const TaxYear& year, DailyValues& values, Working* working = nullptr);
