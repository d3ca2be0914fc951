// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownPackageFigures.h"

#include "RaExplanation.h"

// Copies the results of a calculation into the plain record that is shown and printed, and words
// the messages for runs that give no result. ShowPackageFigures neither calculates nor rounds: the
// figures are taken over as they stand in the values, except the once-off cost, which the caller
// passes in.
ShownPackageFigures ShowPackageFigures(const SalaryPackageValues& values, double onceOffShown)
{
    ShownPackageFigures shown;
    shown.PensionDeducted = values.PensionDeducted;
    shown.EmployerPension = values.EmployerPension;
    shown.ProvidentDeducted = values.ProvidentDeducted;
    shown.EmployerProvident = values.EmployerProvident;
    shown.RaDeduction = values.RaDeduction;
    shown.MedDeductions = values.MedDeductions;
    shown.UifEmployee = values.UifEmployee;
    shown.UifEmployer = values.UifEmployer;
    shown.SkillsLevy = values.SkillsLevy;
    shown.TaxDeducted = values.TaxDeducted;
    shown.TaxFreeMed = values.TaxFreeMed;
    shown.GrossOrTakeHome = values.GrossOrTakeHome;
    shown.TotalCostToCompany = values.TotalCostToCompany;
    shown.OnceOff = onceOffShown;
    return shown;
}

std::string GrossUpMessage(GrossUpOutcome outcome)
{
    switch (outcome) {
    case GrossUpOutcome::FringeBenefitsExceedNet: return "Fringe benefits more than salary required!";
    case GrossUpOutcome::SearchLimitReached: {
        std::string limit = FormatRaAmount(GrossSearchLimit);
        // Exactly three characters are cut, so the limit has to stay a whole number of rand.
        limit.resize(limit.size() - 3);  // whole rand: no ".00"
        return "No gross salary up to R" + limit
               + " gives the net salary required, so nothing was calculated. Check the pension and provident "
                 "contribution rates under Settings: together they may take up the whole salary.";
    }
    // Listed instead of covered by a default, so that a compiler can warn when a new outcome is
    // not handled here.
    case GrossUpOutcome::NoNetRequired:
    case GrossUpOutcome::Calculated: break;
    }
    return {};
}

std::string NothingToCalculateText(bool grossUp)
{
    return grossUp ? "No net salary required: nothing to gross up." : "No package amount: nothing to calculate.";
}
