// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalaryPackageValues.h"
#include "taxyear/CalculatorDescription.h"

// The four salary package calculators: the gross-up (a net amount into the salary that pays
// it) and the forward calculation (a package into its deductions), monthly or annual.
const CalculatorDescription& SalaryPackageDescription(bool grossUp, PackagePeriod period);

// The inputs that fill an amount or rate of SalaryPackageValues as typed (the package amount,
// the counts, texts and the directive are read on their own).
using PackageAmountOrRateInput = MemberInput<SalaryPackageValues>;
inline constexpr PackageAmountOrRateInput PackageAmountAndRateInputs[] = {
    {"CarValue", &SalaryPackageValues::CarValue},
    {"CarCostCC", &SalaryPackageValues::CarCostCC},
    {"TravelAllowance", &SalaryPackageValues::TravelAllowance},
    {"MedAidEmployee", &SalaryPackageValues::MedAidEmployee},
    {"MedAidEmployer", &SalaryPackageValues::MedAidEmployer},
    {"OtherFringe", &SalaryPackageValues::OtherFringe},
    {"RaDeduction", &SalaryPackageValues::RaDeduction},
    {"MedDeductions", &SalaryPackageValues::MedDeductions},
    {"PensionRate", &SalaryPackageValues::PensionRate},
    {"EmployerPensionRate", &SalaryPackageValues::EmployerPensionRate},
    {"ProvidentRate", &SalaryPackageValues::ProvidentRate},
    {"EmployerProvidentRate", &SalaryPackageValues::EmployerProvidentRate},
    {"EmployeeUifRate", &SalaryPackageValues::EmployeeUifRate},
    {"EmployerUifRate", &SalaryPackageValues::EmployerUifRate},
    {"SkillsLevyRate", &SalaryPackageValues::SkillsLevyRate},
    {"UifMonthlyLimit", &SalaryPackageValues::UifMonthlyLimit},
};
