// Times the rand-by-rand gross-up for a few nets, with the rates of a fresh settings store
// (no funds, UIF 1 % each up to R12 478 a month, skills levy 1 %), and one search that runs
// to its limit.
#include "salarypackage/GrossUp.h"

#include <chrono>
#include <ctime>
#include <cstdio>

namespace {

struct Case {
    const char* name;
    PackagePeriod period;
    double net;
    double fundRates;  // employee pension and provident rate each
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

} // namespace

int main()
{
    const Case cases[] = {
        {"monthly net 50 000", PackagePeriod::Monthly, 50000.0, 0},
        {"annual net 1 000 000", PackagePeriod::Annual, 1000000.0, 0},
        {"annual net 99 999 999.99", PackagePeriod::Annual, 99999999.99, 0},
        // Pension and provident 50 % each: the take-home pay never grows, the search runs to its limit.
        {"monthly, funds take all", PackagePeriod::Monthly, 1000.0, 50},
    };
    for (const Case& c : cases) {
        std::fflush(stdout);
        SalaryPackageValues values;
        values.Age = 40;
        values.EmployeeUifRate = 1;
        values.EmployerUifRate = 1;
        values.SkillsLevyRate = 1;
        values.UifMonthlyLimit = 12478;
        values.NetRequired = c.net;
        values.PensionRate = c.fundRates;
        values.ProvidentRate = c.fundRates;
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const GrossUpOutcome outcome = CalcGrossUp(values, c.period);
        const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        const double passes = outcome == GrossUpOutcome::SearchLimitReached ? GrossSearchLimit : values.GrossSearch;
        // On a shared machine the processor time says more than the wall-clock time.
        std::printf("%-26s %-22s passes %.0f  wall %.3f s  cpu %.3f s (%.1f ns a pass)\n", c.name,
                    OutcomeName(outcome), passes, took.count(), cpu, passes > 0 ? cpu * 1e9 / passes : 0.0);
    }
    return 0;
}
