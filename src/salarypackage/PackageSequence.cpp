// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackageSequence.h"

#include "Forward.h"
#include "GrossUp.h"
#include "PackageTotals.h"
#include "ShownPackageFigures.h"

// Runs one calculation and turns its results into named figures. The gross-up or the forward
// calculation fills `values` first, because CompleteTotals adds up those results and reads
// CalcFailed to settle the once-off note. The figures are collected last, once the totals are in
// place. A failed run takes the same path, so its figures come from whatever `values` then holds.
PackageOutcome PackageSequence(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period, bool grossUp, Working* working)
{
    PackageOutcome outcome;
    if (grossUp)
        outcome.message = GrossUpMessage(CalcGrossUp(year, values, period, GrossSearchLimit, working));
    else
        CalcForward(year, values, period, working);
    outcome.calculated = !values.CalcFailed;
    // The note keeps no figure from an earlier run: it shows the car's value or nothing.
    outcome.onceOffNoteShown = CompleteTotals(values, period, grossUp, working) == OnceOffNote::Shown;

    // Both Hidden and Unchanged count as not shown here, so either passes 0 for the car.
    const ShownPackageFigures shown = ShowPackageFigures(values, outcome.onceOffNoteShown ? values.CarValue : 0.0);
    // GrossSal holds the gross salary after a gross-up but the take-home pay after a forward
    // calculation; TotCostComp follows the same choice.
    outcome.figures = {{"PensionDeducted", shown.PensionDeducted},
                       {"EmployerPension", shown.EmployerPension},
                       {"ProvidentDeducted", shown.ProvidentDeducted},
                       {"EmployerProvident", shown.EmployerProvident},
                       {"RaDeductionAllowed", shown.RaDeduction},
                       {"UifEmployee", shown.UifEmployee},
                       {"UifEmployer", shown.UifEmployer},
                       {"SkillsLevy", shown.SkillsLevy},
                       {"TaxDeducted", shown.TaxDeducted},
                       {"MedDeductionsUsed", shown.MedDeductions},
                       {"MedExcess", values.MedExcess},
                       {"TaxFreeMed", shown.TaxFreeMed},
                       {"LimitA", values.LimitA},
                       {"LimitC", values.LimitC},
                       {"CalcFailed", values.CalcFailed ? 1.0 : 0.0},
                       {"GrossSal", shown.GrossOrTakeHome},
                       {"TotCostComp", shown.TotalCostToCompany},
                       {"OnceOff", shown.OnceOff}};
    if (grossUp)
        outcome.figures.push_back({"GrossSearch", values.GrossSearch});
    return outcome;
}
