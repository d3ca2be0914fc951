// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PackageWorking.h"
#include "SalaryPackageValues.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"
#include "taxyear/TaxYear.h"

// The tax-year rules that the gross-up and the forward calculation share, per period, for the
// year they are handed.
namespace PackageRules {

inline double PeriodsPerYear(const TaxYear& year, PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? year.MonthsInYear : 1.0;
}

inline double CarBenefit(const TaxYear& year, double carValue, PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? carValue * year.CarBenefitRate : carValue * year.CarBenefitRate * year.MonthsInYear;
}

inline bool UnderSeniorAge(const TaxYear& year, const SalaryPackageValues& values)
{
    return !IsSenior(year, values.Age);
}

inline double MedicalCap(const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period)
{
    const double monthly = values.MainMembers * year.MedCapMain + values.ExtraMembers * year.MedCapExtra;
    return period == PackagePeriod::Monthly ? monthly : monthly * year.MonthsInYear;
}

inline double LimitA(const TaxYear& year, double pensionDeducted, PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? (year.RaLimitA - pensionDeducted * year.MonthsInYear) / year.MonthsInYear
                                            : year.RaLimitA - pensionDeducted;
}

inline double LimitB(const TaxYear& year, PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? year.RaLimitB / year.MonthsInYear : year.RaLimitB;
}

inline double UifLimit(const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? values.UifMonthlyLimit : year.MonthsInYear * values.UifMonthlyLimit;
}

// A member of a retirement fund has limit C on the income outside the fund only.
inline bool IsFundMember(const SalaryPackageValues& values)
{
    return values.PensionRate > 0 || values.EmployerPensionRate > 0 || values.ProvidentRate > 0 || values.EmployerProvidentRate > 0;
}

// Employees' tax for the period on the period's taxable amount (not yet clamped at 0). Records
// its steps into `working` when given one (age: the rebate's).
inline double TaxForPeriod(const TaxYear& year, long double periodTaxable, double rebate, PackagePeriod period, Working* working = nullptr,
                           int age = 0)
{
    const double taxable = FlooredAtZero(static_cast<double>(periodTaxable * PeriodsPerYear(year, period)));
    const double before = CalcIncomeTax(year, taxable);
    double tax = FlooredAtZero(before - rebate);
    if (period == PackagePeriod::Monthly)
        tax = tax / year.MonthsInYear;
    if (working)
        PackageWorking::RecordTax(*working, year, periodTaxable, taxable, before, rebate, age, tax, period);
    return tax;
}

inline double Greatest(double a, double b, double c)
{
    const double ab = a > b ? a : b;
    return ab > c ? ab : c;
}

}  // namespace PackageRules
