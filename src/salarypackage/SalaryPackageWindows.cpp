// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalaryPackageWindows.h"

#include "SalaryPackageWindow.h"

// Pairs four window names with functions that each make a SalaryPackageWindow of the matching
// kind. No window exists until such a function runs, and every run makes a new one without a
// parent.
std::vector<WindowMaker> SalaryPackageWindows()
{
    return {
        {QStringLiteral("frmTavrinMon"), [] { return new SalaryPackageWindow(SalaryPackageKind::TavrinMon); }},
        {QStringLiteral("frmTavrinAnn"), [] { return new SalaryPackageWindow(SalaryPackageKind::TavrinAnn); }},
        {QStringLiteral("frmMorvelMon"), [] { return new SalaryPackageWindow(SalaryPackageKind::MorvelMon); }},
        {QStringLiteral("frmMorvelAnn"), [] { return new SalaryPackageWindow(SalaryPackageKind::MorvelAnn); }},
    };
}
