// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownPackageFigures.h"

#include "RaExplanation.h"

ShownPackageFigures ShowPackageFigures(const SalaryPackageValues& v, double onceOffShown)
{
    ShownPackageFigures shown;
    shown.PensionDeducted = v.PensionDeducted;
    shown.EmployerPension = v.EmployerPension;
    shown.ProvidentDeducted = v.ProvidentDeducted;
    shown.EmployerProvident = v.EmployerProvident;
    shown.RaDeduction = v.RaDeduction;
    shown.MedDeductions = v.MedDeductions;
    shown.UifEmployee = v.UifEmployee;
    shown.UifEmployer = v.UifEmployer;
    shown.SkillsLevy = v.SkillsLevy;
    shown.TaxDeducted = v.TaxDeducted;
    shown.TaxFreeMed = v.TaxFreeMed;
    shown.GrossSalary = v.GrossSalary;
    shown.TotalCostToCompany = v.TotalCostToCompany;
    shown.OnceOff = onceOffShown;
    return shown;
}

std::string GrossUpMessage(GrossUpOutcome outcome)
{
    switch (outcome) {
    case GrossUpOutcome::FringeBenefitsExceedNet:
        return "Fringe benefits more than salary required!";
    case GrossUpOutcome::SearchLimitReached: {
        std::string limit = FormatRaAmount(GrossSearchLimit);
        limit.resize(limit.size() - 3);  // whole rand: no ".00"
        return "No gross salary up to R" + limit
               + " gives the net salary required, so nothing was calculated. Check the pension and provident "
                 "contribution rates under Settings: together they may take up the whole salary.";
    }
    case GrossUpOutcome::NoNetRequired:
    case GrossUpOutcome::Calculated:
        break;
    }
    return {};
}

std::string NothingToCalculateText(bool grossUp)
{
    return grossUp ? "No net salary required: nothing to gross up." : "No package amount: nothing to calculate.";
}
