// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GrossUp.h"
#include "SalaryPackageValues.h"

#include <string>

// The figures a salary package window shows after Calculate (all in rand and cents), as its
// printout prints them and tavrin-cli reports them, and what it says when a run fails.

struct ShownPackageFigures {
    double PensionDeducted = 0;
    double EmployerPension = 0;
    double ProvidentDeducted = 0;
    double EmployerProvident = 0;
    double RaDeduction = 0;    // the amount allowed
    double MedDeductions = 0;  // 0 under 65
    double UifEmployee = 0;
    double UifEmployer = 0;
    double SkillsLevy = 0;
    double TaxDeducted = 0;
    double TaxFreeMed = 0;       // printed only
    double GrossOrTakeHome = 0;  // the gross salary (gross-up) or the take-home pay (forward)
    double TotalCostToCompany = 0;
    double OnceOff = 0;  // the company car's once-off cost, 0 while the note is hidden
};

// From the values after Calculate and CompleteTotals; onceOffShown is what the once-off note
// shows (the note keeps its last state when a run leaves it unchanged).
ShownPackageFigures ShowPackageFigures(const SalaryPackageValues& values, double onceOffShown);

// What the window says when a gross-up finds no salary; empty when it says nothing.
std::string GrossUpMessage(GrossUpOutcome outcome);

// Why nothing was calculated, for a run that fails without a message in the window (no net
// salary required, no package amount).
std::string NothingToCalculateText(bool grossUp);
