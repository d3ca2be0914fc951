// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <limits>

// The constants of the 2010/11 tax year (1 March 2010 to 28 February 2011).
// Amounts are rand; rates are fractions unless the name says otherwise.
struct IncomeTaxBand {
    double lowerBound;  // exclusive; the first band takes everything up to its upper bound
    double upperBound;  // inclusive
    double baseTax;
    double ratePercent; // 18 means 18 %
};

// One row of the deemed cost table of a vehicle: it applies to a value above the previous
// row's upper edge and at most its own.
struct DeemedCostRow {
    double UpperEdge;
    double FixedCost;        // rand per year
    double FuelRate;         // rand per km
    double MaintenanceRate;  // rand per km
};

struct TaxYear {
    static constexpr int YearStart = 40238;  // 01/03/2010 as a day serial
    static constexpr int YearEnd = 40602;    // 28/02/2011

    static constexpr std::array<IncomeTaxBand, 6> IncomeTaxBands{{
        {0.0, 140000.0, 0.0, 18.0},
        {140000.0, 221000.0, 25200.0, 25.0},
        {221000.0, 305000.0, 45450.0, 30.0},
        {305000.0, 431000.0, 70650.0, 35.0},
        {431000.0, 552000.0, 114750.0, 38.0},
        {552000.0, 0.0, 160730.0, 40.0},  // no upper bound
    }};

    static constexpr double PrimaryRebate = 10260.0;
    static constexpr double SecondaryRebate = 5675.0;
    static constexpr double SeniorRebate = 15935.0;
    static constexpr int SeniorAge = 65;

    static constexpr double MedCapMain = 670.0;   // per month, per person
    static constexpr int MedCapMainMaxMembers = 2;
    static constexpr double MedCapExtra = 410.0;  // per month, per additional beneficiary

    static constexpr double RaLimitA = 3500.0;    // per year, less own pension contributions
    static constexpr double RaLimitB = 1750.0;    // per year
    static constexpr double RaLimitRate = 0.15;   // of non-retirement funding income

    static constexpr double TravelTaxableShare = 0.8;

    static constexpr double CarBenefitRate = 0.025;        // of the car's value per month
    static constexpr double CarFuelReduction = 0.0022;     // per month, employee bears fuel
    static constexpr double CarMaintReduction = 0.0018;    // per month, employee bears maintenance
    static constexpr double SecondCarBenefitRate = 0.04;   // per month

    // Periods of the year the pay-period calculations gross up to.
    static constexpr double DaysInYear = 365;
    static constexpr double MonthsInYear = 12;
    static constexpr double WeeksInYear = 52;
    static constexpr double WorkDaysInYear = 261;  // the daily tax
    static constexpr double UifDaysInYear = 200;   // the daily UIF limit counts 200 days, not 261

    // SITE: the part of the yearly tax up to this ceiling, under 65; nothing is SITE from 65.
    static constexpr double SiteCeiling = 540;

    // Travel without a record of business kilometres: this much a year counts as private,
    // business travel is capped at this much a year, reached when the total passes the
    // third figure a year; a period shorter than a year uses the fourth bound unscaled.
    static constexpr double PrivateKmPerYear = 18000;
    static constexpr double BusinessKmCapPerYear = 14000;
    static constexpr double CappedTotalKmPerYear = 32000;
    static constexpr double ShortPeriodCappedTotalKm = 32001;

    static constexpr std::array<DeemedCostRow, 11> DeemedCostTable{{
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
    }};

    // Employer's housing: the salary less this exemption, times a rate, for the months occupied.
    static constexpr double HouseSalaryExemption = 20000;
    static constexpr double HouseRate = 0.15;
    static constexpr double HouseRateLarger = 0.17;  // four or more rooms, furnished or power supplied
    static constexpr double HouseRateFurnishedAndPower = 0.18;
    static constexpr double HouseLargerAboveRooms = 3;  // the larger rate needs more rooms than this
};

// Annual income tax before rebates on an annual taxable amount. Never rounds.
double CalcIncomeTax(double taxable);

// The index in IncomeTaxBands of the band an annual taxable amount falls in.
std::size_t IncomeTaxBandOf(double taxable);
