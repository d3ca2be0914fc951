#pragma once

#include "PayPeriodValues.h"

// SITE, PAYE and their total for a period of the tax year from one day to the whole year.
// The medical aid contributions count only from 65; the amount typed is left as it is.
void CalcAnnualTax(AnnualValues& values);
