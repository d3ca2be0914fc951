// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"

struct TaxYear;
class Working;

// The tax on the days from StartDate to EndDate within one month, and the taxed share of the
// travel allowance. The medical aid contributions count only from 65. Records its steps into
// `working` when given one (so do the calculations below).
void CalcMonthlyTax(const TaxYear& year, MonthlyValues& values, Working* working = nullptr);

// UIF and the skills levy of the month's payment, against the monthly UIF limit.
void CalcUifSdl(const TaxYear& year, MonthlyValues& values, Working* working = nullptr);

// UIF and the skills levy of one payment against the UIF limit of its period (monthly, weekly
// and daily alike).
ContributionResults PayPeriodContributions(const TaxYear& year, const PayPeriodInputs& in, const PayPeriodSettings& rates,
                                           double periodLimit, Working* working = nullptr);

// The income of a pay period before it is made yearly: its rule, term by term.
void RecordPeriodIncome(Working& working, const TaxYear& year, const PayPeriodInputs& in, double medical, double periodIncome);

// The tax deducted: the period's share of the yearly tax and the tax on the bonus.
void RecordPeriodTaxResult(Working& working, double periodTax, double bonusTax, double tax);

// The tax on the bonus: the yearly tax with it (before rebates, and after them unless rebate
// is 0) less the yearly tax without it.
void RecordBonusTax(Working& working, const TaxYear& year, double yearWithBonus, double taxWithBefore, double rebate, double taxWith,
                    double taxWithout, double bonusTax);

// The taxed share of the travel allowance in whole rand, as the monthly window shows it
// (to the nearest rand, a half to the even rand).
double WholeRandTaxableTravel(double taxableTravel);
