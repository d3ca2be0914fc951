// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PayPeriodValues.h"

struct TaxYear;
class Working;

// The figures a pay-period window shows after Calculate, as its printout prints them and
// tavrin-cli reports them. Amounts keep their cents (the fields show two decimals); a figure
// shown in whole rand is rounded here, by its own rule.

struct ShownAnnualFigures {
    double Site = 0;
    double Paye = 0;
    double Total = 0;
    double MedicalCounted = 0;  // the medical aid the tax was worked on: 0 under 65
};

// The tax of a month, week or day, with UIF and the skills levy.
struct ShownPeriodFigures {
    double Tax = 0;
    double TaxableTravelWholeRand = 0;  // the monthly window only: beside the travel allowance
    double EmployeeUif = 0;
    double EmployerUif = 0;
    double SkillsLevy = 0;
    double MedicalCounted = 0;
};

ShownAnnualFigures ShowAnnualFigures(const TaxYear& year, const AnnualValues& values);
// Records the taxed share of a travel allowance in whole rand into `working` when given one.
ShownPeriodFigures ShowMonthlyFigures(const TaxYear& year, const MonthlyValues& values, Working* working = nullptr);
ShownPeriodFigures ShowWeeklyFigures(const TaxYear& year, const WeeklyValues& values);
ShownPeriodFigures ShowDailyFigures(const TaxYear& year, const DailyValues& values);
