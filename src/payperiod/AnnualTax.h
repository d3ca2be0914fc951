// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"

struct TaxYear;
class Working;

// SITE, PAYE and their total for a period of the tax year from one day to the whole year.
// The medical aid contributions count only from 65; the amount typed is left as it is.
// Records its steps into `working` when given one.
void CalcAnnualTax(const TaxYear& year, AnnualValues& values, Working* working = nullptr);
