#include "TaxRules.h"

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

// Products are formed in extended precision and stored as doubles.
UifAndLevy UifAndSkillsLevy(double remuneration, double uifLimit, double levyBase, double employeeUifRate,
                            double employerUifRate, double skillsLevyRate)
{
    using LD = long double;
    const double uifBase = remuneration < uifLimit ? remuneration : uifLimit;
    UifAndLevy result;
    result.employeeUif = static_cast<double>(LD(uifBase) * employeeUifRate / 100);
    result.employerUif = static_cast<double>(LD(uifBase) * employerUifRate / 100);
    result.skillsLevy = static_cast<double>(LD(levyBase) * skillsLevyRate / 100);
    return result;
}
