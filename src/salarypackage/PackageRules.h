// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PackageWorking.h"
#include "SalaryPackageValues.h"
#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxRules.h"
#include "taxyear/TaxYear.h"

// The tax-year rules that the gross-up and the forward calculation share, per period.
namespace PackageRules {

inline double PeriodsPerYear(PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? CurrentTaxYear().MonthsInYear : 1.0;
}

inline double CarBenefit(double carValue, PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? carValue * CurrentTaxYear().CarBenefitRate : carValue * CurrentTaxYear().CarBenefitRate * CurrentTaxYear().MonthsInYear;
}

inline bool UnderSeniorAge(const SalaryPackageValues& values)
{
    return !IsSenior(CurrentTaxYear(), values.Age);
}

inline double MedicalCap(const SalaryPackageValues& values, PackagePeriod period)
{
    const double monthly = values.MainMembers * CurrentTaxYear().MedCapMain + values.ExtraMembers * CurrentTaxYear().MedCapExtra;
    return period == PackagePeriod::Monthly ? monthly : monthly * CurrentTaxYear().MonthsInYear;
}

inline double LimitA(double pensionDeducted, PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? (CurrentTaxYear().RaLimitA - pensionDeducted * CurrentTaxYear().MonthsInYear) / CurrentTaxYear().MonthsInYear
                                            : CurrentTaxYear().RaLimitA - pensionDeducted;
}

inline double LimitB(PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? CurrentTaxYear().RaLimitB / CurrentTaxYear().MonthsInYear : CurrentTaxYear().RaLimitB;
}

inline double UifLimit(const SalaryPackageValues& values, PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? values.UifMonthlyLimit : CurrentTaxYear().MonthsInYear * values.UifMonthlyLimit;
}

// A member of a retirement fund has limit C on the income outside the fund only.
inline bool IsFundMember(const SalaryPackageValues& values)
{
    return values.PensionRate > 0 || values.EmployerPensionRate > 0 || values.ProvidentRate > 0
           || values.EmployerProvidentRate > 0;
}

// Employees' tax for the period on the period's taxable amount (not yet clamped at 0). Records
// its steps into `working` when given one (age: the rebate's).
inline double TaxForPeriod(long double periodTaxable, double rebate, PackagePeriod period, Working* working = nullptr,
                           int age = 0)
{
    const double taxable = FlooredAtZero(static_cast<double>(periodTaxable * PeriodsPerYear(period)));
    const double before = CalcIncomeTax(CurrentTaxYear(), taxable);
    double tax = FlooredAtZero(before - rebate);
    if (period == PackagePeriod::Monthly)
        tax = tax / CurrentTaxYear().MonthsInYear;
    if (working)
        PackageWorking::RecordTax(*working, periodTaxable, taxable, before, rebate, age, tax, period);
    return tax;
}

inline double Greatest(double a, double b, double c)
{
    const double ab = a > b ? a : b;
    return ab > c ? ab : c;
}

} // namespace PackageRules
