// SPDX-License-Identifier: GPL-3.0-or-later
#include "GrossUpSearch.h"

#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// How the first salary is found without trying every rand.
//
// Worked in exact arithmetic, the take-home pay is a continuous function of the salary made of
// straight pieces: each of the salary, the fund contributions, the R/A amount, the tax (bands
// and clamps at 0), UIF (its limit) changes by a bounded amount for each rand. One rand more
// changes the take-home pay by 1 - pension - provident - tax - UIF, where the tax takes at most
// 40 % (at least 0 %) of a taxable amount that moves by between 1 - pension rate and 1 (the R/A
// amount follows limit A, or limit C at 15 %, or stands still), and UIF between 0 and its rate.
// That bounds every one-rand step of the exact take-home pay from below (slopeLow) and above
// (slopeHigh).
//
// The computed take-home pay differs from the exact one by fewer than 40 roundings, each half a
// unit in the last place of an amount no larger than 12 x the rates' factor x the sum of all
// amounts (salary up to the limit included), carried forward with factors below 2. `noise`
// allows 256 units of that size: every computed take-home pay lies within `noise` of the exact
// one. So, for salaries a < b:
// - computed(b) <= computed(a) + 2 noise + max(slopeHigh, 0) (b - a), and
//   computed(b) >= computed(a) - 2 noise + slopeLow (b - a);
// - when slopeLow > 2 noise the computed take-home pay rises with every rand, and the first
//   salary above the net is found by narrowing the stretch around it (halving, helped by where
//   the straight line through its ends meets the net);
// - when slopeHigh < -2 noise it falls with every rand.
// A stretch of salaries whose upper bound is not above the net holds no stopping salary and is
// skipped whole; any other stretch is halved, and a short one is tried rand by rand, with the
// search's own pass. Stretches are taken from the lowest salary up, so the first salary found
// is the first of all. Only a take-home pay that stays within `noise` of the net over a long
// stretch (no slope to speak of) makes this as slow as the rand-by-rand search; its answer is
// still the search's.

namespace {

constexpr double ShortStretch = 32;

class Search {
public:
    Search(const TaxYear& year, const SalaryPackageValues& prepared, const GrossUpSetup& setup, double lastSalary)
        : year_(year), setup_(setup), scratch_(prepared), lastSalary_(lastSalary), net_(prepared.NetRequired)
    {
        const double pension = prepared.PensionRate > 0 ? prepared.PensionRate / 100 : 0;
        const double provident = prepared.ProvidentRate > 0 ? prepared.ProvidentRate / 100 : 0;
        const double uif = prepared.EmployeeUifRate / 100;
        const double taxableLow = std::min(1 - pension, 1 - year.RaLimitRate);
        const double taxableHigh = std::max(1 - pension, 1.0);
        const double topRate = year.IncomeTaxBands.back().ratePercent / 100;
        slopeLow_ = 1 - pension - provident - std::max(0.0, topRate * taxableHigh) - std::max(0.0, uif);
        slopeHigh_ = 1 - pension - provident - std::min(0.0, topRate * taxableLow) - std::min(0.0, uif);

        const double amounts = lastSalary + std::fabs(setup.carBenefit) + std::fabs(prepared.TravelAllowance) + std::fabs(prepared.OtherFringe)
                               + std::fabs(prepared.OtherTotal) + std::fabs(prepared.MedAidEmployee) + std::fabs(prepared.MedAidEmployer)
                               + std::fabs(setup.medAllowed) + std::fabs(prepared.MedDeductions) + std::fabs(prepared.MedExcess)
                               + std::fabs(setup.raTyped) + std::fabs(setup.uifLimit) + std::fabs(net_) + year.RaLimitA + setup.rebate;
        const double rates = 2 + pension + provident + std::fabs(uif);
        noise_ = 256 * DBL_EPSILON * 12 * rates * amounts;

        carriesLastCut_ = !prepared.TaxDirective && !setup.fundMember;
        if (carriesLastCut_)
            firstUncut_ = firstSalaryNotCut();
    }

    // The first salary in 1..lastSalary above the net, or 0.
    double first()
    {
        if (lastSalary_ < 1 || std::isnan(net_))
            return 0;
        return firstIn(1, takeHome(1), lastSalary_, takeHome(lastSalary_));
    }

    // The search's pass at `salary`, on `values`.
    double passAt(SalaryPackageValues& values, double salary, Working* working = nullptr) const
    {
        values.GrossSearch = salary;
        values.RaDeduction = raBeforePass(salary);
        return GrossUpPass(year_, values, setup_, working);
    }

private:
    double takeHome(double salary) { return passAt(scratch_, salary); }

    bool cut(double salary) const { return setup_.raTyped > RaLimitAt(year_, scratch_, setup_, salary); }

