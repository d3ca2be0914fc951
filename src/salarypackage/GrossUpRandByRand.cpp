// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrossUpRandByRand.h"

// Tries the salaries on a private copy, so a search that hits the limit leaves the caller's values
// as RefuseGrossUp left them, apart from CalcFailed.
GrossUpOutcome CalcGrossUpRandByRand(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period, double searchLimit)
{
    if (const auto refusal = RefuseGrossUp(values))
        return *refusal;

    SalaryPackageValues work = values;
    const GrossUpSetup setup = PrepareGrossUp(year, work, period);
    for (;;) {
        // Tested before the rand is added: from 10, a limit of 10.5 still lets 11 be tried.
        if (work.GrossSearch >= searchLimit) {
            values.CalcFailed = true;
            return GrossUpOutcome::SearchLimitReached;
        }
        work.GrossSearch = work.GrossSearch + 1;
        if (GrossUpPass(year, work, setup) > work.NetRequired)
            break;
    }
    work.CalcFailed = false;
    values = work;
    return GrossUpOutcome::Calculated;
}
