// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaxWorking.h"

#include "TaxRules.h"
#include "TaxYear.h"

// Writes the explanatory steps for income tax, rebates and set-aside inputs into a Working, in
// English and Afrikaans. The tax and rebate amounts come from the caller and are not recomputed,
// so they must belong to the same year and to the taxable amount or age passed along.
// RecordIncomeTax words its step by band: a lower bound of 0 marks the first, an upper bound of 0
// the open last one. RecordMedicalSetAside builds its reason and leaves the recording to
// RecordSetAside.
void RecordIncomeTax(Working& working, const TaxYear& year, Words what, double taxable, double tax)
{
    const IncomeTaxBand& band = year.IncomeTaxBands[IncomeTaxBandOf(year, taxable)];
    if (band.lowerBound == 0) {
        working.add(WorkingSection::Tax, what, {"{} of {} (the band up to {})", "{} van {} (die skaal tot {})"},
                    {Percent(band.ratePercent), Rand(taxable), Rand(band.upperBound)}, tax);
    } else if (band.upperBound == 0) {
        working.add(WorkingSection::Tax, what, {"{} + {} of ({} − {}) (the band above {})", "{} + {} van ({} − {}) (die skaal bo {})"},
                    {Rand(band.baseTax), Percent(band.ratePercent), Rand(taxable), Rand(band.lowerBound), Rand(band.lowerBound)}, tax);
    } else {
        // With the 2010 to 2011 figures, 200000 falls in the band from 140000 to 221000: 25200 +
        // 25 % of (200000 − 140000) = 40200.
        working.add(WorkingSection::Tax, what,
                    {"{} + {} of ({} − {}) (the band above {} up to {})", "{} + {} van ({} − {}) (die skaal bo {} tot {})"},
                    {Rand(band.baseTax), Percent(band.ratePercent), Rand(taxable), Rand(band.lowerBound), Rand(band.lowerBound),
                     Rand(band.upperBound)},
                    tax);
    }
}

void RecordRebate(Working& working, const TaxYear& year, int age, double rebate)
{
    // The text shows two rebates while the amount is the caller's, so the year's SeniorRebate must
    // equal their sum: 10260 + 5675 = 15935.
    if (IsSenior(year, age))
        working.addNamed(WorkingSection::Rebates,
                         FormatRule({"Rebates (age {} or older)", "Kortings ({} jaar of ouer)"}, {Plain(year.SeniorAge)}),
                         FormatRule({"the primary rebate {} + the secondary rebate {}", "die primêre korting {} + die sekondêre korting {}"},
                                    {Rand(year.PrimaryRebate), Rand(year.SecondaryRebate)}),
                         rebate);
    else
        working.add(WorkingSection::Rebates, {"Primary rebate", "Primêre korting"}, {"the primary rebate {}", "die primêre korting {}"},
                    {Rand(year.PrimaryRebate)}, rebate);
}

void RecordSetAside(Working& working, WorkingSection section, Words what, WorkingFigure typed, Words why)
{
    if (typed.value == 0)
        return;
    // The placeholder is appended so that FormatRule puts the typed figure after the label. Both
    // strings are named locals because c_str() pointers into them are passed on.
    const std::string english = std::string(what.english) + " {}";
    const std::string afrikaans = std::string(what.afrikaans) + " {}";
    working.addNamedProse(section, FormatRule({english.c_str(), afrikaans.c_str()}, {typed}), FormatRule(why, {}), 0);
}

void RecordMedicalSetAside(Working& working, const TaxYear& year, int age, double typed)
{
    // From the senior age the contributions do count, so there is nothing to explain. A typed 0 is
    // dropped later, by RecordSetAside.
    if (IsSenior(year, age))
        return;
    const std::string english = "not taken into account under " + std::to_string(year.SeniorAge)
                                + ": they reduce the taxable income only from that age, so they leave the tax as it is";
    const std::string afrikaans = "nie in ag geneem onder " + std::to_string(year.SeniorAge)
                                  + " nie: hulle verminder die belasbare inkomste eers vanaf daardie ouderdom, dus laat hulle die "
                                    "belasting soos dit is";
    RecordSetAside(working, WorkingSection::Deductions, {"Medical aid contributions", "Mediese fondsbydraes"}, Rand(typed),
                   {english.c_str(), afrikaans.c_str()});
}
