#pragma once

#include "PayPeriodValues.h"

// Days of a calendar month in the tax year (February 2011 has 28).
int DaysOfMonth(int month);

// The tax on the days from StartDate to EndDate within one month, and the taxed share of the
// travel allowance. The medical aid contributions count only from 65.
void CalcMonthlyTax(MonthlyValues& values);

// UIF and the skills levy of the month's payment, against the monthly UIF limit.
void CalcUifSdl(MonthlyValues& values);

// UIF and the skills levy of one payment against the UIF limit of its period (monthly, weekly
// and daily alike).
ContributionResults PayPeriodContributions(const PayPeriodInputs& in, const PayPeriodSettings& rates, double periodLimit);

// The taxed share of the travel allowance in whole rand, as the monthly window shows it
// (to the nearest rand, a half to the even rand).
double WholeRandTaxableTravel(double taxableTravel);
