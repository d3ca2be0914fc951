// Times the rand-by-rand gross-up for a few nets, with the rates of a fresh settings store
// (no funds, UIF 1 % each up to R12 478 a month, skills levy 1 %).
#include "salarypackage/GrossUp.h"

#include <chrono>
#include <cstdio>

namespace {

struct Case {
    const char* name;
    PackagePeriod period;
    double net;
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
        {"monthly net 50 000", PackagePeriod::Monthly, 50000.0},
        {"annual net 1 000 000", PackagePeriod::Annual, 1000000.0},
        {"annual net 99 999 999.99", PackagePeriod::Annual, 99999999.99},
    };
    for (const Case& c : cases) {
        SalaryPackageValues values;
        values.Age = 40;
        values.EmployeeUifRate = 1;
        values.EmployerUifRate = 1;
        values.SkillsLevyRate = 1;
        values.UifMonthlyLimit = 12478;
        values.NetRequired = c.net;
        const auto start = std::chrono::steady_clock::now();
        const GrossUpOutcome outcome = CalcGrossUp(values, c.period);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("%-26s %-22s gross search %.0f  %.3f s (%.1f ns a pass)\n", c.name, OutcomeName(outcome),
                    values.GrossSearch, took.count(), values.GrossSearch > 0 ? took.count() * 1e9 / values.GrossSearch : 0.0);
    }
    return 0;
}
