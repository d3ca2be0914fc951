// SPDX-License-Identifier: GPL-3.0-or-later
#include "RaExplanation.h"

#include "PackageRules.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxYearText.h"

#include <cmath>
#include <cstdio>

// Builds the R/A explanation's two text lines in annual figures. RaLineA and RaLineC scale the
// stored amounts of the period by the periods in a year and pass them through FormatRaAmount,
// which rounds to cents and groups the digits.
std::string FormatRaAmount(double x)
{
    char plain[64];
    std::snprintf(plain, sizeof plain, "%.2f", RoundedHalfUp(x, 2));
    std::string digits(plain);
    std::string sign;
    // The sign is set aside so that the grouping below counts digits only.
    if (!digits.empty() && digits.front() == '-') {
        digits.erase(0, 1);
        if (digits.find_first_not_of("0.") != std::string::npos)
            sign = "-";  // no "-0.00"
    }
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    // Working from the right keeps the positions still to come valid: 1234567 becomes "1234 567",
    // then "1 234 567".
    for (std::size_t at = whole.size(); at > 3; at -= 3)
        whole.insert(at - 3, 1, ' ');
    return sign + whole + digits.substr(point);
}

std::string RaLineA(const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period)
{
    const double perYear = PackageRules::PeriodsPerYear(year, period);
    const double pension = values.PensionDeducted * perYear;
    const double limitA = values.LimitA * perYear;
    const bool negative = year.RaLimitA - pension < 0;
    return "ie: " + RandText(year.RaLimitA) + " - R" + FormatRaAmount(pension) + (negative ? " = - R" : " = R")
           + FormatRaAmount(std::fabs(limitA));
}

std::string RaLineC(const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period)
{
    const double perYear = PackageRules::PeriodsPerYear(year, period);
    // Undoes the rate to get the income back, so the rate must not be 0: a limit of 150 at 0.15
    // gives 1 000 a month, 12 000 over 12 months.
    const double income = values.LimitC / year.RaLimitRate * perYear;
    const double limitC = values.LimitC * perYear;
    return "ie: R " + FormatRaAmount(income) + " X " + PercentText(year.RaLimitRate) + " = R" + FormatRaAmount(limitC);
}
