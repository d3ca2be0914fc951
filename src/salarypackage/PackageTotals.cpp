// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackageTotals.h"

#include "taxyear/Working.h"

using LD = long double;

namespace {

// Each total from its terms, in extended precision.

using Values = SalaryPackageValues;

// The sum type is a parameter so that the plain total and the one with its text for the working
// share a single list of terms and cannot drift apart. Yearly, a net of 10 000 with tax of 2 000
// and UIF of 100, the rest 0, gives 12 100.
template <typename Sum>
Sum GrossSalarySum(const Values& values, PackagePeriod period)
{
    Sum sum = SumOfAmounts<Sum>(values, &Values::NetRequired,
                                {{&Values::PensionDeducted},
                                 {&Values::MedDeductions},
                                 {&Values::UifEmployee},
                                 {&Values::TaxDeducted},
                                 {&Values::OtherTotal},
                                 {&Values::ProvidentDeducted}});
    if (period == PackagePeriod::Monthly)
        sum.plus(Rand(values.MedAidEmployee));
    return sum;
}

// Starts from GrossOrTakeHome, which must already hold the gross salary of this run; an older
// figure there would go straight into the cost. A gross of 12 100 with employer UIF of 100 and a
// levy of 121 gives 12 321.
template <typename Sum>
Sum GrossUpCostSum(const Values& values)
{
    return SumOfAmounts<Sum>(values, &Values::GrossOrTakeHome,
                             {{&Values::MedAidEmployer},
                              {&Values::EmployerPension},
                              {&Values::UifEmployer},
                              {&Values::SkillsLevy},
                              {&Values::CarCostCC},
                              {&Values::EmployerProvident}});
}

template <typename Sum>
Sum TakeHomeSum(const Values& values)
{
    return SumOfAmounts<Sum>(values, &Values::PackageAmount,
                             {Less(&Values::MedAidEmployee), Less(&Values::OtherFringe), Less(&Values::PensionDeducted),
                              Less(&Values::ProvidentDeducted), Less(&Values::MedDeductions), Less(&Values::UifEmployee),
                              Less(&Values::TaxDeducted), Less(&Values::MedAidEmployer)});
}

// Starts from the package amount, so it does not depend on GrossOrTakeHome. The employer's medical
// aid is not added, since TakeHomeSum treats it as part of that amount and takes it off.
template <typename Sum>
Sum ForwardCostSum(const Values& values)
{
    return SumOfAmounts<Sum>(
        values, &Values::PackageAmount,
        {{&Values::EmployerPension}, {&Values::EmployerProvident}, {&Values::UifEmployer}, {&Values::SkillsLevy}, {&Values::CarCostCC}});
}

}  // namespace

double GrossSalary(const SalaryPackageValues& values, PackagePeriod period)
{
    return GrossSalarySum<PlainSum<LD>>(values, period).value();
}

double GrossUpCostToCompany(const SalaryPackageValues& values)
{
    return GrossUpCostSum<PlainSum<LD>>(values).value();
}

double TakeHomePay(const SalaryPackageValues& values)
{
    return TakeHomeSum<PlainSum<LD>>(values).value();
}

double ForwardCostToCompany(const SalaryPackageValues& values)
{
    return ForwardCostSum<PlainSum<LD>>(values).value();
}

// A car value of 200 000 with a CarCostCC of 0 gives Shown, and with 3 500 gives Hidden. No car, a
// failed run or a negative amount in either field decides nothing and gives Unchanged.
OnceOffNote OnceOffRule(const SalaryPackageValues& values)
{
    if (values.CarValue == 0 || values.CalcFailed)
        return OnceOffNote::Unchanged;
    if (values.CarValue > 0 && values.CarCostCC > 0)
        return OnceOffNote::Hidden;
    if (values.CarValue > 0 && values.CarCostCC == 0)
        return OnceOffNote::Shown;
    return OnceOffNote::Unchanged;
}

OnceOffNote CompleteTotals(SalaryPackageValues& values, PackagePeriod period, bool grossUp, Working* working)
{
    // A failed run records no totals.
    if (!working || values.CalcFailed) {
        // Set before the cost to company, because GrossUpCostSum reads it back. This branch also
        // serves a failed run, whose totals are still worked out from the values as they stand.
        values.GrossOrTakeHome = grossUp ? GrossSalary(values, period) : TakeHomePay(values);
        const OnceOffNote note = OnceOffRule(values);
        values.TotalCostToCompany = grossUp ? GrossUpCostToCompany(values) : ForwardCostToCompany(values);
        return note;
    }
    using Stated = StatedSum<LD>;
    // A stated sum keeps the text of its terms along with the value, so the working quotes the
    // very sum that produced the figure.
    const Stated grossOrTakeHome = grossUp ? GrossSalarySum<Stated>(values, period) : TakeHomeSum<Stated>(values);
    values.GrossOrTakeHome = grossOrTakeHome.value();
    const OnceOffNote note = OnceOffRule(values);
    // Built only after GrossOrTakeHome is stored, as the gross-up's cost starts from it.
    const Stated costToCompany = grossUp ? GrossUpCostSum<Stated>(values) : ForwardCostSum<Stated>(values);
    values.TotalCostToCompany = costToCompany.value();
    if (grossUp)
        working->result({"Gross salary (the net required and the deductions)", "Bruto salaris (die netto benodig en die aftrekkings)"},
                        grossOrTakeHome.text(), values.GrossOrTakeHome, "GrossSal", 2);
    else
        working->result({"Take-home pay", "Netto salaris"}, grossOrTakeHome.text(), values.GrossOrTakeHome, "GrossSal", 2);
    working->result({"Total cost to company", "Totale koste vir die maatskappy"}, costToCompany.text(), values.TotalCostToCompany,
                    "TotCostComp", 2);
    return note;
}
