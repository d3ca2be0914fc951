// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageValues.h"
#include "taxyear/Working.h"

struct TaxYear;

// The steps the gross-up and the forward calculation share, recorded as they compute, with the
// figures of the year they compute for.
namespace PackageWorking {

// The company car's benefit and the medical aid against the members' cap.
void RecordBenefits(Working& working, const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period, double carBenefit, double cap);

// The four fund contributions on the salary, as the results that show them.
void RecordFunds(Working& working, const SalaryPackageValues& values, double salary);

// Limits A, B and C of the R/A deduction and the amount allowed. limitCBase is the income
// limit C is taken on, limitCTerms its terms.
struct RaLimitFigures {
    double limitA;
    double limitB;
    double limitC;
    double limitCBase;
    const WorkingText& limitCTerms;
    double raTyped;
};
void RecordRaLimits(Working& working, const TaxYear& year, const SalaryPackageValues& values, PackagePeriod period, const RaLimitFigures& figures);

// The tax of the period on its taxable amount (TaxForPeriod's steps).
void RecordTax(Working& working, const TaxYear& year, long double periodTaxable, double yearTaxable, double taxBefore, double rebate,
               int age, double tax, PackagePeriod period);

// The tax deducted, as its result.
void RecordTaxDeducted(Working& working, double tax);

// "Medical deductions" typed for an employee under 65: set to 0 and left out.
void RecordMedicalDeductionsSetAside(Working& working, const TaxYear& year, double typed);

}  // namespace PackageWorking
