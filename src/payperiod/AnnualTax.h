#pragma once

#include "PayPeriodValues.h"

// SITE, PAYE and their total for a period of the tax year from one day to the whole year.
// Zeroes the medical amount of an employee under 65.
void CalcAnnualTax(AnnualValues& values);
