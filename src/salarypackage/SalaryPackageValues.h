// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A salary package window works for a month or for a year; every amount is for that period
// except UifMonthlyLimit, which is monthly in both.
enum class PackagePeriod { Monthly, Annual };

// The values of one salary package window: what the user typed, the rates read from the
// settings store, and what the last Calculate left. Amounts are rand; rates are percentages
// (7.5 means 7.5 %).
struct SalaryPackageValues {
    // Typed in the main column.
    std::int16_t Age = 0;
    double NetRequired = 0;    // gross-up windows
    double PackageAmount = 0;  // forward windows
    double CarValue = 0;
    double TravelAllowance = 0;
    double MedAidEmployee = 0;
    int MainMembers = 0;
    int ExtraMembers = 0;
    double OtherFringe = 0;
    double RaDeduction = 0;     // typed; replaced by the allowed amount on Calculate
    bool TaxDirective = false;  // a tax directive allows the R/A deduction as it stands
    double MedDeductions = 0;   // set to 0 by Calculate under 65
    std::array<std::string, 4> OtherText{};
    std::array<double, 4> OtherAmount{};
    double OtherTotal = 0;  // the sum of OtherAmount, kept current on every change

    // Typed in the cost column.
    double CarCostCC = 0;
    double MedAidEmployer = 0;
    std::array<double, 4> OtherAmountCC{};  // mirrors OtherAmount unless overtyped; printed only

    // The rates of the Setup panel.
    double PensionRate = 0;
    double EmployerPensionRate = 0;
    double ProvidentRate = 0;
    double EmployerProvidentRate = 0;
    double EmployeeUifRate = 0;
    double EmployerUifRate = 0;
    double SkillsLevyRate = 0;
    double UifMonthlyLimit = 0;

    // Results.
    double PensionDeducted = 0;
    double EmployerPension = 0;
    double ProvidentDeducted = 0;
    double EmployerProvident = 0;
    double UifEmployee = 0;
    double UifEmployer = 0;
    double SkillsLevy = 0;
    double TaxDeducted = 0;
    double MedExcess = 0;
    double TaxFreeMed = 0;
    double LimitA = 0;
    double LimitC = 0;
    double GrossSearch = 0;  // gross-up: the salary the search reached
    bool CalcFailed = false;

    // The totals shown under the results: the gross salary (gross-up) or the take-home pay
    // (forward), and the total cost to company.
    double GrossOrTakeHome = 0;
    double TotalCostToCompany = 0;
};

// Opening a window: everything back to 0 (texts empty, no directive), the rates kept.
void ClearWorkingValues(SalaryPackageValues& values);

// Keeps OtherTotal equal to the sum of the four other-expense amounts.
void UpdateOtherTotal(SalaryPackageValues& values);
