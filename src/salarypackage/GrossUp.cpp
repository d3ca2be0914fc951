#include "GrossUp.h"

#include "PackageRules.h"

using namespace PackageRules;

GrossUpSetup PrepareGrossUp(SalaryPackageValues& values, PackagePeriod period)
{
    GrossUpSetup setup;
    setup.period = period;
    values.GrossSearch = 0;
    setup.carBenefit = CarBenefit(values.CarValue, period);
    setup.underSeniorAge = UnderSeniorAge(values);
    setup.rebate = Rebate(values);
    if (setup.underSeniorAge)
        values.MedDeductions = 0;

    values.MedExcess = 0;
    const double cap = MedicalCap(values, period);
    const double contributions = values.MedAidEmployer + values.MedAidEmployee;
    if (contributions >= cap) {
        values.MedExcess = contributions - cap;
        values.TaxFreeMed = cap;
        setup.medAllowed = cap;
    } else if (contributions > 0 && cap > 0) {
        values.MedExcess = contributions;
        values.TaxFreeMed = contributions;
        setup.medAllowed = contributions;
    } else {
        setup.medAllowed = contributions;
    }

    setup.raTyped = values.RaDeduction;
    setup.limitB = LimitB(period);
    setup.uifLimit = UifLimit(values, period);
    setup.fundMember = IsFundMember(values);
    return setup;
}

// Sums are formed in extended precision and stored as doubles.
double GrossUpPass(SalaryPackageValues& v, const GrossUpSetup& s)
{
    using LD = long double;
    const double salary = v.GrossSearch;

    v.PensionDeducted = v.PensionRate > 0 ? static_cast<double>(LD(salary) * v.PensionRate / 100) : 0;
    v.EmployerPension = static_cast<double>(LD(v.EmployerPensionRate) / 100 * salary);
    v.ProvidentDeducted = v.ProvidentRate > 0 ? static_cast<double>(LD(salary) * v.ProvidentRate / 100) : 0;
    v.EmployerProvident = static_cast<double>(LD(v.EmployerProvidentRate) / 100 * salary);

    v.LimitA = LimitA(v.PensionDeducted, s.period);
    LD otherIncome = LD(s.carBenefit) + v.TravelAllowance + v.OtherFringe + v.MedExcess + v.OtherTotal;
    if (!s.fundMember)
        otherIncome += salary;
    v.LimitC = static_cast<double>(LD(TaxYear::RaLimitRate) * otherIncome);
    const double limit = Greatest(v.LimitA, s.limitB, v.LimitC);

    if (v.Directive != 'n')
        v.RaDeduction = s.raTyped;
    else if (s.raTyped > limit)
        v.RaDeduction = limit;
    // else: the amount an earlier pass allowed (or the typed amount) stands

    LD income = LD(s.carBenefit) + salary + LD(TaxYear::TravelTaxableShare) * v.TravelAllowance + v.OtherFringe
                + v.OtherTotal;
    LD taxable = income - v.PensionDeducted - v.RaDeduction - v.MedDeductions;
    if (s.underSeniorAge) {
        taxable = taxable + v.MedAidEmployee + v.MedAidEmployer - s.medAllowed;
        income = income + v.MedAidEmployee + v.MedAidEmployer - s.medAllowed;
    }
    v.TaxDeducted = TaxForPeriod(taxable, s.rebate, s.period);

    const double remuneration = static_cast<double>(income);
    const double uifBase = remuneration < s.uifLimit ? remuneration : s.uifLimit;
    v.UifEmployee = static_cast<double>(LD(uifBase) * v.EmployeeUifRate / 100);
    v.UifEmployer = static_cast<double>(LD(uifBase) * v.EmployerUifRate / 100);
    v.SkillsLevy = static_cast<double>((LD(remuneration) - (LD(v.PensionDeducted) + v.RaDeduction)) * v.SkillsLevyRate / 100);

    return static_cast<double>(LD(salary) + v.TravelAllowance - v.PensionDeducted - v.MedDeductions - v.TaxDeducted
                               - v.UifEmployee - v.ProvidentDeducted);
}

GrossUpOutcome CalcGrossUp(SalaryPackageValues& values, PackagePeriod period, double searchLimit)
{
    values.TaxFreeMed = 0;
    if (values.NetRequired == 0) {
        values.CalcFailed = true;
        return GrossUpOutcome::NoNetRequired;
    }
    if (static_cast<long double>(values.TravelAllowance) + values.OtherFringe + values.OtherTotal - values.RaDeduction
        > values.NetRequired) {
        values.CalcFailed = true;
        return GrossUpOutcome::FringeBenefitsExceedNet;
    }

    // The search works on a copy so that a run that finds nothing leaves the results alone.
    SalaryPackageValues work = values;
    const GrossUpSetup setup = PrepareGrossUp(work, period);
    for (;;) {
        if (work.GrossSearch >= searchLimit) {
            values.CalcFailed = true;
            return GrossUpOutcome::SearchLimitReached;
        }
        work.GrossSearch = work.GrossSearch + 1;
        if (GrossUpPass(work, setup) > work.NetRequired)
            break;
    }
    work.CalcFailed = false;
    values = work;
    return GrossUpOutcome::Calculated;
}
