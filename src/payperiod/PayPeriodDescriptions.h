// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"
#include "taxyear/CalculatorDescription.h"

// The annual, monthly, weekly and daily calculators: their inputs with the fields' given
// names and limits, and the figures their windows show.
const CalculatorDescription& AnnualDescription();
const CalculatorDescription& MonthlyDescription();
const CalculatorDescription& WeeklyDescription();
const CalculatorDescription& DailyDescription();

// The pay amounts after the age, top to bottom as the windows show them.
using PayAmountInput = MemberInput<PayPeriodInputs>;
inline constexpr PayAmountInput PayAmountInputs[] = {
    {"Salary", &PayPeriodInputs::Salary},
    {"Commissions", &PayPeriodInputs::Commissions},
    {"Bonus", &PayPeriodInputs::Bonus},
    {"TravelAllowance", &PayPeriodInputs::TravelAllowance},
    {"MedicalAid", &PayPeriodInputs::Medical},
    {"Pension", &PayPeriodInputs::Pension},
    {"RetirementAnnuity", &PayPeriodInputs::RetirementAnnuity},
};

// The rates of the monthly, weekly and daily calculators: the member of their values each
// rate input fills (the stored rate behind each input is the settings store's).
using PayRateInput = MemberInput<PayPeriodSettings>;
inline constexpr PayRateInput PayRateInputs[] = {
    {"EmployeeUifRate", &PayPeriodSettings::EmployeeUif},
    {"EmployerUifRate", &PayPeriodSettings::EmployerUif},
    {"UifMonthlyLimit", &PayPeriodSettings::UifMonthlyLimit},
    {"SkillsLevyRate", &PayPeriodSettings::SkillsLevy},
};
