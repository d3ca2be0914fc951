// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaxYearText.h"

#include "DaySerial.h"
#include "TaxYear.h"
#include "Working.h"

#include <array>

std::string RandText(double amount, bool afrikaans)
{
    return FormatFigure(Rand(amount), afrikaans);
}

std::string PercentText(double fraction, bool afrikaans)
{
    return FormatFigure(PercentOf(fraction), afrikaans);
}

std::string LongDateText(int daySerial, bool afrikaans)
{
    static constexpr std::array<const char*, 12> English{"January", "February", "March",     "April",   "May",      "June",
                                                         "July",    "August",   "September", "October", "November", "December"};
    static constexpr std::array<const char*, 12> Afrikaans{"Januarie", "Februarie", "Maart",     "April",   "Mei",      "Junie",
                                                           "Julie",    "Augustus",  "September", "Oktober", "November", "Desember"};
    const CalendarDate date = DateFromDaySerial(daySerial);
    const auto month = static_cast<std::size_t>(date.month - 1);
    return std::to_string(date.day) + ' ' + (afrikaans ? Afrikaans : English)[month] + ' ' + std::to_string(date.year);
}

std::string TaxYearYears(bool shortEnd)
{
    const std::string end = std::to_string(DateFromDaySerial(CurrentTaxYear().YearEnd).year);
    return std::to_string(DateFromDaySerial(CurrentTaxYear().YearStart).year) + '/' + (shortEnd ? end.substr(end.size() - 2) : end);
}

std::string CountWord(int count, bool afrikaans)
{
    static constexpr std::array<const char*, 13> English{"zero", "one", "two",   "three", "four",   "five",  "six",
                                                         "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    static constexpr std::array<const char*, 13> Afrikaans{"nul",  "een",  "twee",  "drie", "vier", "vyf",  "ses",
                                                           "sewe", "agt",  "nege",  "tien", "elf",  "twaalf"};
    if (count < 0 || count >= static_cast<int>(English.size()))
        return std::to_string(count);
    return (afrikaans ? Afrikaans : English)[static_cast<std::size_t>(count)];
}

std::vector<std::pair<std::string, std::string>> TaxYearTemplateValues(bool afrikaans)
{
    return {
        {"Years", TaxYearYears()},
        {"From", LongDateText(CurrentTaxYear().YearStart, afrikaans)},
        {"To", LongDateText(CurrentTaxYear().YearEnd, afrikaans)},
        {"TravelTaxableShare", PercentText(CurrentTaxYear().TravelTaxableShare, afrikaans)},
        {"CarBenefitRate", PercentText(CurrentTaxYear().CarBenefitRate, afrikaans)},
        {"SecondCarBenefitRate", PercentText(CurrentTaxYear().SecondCarBenefitRate, afrikaans)},
        {"CarFuelReduction", PercentText(CurrentTaxYear().CarFuelReduction, afrikaans)},
        {"CarMaintReduction", PercentText(CurrentTaxYear().CarMaintReduction, afrikaans)},
        {"HouseSalaryExemption", RandText(CurrentTaxYear().HouseSalaryExemption, afrikaans)},
        {"HouseRate", PercentText(CurrentTaxYear().HouseRate, afrikaans)},
        {"HouseRateLarger", PercentText(CurrentTaxYear().HouseRateLarger, afrikaans)},
        {"HouseRateFurnishedAndPower", PercentText(CurrentTaxYear().HouseRateFurnishedAndPower, afrikaans)},
        {"HouseLargerRooms", CountWord(static_cast<int>(CurrentTaxYear().HouseLargerAboveRooms) + 1, afrikaans)},
    };
}
