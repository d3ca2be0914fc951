// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaxYear.h"

std::size_t IncomeTaxBandOf(const TaxYear& year, double taxable)
{
    const auto& bands = year.IncomeTaxBands;
    std::size_t band = 0;
    while (band + 1 < bands.size() && taxable > bands[band].upperBound)
        ++band;
    return band;
}

double CalcIncomeTax(const TaxYear& year, double taxable)
{
    const auto& bands = year.IncomeTaxBands;
    const std::size_t band = IncomeTaxBandOf(year, taxable);
    // Worked in extended precision and rounded to a double once, at the end.
    const long double above = static_cast<long double>(taxable) - bands[band].lowerBound;
    const long double tax = bands[band].baseTax + above * bands[band].ratePercent / 100.0L;
    return static_cast<double>(tax);
}
