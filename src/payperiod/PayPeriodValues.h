// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// What each pay-period window keeps while it is open: its inputs (copied from the fields at
// every change), its rates, its results and the working figures its printout carries.
// Amounts are rand for the window's own period; dates are day serials, set by whoever fills
// the values (a window from its description's defaults, tavrin-cli from its inputs).

// The four rates the monthly, weekly and daily windows keep from the settings store.
struct PayPeriodSettings {
    double EmployeeUif = 0;      // percent
    double EmployerUif = 0;      // percent
    double SkillsLevy = 0;       // percent
    double UifMonthlyLimit = 0;  // rand per month
};

// The inputs every pay-period window has.
struct PayPeriodInputs {
    std::int16_t Age = 0;
    double Salary = 0;
    double Commissions = 0;
    double Bonus = 0;
    double TravelAllowance = 0;
    double Medical = 0;  // as typed; the calculations count it only from 65
    double Pension = 0;
    double RetirementAnnuity = 0;
    std::string EmployeeName;  // typed on the print panel
};

// UIF and the skills development levy of one payment.
struct ContributionResults {
    double EmployeeUifContribution = 0;
    double EmployerUifContribution = 0;
    double SkillsDevelopmentLevy = 0;
};

struct AnnualValues {
    PayPeriodInputs In;
    int StartDate = 0;
    int EndDate = 0;

    double Site = 0;
    double Paye = 0;
    double Total = 0;
};

struct MonthlyValues {
    PayPeriodInputs In;
    int StartDate = 0;
    int EndDate = 0;
    PayPeriodSettings Settings;

    double TaxableTravel = 0;  // the taxed share of the travel allowance, unrounded
    double Tax = 0;
    ContributionResults Contributions;
};

struct WeeklyValues {
    PayPeriodInputs In;
    double NormalWorkWeek = 7;  // days
    double ThisWorkWeek = 7;    // days worked in the week paid
    PayPeriodSettings Settings;

    double Tax = 0;
    ContributionResults Contributions;
};

struct DailyValues {
    PayPeriodInputs In;
    PayPeriodSettings Settings;

    double Tax = 0;
    ContributionResults Contributions;
};
