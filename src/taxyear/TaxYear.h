// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <limits>

struct IncomeTaxBand {
    double lowerBound;  // exclusive; the first band takes everything up to its upper bound
    double upperBound;  // inclusive
    double baseTax;
    double ratePercent;  // 18 means 18 %
};

// One row of the deemed cost table of a vehicle: it applies to a value above the previous
// row's upper edge and at most its own.
struct DeemedCostRow {
    double UpperEdge;
    double FixedCost;        // rand per year
    double FuelRate;         // rand per km
    double MaintenanceRate;  // rand per km
};

// The figures of one tax year. Calculations, shown figures, records and the texts that state
// a figure are handed the year they work for; they name no year of their own.
struct TaxYear {
    int YearStart;  // the first day, as a day serial
    int YearEnd;    // the last day

    std::array<IncomeTaxBand, 6> IncomeTaxBands;  // the last has no upper bound

    double PrimaryRebate;
    double SecondaryRebate;
    double SeniorRebate;
    int SeniorAge;

    double MedCapMain;  // per month, per person
    int MedCapMainMaxMembers;
    double MedCapExtra;  // per month, per additional beneficiary

    double RaLimitA;     // per year, less own pension contributions
    double RaLimitB;     // per year
    double RaLimitRate;  // of non-retirement funding income

    double TravelTaxableShare;

    double CarBenefitRate;        // of the car's value per month
    double CarFuelReduction;      // per month, employee bears fuel
    double CarMaintReduction;     // per month, employee bears maintenance
    double SecondCarBenefitRate;  // per month

    // Periods of the year the pay-period calculations gross up to.
    double DaysInYear;
    double MonthsInYear;
    double WeeksInYear;
    double WorkDaysInYear;  // the daily tax
    double UifDaysInYear;   // the daily UIF limit counts its own days, not the working days

    // SITE: the part of the yearly tax up to this ceiling, under the senior age; nothing is
    // SITE from that age.
    double SiteCeiling;

    // Travel without a record of business kilometres: this much a year counts as private,
    // business travel is capped at this much a year, reached when the total passes the
    // third figure a year; a period shorter than a year uses the fourth bound unscaled.
    double PrivateKmPerYear;
    double BusinessKmCapPerYear;
    double CappedTotalKmPerYear;
    double ShortPeriodCappedTotalKm;

    std::array<DeemedCostRow, 11> DeemedCostTable;  // the last row has no upper edge

    // Employer's housing: the salary less this exemption, times a rate, for the months occupied.
    double HouseSalaryExemption;
    double HouseRate;
    double HouseRateLarger;  // four or more rooms, furnished or power supplied
    double HouseRateFurnishedAndPower;
    double HouseLargerAboveRooms;  // the larger rate needs more rooms than this
};

// 1 March 2010 to 28 February 2011. Amounts are rand; rates are fractions unless the name says
// otherwise.
inline constexpr TaxYear TaxYear2010To2011{
    .YearStart = 40238,  // 01/03/2010
    .YearEnd = 40602,    // 28/02/2011
    .IncomeTaxBands{{
        {0.0, 140000.0, 0.0, 18.0},
        {140000.0, 221000.0, 25200.0, 25.0},
        {221000.0, 305000.0, 45450.0, 30.0},
        {305000.0, 431000.0, 70650.0, 35.0},
        {431000.0, 552000.0, 114750.0, 38.0},
        {552000.0, 0.0, 160730.0, 40.0},
    }},
    .PrimaryRebate = 10260.0,
    .SecondaryRebate = 5675.0,
    .SeniorRebate = 15935.0,
    .SeniorAge = 65,
    .MedCapMain = 670.0,
    .MedCapMainMaxMembers = 2,
    .MedCapExtra = 410.0,
    .RaLimitA = 3500.0,
    .RaLimitB = 1750.0,
    .RaLimitRate = 0.15,
    .TravelTaxableShare = 0.8,
    .CarBenefitRate = 0.025,
    .CarFuelReduction = 0.0022,
    .CarMaintReduction = 0.0018,
    .SecondCarBenefitRate = 0.04,
    .DaysInYear = 365,
    .MonthsInYear = 12,
    .WeeksInYear = 52,
    .WorkDaysInYear = 261,
    .UifDaysInYear = 200,
    .SiteCeiling = 540,
    .PrivateKmPerYear = 18000,
    .BusinessKmCapPerYear = 14000,
    .CappedTotalKmPerYear = 32000,
    .ShortPeriodCappedTotalKm = 32001,
    .DeemedCostTable{{
        {40000, 14672, 0.586, 0.217},
        {80000, 29106, 0.586, 0.217},
        {120000, 39928, 0.625, 0.242},
        {160000, 50749, 0.686, 0.280},
        {200000, 63424, 0.688, 0.411},
        {240000, 76041, 0.815, 0.464},
        {280000, 86211, 0.815, 0.464},
        {320000, 96260, 0.857, 0.494},
        {360000, 106367, 0.946, 0.562},
        {400000, 116012, 1.103, 0.752},
        {std::numeric_limits<double>::infinity(), 116012, 1.103, 0.752},
    }},
    .HouseSalaryExemption = 20000,
    .HouseRate = 0.15,
    .HouseRateLarger = 0.17,
    .HouseRateFurnishedAndPower = 0.18,
    .HouseLargerAboveRooms = 3,
};

// The one year this program calculates. Only the front ends (the windows, tavrin-cli, the
// descriptions' date limits) ask for it; everything they call is handed it.
constexpr const TaxYear& CurrentTaxYear()
{
    return TaxYear2010To2011;
}

// Annual income tax before rebates on an annual taxable amount. Never rounds.
double CalcIncomeTax(const TaxYear& year, double taxable);

// The index in IncomeTaxBands of the band an annual taxable amount falls in.
std::size_t IncomeTaxBandOf(const TaxYear& year, double taxable);
