// SPDX-License-Identifier: GPL-3.0-or-later
// Times the gross-up beside the rand-by-rand search it replaces, for a few nets, with the rates
// of a fresh settings store (no funds, UIF 1 % each up to R12 478 a month, skills levy 1 %), and
// says whether the two agree to the last bit. The last case can never be met: the rand-by-rand
// search runs all the way to its limit there, so it is timed only when asked for with --all.
#include "salarypackage/GrossUp.h"
#include "salarypackage/GrossUpRandByRand.h"
#include "taxyear/TaxYear.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

struct Case {
    const char* name;
    PackagePeriod period;
    double net;
    double fundRates;  // employee pension and provident rate each
    bool slowReference;
};

const char* OutcomeName(GrossUpOutcome outcome)
{
    switch (outcome) {
    case GrossUpOutcome::Calculated: return "calculated";
    case GrossUpOutcome::NoNetRequired: return "no net required";
    case GrossUpOutcome::FringeBenefitsExceedNet: return "fringe benefits exceed net";
    case GrossUpOutcome::SearchLimitReached: return "search limit reached";
    }
    return "?";
}

SalaryPackageValues Values(const Case& c)
{
    SalaryPackageValues values;
    values.Age = 40;
    values.EmployeeUifRate = 1;
    values.EmployerUifRate = 1;
    values.SkillsLevyRate = 1;
    values.UifMonthlyLimit = 12478;
    values.NetRequired = c.net;
    values.PensionRate = c.fundRates;
    values.ProvidentRate = c.fundRates;
    return values;
}

using Calc = GrossUpOutcome (*)(const TaxYear&, SalaryPackageValues&, PackagePeriod, double);

// Processor seconds for one run, averaged over enough runs to last about a tenth of a second; on
// a shared machine the processor time says more than the wall-clock time.
double SecondsPerRun(Calc calc, const Case& c, SalaryPackageValues& result, GrossUpOutcome& outcome)
{
    long runs = 0;
    const std::clock_t start = std::clock();
    double elapsed = 0;
    do {
        result = Values(c);
        outcome = calc(CurrentTaxYear(), result, c.period, GrossSearchLimit);
        ++runs;
        elapsed = double(std::clock() - start) / CLOCKS_PER_SEC;
    } while (elapsed < 0.1);
    return elapsed / runs;
}

bool Same(const SalaryPackageValues& a, const SalaryPackageValues& b)
{
    const double SalaryPackageValues::*fields[] = {&SalaryPackageValues::GrossSearch,
                                                   &SalaryPackageValues::RaDeduction,
                                                   &SalaryPackageValues::PensionDeducted,
                                                   &SalaryPackageValues::EmployerPension,
                                                   &SalaryPackageValues::ProvidentDeducted,
                                                   &SalaryPackageValues::EmployerProvident,
                                                   &SalaryPackageValues::UifEmployee,
                                                   &SalaryPackageValues::UifEmployer,
                                                   &SalaryPackageValues::SkillsLevy,
                                                   &SalaryPackageValues::TaxDeducted,
                                                   &SalaryPackageValues::MedDeductions,
                                                   &SalaryPackageValues::MedExcess,
                                                   &SalaryPackageValues::TaxFreeMed,
                                                   &SalaryPackageValues::LimitA,
                                                   &SalaryPackageValues::LimitC};
    for (const auto field : fields)
        if (std::memcmp(&(a.*field), &(b.*field), sizeof(double)) != 0)
            return false;
    return a.CalcFailed == b.CalcFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool all = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    const Case cases[] = {
        {"monthly net 50 000", PackagePeriod::Monthly, 50000.0, 0, false},
        {"annual net 1 000 000", PackagePeriod::Annual, 1000000.0, 0, false},
        {"annual net 99 999 999.99", PackagePeriod::Annual, 99999999.99, 0, false},
        // Pension and provident 50 % each: the take-home pay never grows.
        {"monthly, funds take all", PackagePeriod::Monthly, 1000.0, 50, true},
    };
    std::printf("%-26s %-21s %13s %14s %14s %9s  %s\n", "case", "outcome", "gross salary", "rand by rand", "new", "ratio", "results");
    for (const Case& c : cases) {
        SalaryPackageValues fast;
        GrossUpOutcome fastOutcome;
        const auto grossUp = [](const TaxYear& year, SalaryPackageValues& v, PackagePeriod p, double limit) {
            return CalcGrossUp(year, v, p, limit);
        };
        const double fastSeconds = SecondsPerRun(grossUp, c, fast, fastOutcome);
        if (c.slowReference && !all) {
            std::printf("%-26s %-21s %13.0f %14s %12.3f us %9s\n", c.name, OutcomeName(fastOutcome), fast.GrossSearch, "(--all)",
                        fastSeconds * 1e6, "");
            continue;
        }
        std::fflush(stdout);
        SalaryPackageValues reference;
        GrossUpOutcome referenceOutcome;
        const double referenceSeconds = SecondsPerRun(CalcGrossUpRandByRand, c, reference, referenceOutcome);
        std::printf("%-26s %-21s %13.0f %12.4f s %12.3f us %9.0f  %s\n", c.name, OutcomeName(fastOutcome), fast.GrossSearch,
                    referenceSeconds, fastSeconds * 1e6, referenceSeconds / fastSeconds,
                    fastOutcome == referenceOutcome && Same(fast, reference) ? "identical" : "DIFFERENT");
    }
    return 0;
}
