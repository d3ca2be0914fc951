#pragma once

#include <array>

// The constants of the 2010/11 tax year (1 March 2010 to 28 February 2011).
// Amounts are rand; rates are fractions unless the name says otherwise.
struct IncomeTaxBand {
    double lowerBound;  // exclusive; the first band takes everything up to its upper bound
    double upperBound;  // inclusive
    double baseTax;
    double ratePercent; // 18 means 18 %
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
};

// Annual income tax before rebates on an annual taxable amount. Never rounds.
double CalcIncomeTax(double taxable);
