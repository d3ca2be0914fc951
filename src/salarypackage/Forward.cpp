// SPDX-License-Identifier: GPL-3.0-or-later
#include "Forward.h"

#include "PackageRules.h"
#include "PackageWorking.h"
#include "taxyear/Working.h"

using namespace PackageRules;

// Sums are formed in extended precision and stored as doubles.
void CalcForward(const TaxYear& year, SalaryPackageValues& values, PackagePeriod period, Working* working)
{
    using LD = long double;
    values.TaxFreeMed = 0;
    // Exactly 0 counts as no package. The return comes before anything but TaxFreeMed is written.
    if (values.PackageAmount == 0) {
        values.CalcFailed = true;
        return;
    }
    const double carBenefit = CarBenefit(year, values.CarValue, period);
    const bool underSeniorAge = UnderSeniorAge(year, values);
    const double rebate = RebateForAge(year, values.Age);
    // MedDeductions is both an input and a field this run overwrites. The typed amount is kept so
    // that the working can still state what was set aside.
    const double medDeductionsTyped = values.MedDeductions;
    if (underSeniorAge)
        values.MedDeductions = 0;

    const double cap = MedicalCap(year, values, period);
    const double contributions = values.MedAidEmployer + values.MedAidEmployee;
    const MedicalSplit medical = SplitMedical(contributions, cap);
    values.MedExcess = medical.excess;
    values.TaxFreeMed = medical.taxFree;
    // The medical excess counts as remuneration for UIF only when the employer pays the whole contribution.
    const double uifMedical = values.MedAidEmployee <= 0 ? values.MedExcess : 0;
    // Taken before the limit below is applied, because RaDeduction then holds the allowed amount
    // and the typed one could no longer be shown.
    const double raTyped = values.RaDeduction;

    // The salary is what the package leaves after the allowance, the other fringe benefits and the
    // employer's medical share: 20000 - 3000 - 1000 - 1500 = 14500. The first LD makes the whole
    // chain extended. The four fund amounts below are percentages of this figure, so a pension
    // rate of 7.5 gives 1087.50.
    const double salary = static_cast<double>(LD(values.PackageAmount) - values.TravelAllowance - values.OtherFringe - values.MedAidEmployer);
    values.PensionDeducted = static_cast<double>(LD(salary) * values.PensionRate / 100);
    values.EmployerPension = static_cast<double>(LD(salary) * values.EmployerPensionRate / 100);
    values.ProvidentDeducted = static_cast<double>(LD(salary) * values.ProvidentRate / 100);
    // The rate is divided by 100 before the multiplication here, unlike the three lines above.
    // Rewriting one form as the other can change the last bits of the result.
    values.EmployerProvident = static_cast<double>(LD(values.EmployerProvidentRate) / 100 * salary);

    // Limit A rests on the pension just worked out, so the fund amounts must come first.
    values.LimitA = LimitA(year, values.PensionDeducted, period);
    // For a member of a fund the base is the income beside the salary; for anyone else it is the
    // whole package, in which the salary is already contained.
    const LD limitCBase = IsFundMember(values) ? LD(carBenefit) + values.TravelAllowance + values.OtherFringe + values.MedExcess
                                               : LD(values.PackageAmount);
    values.LimitC = static_cast<double>(LD(year.RaLimitRate) * limitCBase);
    // The most generous of the three limits applies. With limits of 1750, 1500 and 2100, a typed
    // 2500 is cut to 2100, while a typed 1800 stands. A tax directive lets the typed amount
    // through whatever the limits are.
    const double limit = Greatest(values.LimitA, LimitB(year, period), values.LimitC);
    if (!values.TaxDirective)
        values.RaDeduction = raTyped > limit ? limit : raTyped;
    else
        values.RaDeduction = raTyped;
    // Recording reads the results and changes none of them, so the figures are the same with or
    // without a working. It stands after the limit is applied, when RaDeduction is the allowed
    // amount and raTyped the typed one.
    if (working) {
        working->add(WorkingSection::Income, {"Total package", "Totale pakket"}, {"{}", "{}"}, {Rand(values.PackageAmount)}, values.PackageAmount);
        working->add(WorkingSection::Income, {"Salary", "Salaris"},
                     RuleSum(Rand(values.PackageAmount))
                         .minus(Rand(values.TravelAllowance))
                         .minus(Rand(values.OtherFringe))
                         .minus(Rand(values.MedAidEmployer))
                         .text(),
                     salary);
        if (underSeniorAge)
            PackageWorking::RecordMedicalDeductionsSetAside(*working, year, medDeductionsTyped);
        PackageWorking::RecordBenefits(*working, year, values, period, carBenefit, cap);
        PackageWorking::RecordFunds(*working, values, salary);
        // These terms repeat the two cases of limitCBase above. A term added to one must be added
        // to the other, or the stated rule no longer gives the stated base.
        RuleSum limitCTerms(Rand(IsFundMember(values) ? carBenefit : values.PackageAmount));
        if (IsFundMember(values))
            limitCTerms.plus(Rand(values.TravelAllowance)).plus(Rand(values.OtherFringe)).plus(Rand(values.MedExcess));
        else
            limitCTerms.then({" (no retirement fund: the whole package)", " (geen uittreefonds nie: die hele pakket)"});
        PackageWorking::RecordRaLimits(*working, year, values, period,
                                       {values.LimitA, LimitB(year, period), values.LimitC, static_cast<double>(limitCBase),
                                        limitCTerms.text(), raTyped});
    }

    // OtherFringe is not subtracted, so it stays in the income and is taxed with it. The travel
    // allowance comes out whole here, and its taxable share is put back below.
    const LD income = LD(values.PackageAmount) - values.TravelAllowance - values.MedAidEmployer;
    LD taxable = income - values.MedAidEmployee + LD(year.TravelTaxableShare) * values.TravelAllowance + carBenefit - values.PensionDeducted
                 - values.RaDeduction;
    // Below the senior age both medical shares have already left the sum, the employer's in income
    // and the employee's in taxable, so the part above the cap is put back: shares of 1500 and 500
    // against a cap of 1600 return 400. From that age the deductions typed are subtracted instead
    // and nothing is put back.
    if (!underSeniorAge)
        taxable = taxable - values.MedDeductions;
    else if (contributions >= cap)
        taxable = taxable + (LD(contributions) - cap);
    if (working) {
        RuleSum terms(Rand(static_cast<double>(income)));
        terms.minus(Rand(values.MedAidEmployee))
            .plus(Rand(static_cast<double>(LD(year.TravelTaxableShare) * values.TravelAllowance)))
            .plus(Rand(carBenefit))
            .minus(Rand(values.PensionDeducted))
            .minus(Rand(values.RaDeduction));
        // The same two conditions as for the figure itself, so that the rule shows a medical term
        // exactly when one was used.
        if (!underSeniorAge)
            terms.minus(Rand(values.MedDeductions));
        else if (contributions >= cap)
            terms.plus(Rand(static_cast<double>(LD(contributions) - cap)));
        working->add(WorkingSection::Income, {"Taxable income of the period", "Belasbare inkomste van die tydperk"}, terms.text(),
                     static_cast<double>(taxable));
    }
    // The taxable income is recorded before this call because TaxForPeriod is given the same
    // working, and the tax steps follow from that income.
    values.TaxDeducted = TaxForPeriod(year, taxable, rebate, period, working, values.Age);
    if (working)
        PackageWorking::RecordTaxDeducted(*working, values.TaxDeducted);

    // Remuneration starts from the same income as the taxable amount, but the pension, the
    // retirement annuity and the employee's medical share are not taken off.
    LD remuneration = income + LD(year.TravelTaxableShare) * values.TravelAllowance + carBenefit;
    const bool employerBelowCap = values.MedAidEmployer < cap && values.MedAidEmployer > 0 && cap > 0;
    // An employer's share under the cap is all tax-free, though MedExcess then holds it: it is no remuneration.
    if (underSeniorAge && !employerBelowCap)
        remuneration = remuneration + uifMedical;
    // Rounded to a double once, and both bases passed below start from that rounded figure. The
    // second is the remuneration less the pension and the allowed RaDeduction: 17000 - 1087.50 -
    // 1000 = 14912.50.
    const double remunerationForUif = static_cast<double>(remuneration);
    const UifAndLevy shares = UifAndSkillsLevy(remunerationForUif, UifLimit(year, values, period),
                                               static_cast<double>(LD(remunerationForUif) - (LD(values.PensionDeducted) + values.RaDeduction)),
                                               values.EmployeeUifRate, values.EmployerUifRate, values.SkillsLevyRate, working);
    values.UifEmployee = shares.employeeUif;
    values.UifEmployer = shares.employerUif;
    values.SkillsLevy = shares.skillsLevy;
    // Cleared last, after every result is stored, which also removes a failure left by an earlier
    // run.
    values.CalcFailed = false;
}
