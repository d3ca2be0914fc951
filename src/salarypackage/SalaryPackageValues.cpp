// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalaryPackageValues.h"

// Both functions change a window's values in place: one resets them around the rates, the other
// adds up the expenses afresh.
void ClearWorkingValues(SalaryPackageValues& values)
{
    // The fresh object supplies the defaults, so a rate not copied below would be lost.
    SalaryPackageValues cleared;
    cleared.PensionRate = values.PensionRate;
    cleared.EmployerPensionRate = values.EmployerPensionRate;
    cleared.ProvidentRate = values.ProvidentRate;
    cleared.EmployerProvidentRate = values.EmployerProvidentRate;
    cleared.EmployeeUifRate = values.EmployeeUifRate;
    cleared.EmployerUifRate = values.EmployerUifRate;
    cleared.SkillsLevyRate = values.SkillsLevyRate;
    cleared.UifMonthlyLimit = values.UifMonthlyLimit;
    values = cleared;
}

void UpdateOtherTotal(SalaryPackageValues& values)
{
    values.OtherTotal = values.OtherAmount[0] + values.OtherAmount[1] + values.OtherAmount[2] + values.OtherAmount[3];
}
