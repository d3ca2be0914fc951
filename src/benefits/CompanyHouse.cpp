// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompanyHouse.h"

#include "taxyear/TaxWorking.h"
#include "taxyear/TaxYear.h"
#include "taxyear/Working.h"

// Chooses a rate factor from the furnishing, the power supply and the number of rooms, then
// applies it to the salary above the exemption, scaled by the months occupied, and takes off the
// rent. Both results are stored in `data` before any working is recorded, so the recording only
// explains them.
void RACCCALC(const TaxYear& year, CompanyHouseData& data, Working* working)
{
    const bool furnished = data.Accommodation == Furnished;
    const bool powerByEmployer = data.PowerPaidBy == PowerPaidByEmployer;

    // The basic rate stands unless one of the tests below replaces it.
    data.RateFactor = year.HouseRate;
    // The limit itself does not count as larger: with a limit of 3, three rooms keep the basic
    // rate and four do not.
    if (data.Rooms > year.HouseLargerAboveRooms && (furnished || powerByEmployer))
        data.RateFactor = year.HouseRateLarger;
    // Must come after the rooms test, because being furnished with power supplied overrides the
    // larger rate whatever the number of rooms.
    if (furnished && powerByEmployer)
        data.RateFactor = year.HouseRateFurnishedAndPower;

    // The rent comes off in full, whatever the months occupied.
    data.TaxableAmount = (data.Salary - year.HouseSalaryExemption) * data.RateFactor * (data.MonthsOccupied / 12) - data.RentPaid;
    if (!working)
        return;
    // The reason is read back from the outcome. Comparing doubles for equality works here because
    // RateFactor was copied unchanged from the year's rate.
    const WorkingText because =
        furnished && powerByEmployer
            ? FormatRule({"furnished, with power supplied by the employer", "gemeubileer, met krag deur die werkgewer voorsien"}, {})
        : data.RateFactor == year.HouseRateLarger
            ? FormatRule({"more than {} rooms, furnished or with power supplied", "meer as {} kamers, gemeubileer of met krag voorsien"},
                         {Plain(year.HouseLargerAboveRooms)})
            : FormatRule({"the basic rate", "die basiese koers"}, {});
    // The rooms count only when the accommodation is furnished or the power supplied, not both.
    if (furnished == powerByEmployer)
        RecordSetAside(*working, WorkingSection::Income, {"Rooms", "Kamers"}, Plain(data.Rooms),
                       {"not taken into account: the number of rooms counts only for accommodation that is furnished or has "
                        "power supplied by the employer, not both",
                        "nie in ag geneem nie: die getal kamers tel net vir verblyf wat gemeubileer is of waarvoor die werkgewer "
                        "krag voorsien, nie albei nie"});
    working->resultProse({"Rate factor", "Koersfaktor"}, because, data.RateFactor, "RateFactor", 2);
    // The text repeats the formula above and must change with it. A salary of 80 000, an exemption
    // of 20 000, a factor of 0.1, 6 months and rent of 1 000 give 60 000 × 0.1 × 0.5 − 1 000 = 2
    // 000.
    working->add(WorkingSection::Income, {"Taxable value of the accommodation", "Belasbare waarde van die verblyf"},
                 {"({} − {}) × {} × {} months ÷ 12 − rent {}", "({} − {}) × {} × {} maande ÷ 12 − huur {}"},
                 {Rand(data.Salary), Rand(year.HouseSalaryExemption), Plain(data.RateFactor), Plain(data.MonthsOccupied), Rand(data.RentPaid)},
                 data.TaxableAmount);
}
