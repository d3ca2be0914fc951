// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TaxYear.h"

class Working;

// The small rules of the tax year that several calculators share.

// From 65 the secondary rebate and the medical rules for the aged apply.
inline bool IsSenior(const TaxYear& year, int age)
{
    return age >= year.SeniorAge;
}

// The yearly rebate: the primary rebate, and from 65 the secondary rebate besides.
inline double RebateForAge(const TaxYear& year, int age)
{
    return IsSenior(year, age) ? year.SeniorRebate : year.PrimaryRebate;
}

// The medical aid contributions a pay-period calculation takes off the income: only from 65.
// The amount typed stays what it is; under 65 it is just not used.
inline double MedicalCounted(const TaxYear& year, int age, double medical)
{
    return IsSenior(year, age) ? medical : 0;
}

// The medical aid contributions against the monthly or yearly cap of the members.
struct MedicalSplit {
    double excess = 0;   // taxed: the part above the cap, or all of it when under the cap
    double taxFree = 0;  // TaxFreeMed
    double allowed = 0;  // allowed against tax
};
MedicalSplit SplitMedical(double contributions, double cap);

// UIF on the remuneration up to the period's limit, and the skills levy on its own base.
// Rates are percentages. Records its steps into `working` when given one, the three amounts as
// the results UifEmployee, UifEmployer and `levyOutput`.
struct UifAndLevy {
    double employeeUif = 0;
    double employerUif = 0;
    double skillsLevy = 0;
};
UifAndLevy UifAndSkillsLevy(double remuneration, double uifLimit, double levyBase, double employeeUifRate, double employerUifRate,
                            double skillsLevyRate, Working* working = nullptr, const char* levyOutput = "SkillsLevy");
