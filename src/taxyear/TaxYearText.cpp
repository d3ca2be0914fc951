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
    const std::string end = std::to_string(DateFromDaySerial(TaxYear::YearEnd).year);
    return std::to_string(DateFromDaySerial(TaxYear::YearStart).year) + '/' + (shortEnd ? end.substr(end.size() - 2) : end);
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
        {"From", LongDateText(TaxYear::YearStart, afrikaans)},
        {"To", LongDateText(TaxYear::YearEnd, afrikaans)},
        {"TravelTaxableShare", PercentText(TaxYear::TravelTaxableShare, afrikaans)},
        {"CarBenefitRate", PercentText(TaxYear::CarBenefitRate, afrikaans)},
        {"SecondCarBenefitRate", PercentText(TaxYear::SecondCarBenefitRate, afrikaans)},
        {"CarFuelReduction", PercentText(TaxYear::CarFuelReduction, afrikaans)},
        {"CarMaintReduction", PercentText(TaxYear::CarMaintReduction, afrikaans)},
        {"HouseSalaryExemption", RandText(TaxYear::HouseSalaryExemption, afrikaans)},
        {"HouseRate", PercentText(TaxYear::HouseRate, afrikaans)},
        {"HouseRateLarger", PercentText(TaxYear::HouseRateLarger, afrikaans)},
        {"HouseRateFurnishedAndPower", PercentText(TaxYear::HouseRateFurnishedAndPower, afrikaans)},
        {"HouseLargerRooms", CountWord(static_cast<int>(TaxYear::HouseLargerAboveRooms) + 1, afrikaans)},
    };
}
