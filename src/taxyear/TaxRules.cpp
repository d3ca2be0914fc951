// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaxRules.h"

#include "Working.h"

// Works out the medical contribution split and the UIF and skills levy amounts, as plain functions
// of their arguments. SplitMedical has three cases. With a cap of 670, contributions of 1000 give
// an excess of 330 and 670 for the other two fields, while 500 puts 500 in all three. Zero or
// negative contributions below the cap only pass into `allowed`. UifAndSkillsLevy computes first
// and hands its finished results to RecordUifAndLevy only when a working is given.
MedicalSplit SplitMedical(double contributions, double cap)
{
    MedicalSplit split;
    if (contributions >= cap) {
        split.excess = contributions - cap;
        split.taxFree = cap;
        split.allowed = cap;
    } else if (contributions > 0 && cap > 0) {
        split.excess = contributions;
        split.taxFree = contributions;
        split.allowed = contributions;
    } else {
        split.allowed = contributions;
    }
    return split;
}

namespace {

// Kept out of UifAndSkillsLevy, which the gross-up's search runs many times without a working.
[[gnu::cold, gnu::noinline]] void RecordUifAndLevy(Working& working, double remuneration, double uifLimit, double uifBase, double levyBase,
                                                   double employeeUifRate, double employerUifRate, double skillsLevyRate,
                                                   const UifAndLevy& result, const char* levyOutput)
{
    const WorkingSection section = WorkingSection::Contributions;
    // Must stay the same comparison as the one choosing uifBase in UifAndSkillsLevy, or the
    // explanation would contradict the amount. Remuneration equal to the limit is worded as
    // capped.
    if (remuneration < uifLimit)
        working.add(section, {"Remuneration for UIF", "Besoldiging vir WVF"}, {"{}, below the UIF limit {}", "{}, onder die WVF-grens {}"},
                    {Rand(remuneration), Rand(uifLimit)}, uifBase);
    else
        working.add(section, {"Remuneration for UIF", "Besoldiging vir WVF"},
                    {"{}, capped at the UIF limit {}", "{}, beperk tot die WVF-grens {}"}, {Rand(remuneration), Rand(uifLimit)}, uifBase);
    working.result({"UIF contribution, employee", "WVF-bydrae, werknemer"}, {"{} of {}", "{} van {}"},
                   {Percent(employeeUifRate), Rand(uifBase)}, result.employeeUif, "UifEmployee", 2);
    working.result({"UIF contribution, employer", "WVF-bydrae, werkgewer"}, {"{} of {}", "{} van {}"},
                   {Percent(employerUifRate), Rand(uifBase)}, result.employerUif, "UifEmployer", 2);
    working.result({"Skills development levy", "Vaardigheidsontwikkelingsheffing"}, {"{} of {}", "{} van {}"},
                   {Percent(skillsLevyRate), Rand(levyBase)}, result.skillsLevy, levyOutput, 2);
}

}  // namespace

// Products are formed in extended precision and stored as doubles.
UifAndLevy UifAndSkillsLevy(double remuneration, double uifLimit, double levyBase, double employeeUifRate, double employerUifRate,
                            double skillsLevyRate, Working* working, const char* levyOutput)
{
    using LD = long double;
    // Only the UIF base is capped; levyBase is used as handed in, so a caller wanting a limit on
    // it must apply that beforehand.
    const double uifBase = remuneration < uifLimit ? remuneration : uifLimit;
    UifAndLevy result;
    // Rates are percentages, hence the division: 1 on a base of 5000 gives 50. The amounts are not
    // rounded to cents here.
    result.employeeUif = static_cast<double>(LD(uifBase) * employeeUifRate / 100);
    result.employerUif = static_cast<double>(LD(uifBase) * employerUifRate / 100);
    result.skillsLevy = static_cast<double>(LD(levyBase) * skillsLevyRate / 100);
    if (working)
        RecordUifAndLevy(*working, remuneration, uifLimit, uifBase, levyBase, employeeUifRate, employerUifRate, skillsLevyRate, result, levyOutput);
    return result;
}
