// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaxYearText.h"

#include "DaySerial.h"
#include "TaxYear.h"
#include "Working.h"

#include <array>

// Turns the amounts, rates and day serials of a tax year into display text in English or
// Afrikaans. Figures go through FormatFigure, so they are grouped and rounded as the rules of a
// calculation are; dates are split by DateFromDaySerial and named from month tables held here.
// TaxYearTemplateValues draws on the other functions to pair each template name with its text for
// one year and one language. Nothing is kept between calls.
std::string RandText(double amount, bool afrikaans)
{
    return FormatFigure(Rand(amount), afrikaans);
}

std::string PercentText(double fraction, bool afrikaans)
{
    // FormatFigure rounds to six decimals and drops trailing zeros, which also hides the binary
    // error of the product: 0.07 × 100 is 7.000000000000001 and reads "7%".
    return FormatFigure(PercentOf(fraction), afrikaans);
}

std::string LongDateText(int daySerial, bool afrikaans)
{
    static constexpr std::array<const char*, 12> English{"January", "February", "March",     "April",   "May",      "June",
                                                         "July",    "August",   "September", "October", "November", "December"};
    static constexpr std::array<const char*, 12> Afrikaans{"Januarie", "Februarie", "Maart",     "April",   "Mei",      "Junie",
                                                           "Julie",    "Augustus",  "September", "Oktober", "November", "Desember"};
    const CalendarDate date = DateFromDaySerial(daySerial);
    // Months count from 1 and the tables from 0: March (3) reads entry 2.
    const auto month = static_cast<std::size_t>(date.month - 1);
    return std::to_string(date.day) + ' ' + (afrikaans ? Afrikaans : English)[month] + ' ' + std::to_string(date.year);
}

std::string TaxYearYears(const TaxYear& year, bool shortEnd)
{
    const std::string end = std::to_string(DateFromDaySerial(year.YearEnd).year);
    // The short form cuts the text, not the number, so 2009 keeps its zero as "09"; the end year
    // needs at least two digits.
    return std::to_string(DateFromDaySerial(year.YearStart).year) + '/' + (shortEnd ? end.substr(end.size() - 2) : end);
}

std::string CountWord(int count, bool afrikaans)
{
    static constexpr std::array<const char*, 13> English{"zero",  "one",   "two",  "three", "four",   "five",  "six",
                                                         "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    static constexpr std::array<const char*, 13> Afrikaans{"nul",  "een", "twee", "drie", "vier", "vyf",   "ses",
                                                           "sewe", "agt", "nege", "tien", "elf",  "twaalf"};
    // Words cover 0 to 12; 13 or -1 comes out in digits. Both tables must keep the same length, as
    // only the English one is measured.
    if (count < 0 || count >= static_cast<int>(English.size()))
        return std::to_string(count);
    return (afrikaans ? Afrikaans : English)[static_cast<std::size_t>(count)];
}

std::vector<std::pair<std::string, std::string>> TaxYearTemplateValues(const TaxYear& year, bool afrikaans)
{
    // HouseLargerRooms states the first count past the limit, hence the + 1: a limit of 3 gives
    // "four".
    return {
        {"Years", TaxYearYears(year)},
        {"From", LongDateText(year.YearStart, afrikaans)},
        {"To", LongDateText(year.YearEnd, afrikaans)},
        {"TravelTaxableShare", PercentText(year.TravelTaxableShare, afrikaans)},
        {"CarBenefitRate", PercentText(year.CarBenefitRate, afrikaans)},
        {"SecondCarBenefitRate", PercentText(year.SecondCarBenefitRate, afrikaans)},
        {"CarFuelReduction", PercentText(year.CarFuelReduction, afrikaans)},
        {"CarMaintReduction", PercentText(year.CarMaintReduction, afrikaans)},
        {"HouseSalaryExemption", RandText(year.HouseSalaryExemption, afrikaans)},
        {"HouseRate", PercentText(year.HouseRate, afrikaans)},
        {"HouseRateLarger", PercentText(year.HouseRateLarger, afrikaans)},
        {"HouseRateFurnishedAndPower", PercentText(year.HouseRateFurnishedAndPower, afrikaans)},
        {"HouseLargerRooms", CountWord(static_cast<int>(year.HouseLargerAboveRooms) + 1, afrikaans)},
    };
}