    // The limit rises with the salary, so the passes that cut the typed amount come first.
    double firstSalaryNotCut() const
    {
        if (lastSalary_ < 1 || !cut(1))
            return 1;
        if (cut(lastSalary_))
            return lastSalary_ + 1;
        double low = 1;             // cuts
        double high = lastSalary_;  // does not cut
        while (high - low > 1) {
            const double middle = std::floor((low + high) / 2);
            (cut(middle) ? low : high) = middle;
        }
        return high;
    }

    // The R/A amount as the passes below `salary` leave it. Only where the limit rises does it
    // matter: where it falls, a pass that finds the typed amount above its limit cuts it
    // whatever came before, and one that does not finds it never cut.
    double raBeforePass(double salary) const
    {
        if (!carriesLastCut_)
            return setup_.raTyped;
        const double lastCut = std::min(salary - 1, firstUncut_ - 1);
        return lastCut >= 1 ? RaLimitAt(year_, scratch_, setup_, lastCut) : setup_.raTyped;
    }

    // The first salary in low..high above the net, or 0; atLow and atHigh are their take-home pays.
    double firstIn(double low, double atLow, double high, double atHigh)
    {
        if (atLow > net_)
            return low;
        if (low == high)
            return 0;
        const double width = high - low;
        const double bound = std::min(atLow + std::max(slopeHigh_, 0.0) * width, atHigh + std::max(-slopeLow_, 0.0) * width) + 2 * noise_;
        if (bound <= net_ || slopeHigh_ < -2 * noise_)
            return 0;
        if (slopeLow_ > 2 * noise_)
            return atHigh > net_ ? firstWhereRising(low, atLow, high, atHigh) : 0;
        if (width <= ShortStretch) {
            for (double salary = low + 1; salary <= high; salary = salary + 1)
                if (takeHome(salary) > net_)
                    return salary;
            return 0;
        }
        const double middle = std::floor(low + width / 2);
        const double atMiddle = takeHome(middle);
        const double atNext = takeHome(middle + 1);
        const double found = firstIn(low, atLow, middle, atMiddle);
        return found != 0 ? found : firstIn(middle + 1, atNext, high, atHigh);
    }

    // The take-home pay rises with every rand; low is not above the net, high is (atLow and
    // atHigh their take-home pays). Made of straight pieces, it is usually found where the line
    // through the two ends meets the net, and the rand after; a try that does not at least halve
    // the stretch is followed by a halving, so that it never takes much more than twice the
    // passes of halving alone. Every try keeps low not above the net and high above it, so the
    // answer is the halving's.
    double firstWhereRising(double low, double atLow, double high, double atHigh)
    {
        const auto tryAt = [&](double salary) {
            const double at = takeHome(salary);
            if (at > net_) {
                high = salary;
                atHigh = at;
            } else {
                low = salary;
                atLow = at;
            }
        };
        bool onTheLine = true;
        while (high - low > 1) {
            const double width = high - low;
            if (onTheLine) {
                const double guess = low + std::floor((net_ - atLow) / (atHigh - atLow) * width);
                if (guess > low && guess < high) {
                    tryAt(guess);
                    if (low == guess && high - low > 1)
                        tryAt(guess + 1);
                }
                onTheLine = (high - low) * 2 <= width;
            } else {
                tryAt(std::floor((low + high) / 2));
                onTheLine = true;
            }
        }
        return high;
    }

    const TaxYear& year_;
    const GrossUpSetup& setup_;
    SalaryPackageValues scratch_;
    double lastSalary_;
    double net_;
    double slopeLow_ = 0;
    double slopeHigh_ = 0;
    double noise_ = 0;
    bool carriesLastCut_ = false;
    double firstUncut_ = 1;
};

}  // namespace

bool FindGrossSalary(const TaxYear& year, SalaryPackageValues& prepared, const GrossUpSetup& setup, double searchLimit, Working* working)
{
    // The search tries 1, 2, ... while the salary before is below the limit.
    const double lastSalary = searchLimit > 0 ? std::ceil(searchLimit) : 0;
    Search search(year, prepared, setup, lastSalary);
    const double salary = search.first();
    if (salary == 0)
        return false;
    if (working) {
        const WorkingText found = FormatRule({"the first whole rand of salary whose take-home pay is above the net salary required, {}",
                                              "die eerste heel rand salaris waarvan die netto salaris bo die netto salaris benodig, {}, is"},
                                             {Rand(prepared.NetRequired)});
        working->resultProse({"Gross salary found", "Bruto salaris gevind"}, found, salary, "", 0);
        if (salary > 1) {
            SalaryPackageValues lessOne = prepared;
            const double takeHome = search.passAt(lessOne, salary - 1);
            working->resultProse({"Take-home pay of one rand less", "Netto salaris van een rand minder"},
                                 FormatRule({"on {}: not above {}, so {} is not enough", "op {}: nie bo {} nie, dus is {} nie genoeg nie"},
                                            {Rand(salary - 1), Rand(prepared.NetRequired), Rand(salary - 1)}),
                                 takeHome, "", 2);
        }
    }
    search.passAt(prepared, salary, working);
    return true;
}
