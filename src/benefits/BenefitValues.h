// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The values of the vehicle and housing calculators: their inputs and what they worked out.
// The program keeps one instance of each (below), which outlives the windows; the default
// values are the values ResetAll puts back.

struct TravelSlot {
    double VehicleValue = 0;
    double Allowance = 0;
    double CloseKm = 0;
    double OpenKm = 0;
    double BusinessKm = 0;
    double FuelOil = 0;
    double RepairsMaintenance = 0;
    double InsuranceLicence = 0;
    double OtherExpenses = 0;
    double WearAndTear = 0;
    double LeasePayments = 0;
    double Days = 0;
    std::int16_t AccurateRecord = 0;  // 0: deemed cost, 1: actual cost
};

struct TravelResult {
    double BusinessDistance = 0;
    double PrivateDistance = 0;
    double TotalDistance = 0;
    double TotalCosts = 0;
    double PrivateUse = 0;
    double DeductionClaim = 0;
    double FixedCost = 0;
    double FuelRate = 0;
    double MaintenanceRate = 0;
    double FixedCostPerKm = 0;
    double TotalRate = 0;
};

struct TravelStore {
    std::array<TravelSlot, 3> Slots{};  // slots 1, 2 and 3; use slot(n)
    std::int16_t SelectedSlot = 0;
    std::int16_t IncludeFuel = 1;
    std::int16_t IncludeMaintenance = 1;
    std::string CarName;  // at most 25 characters
    TravelResult Result;

    TravelSlot& slot(int number) { return Slots.at(static_cast<std::size_t>(number - 1)); }
    const TravelSlot& slot(int number) const { return Slots.at(static_cast<std::size_t>(number - 1)); }
};

enum PaidBy : int { PaidByEmployer = 1, PaidByEmployee = 2 };

struct CompanyCarData {
    double CarValue = 0;
    PaidBy FuelPaidBy = PaidByEmployer;
    PaidBy MaintenancePaidBy = PaidByEmployer;
    double MonthsOfUse = 0;
    double TaxableFirstCar = 0;
    double TaxableSecondCar = 0;
};

struct ComparisonData {
    double TaxableIncome = 0;
    double CarValue = 0;
};

enum Furnishing : int { Unfurnished = 1, Furnished = 2 };
enum PowerPayer : int { PowerPaidBySelf = 1, PowerPaidByEmployer = 2 };

struct CompanyHouseData {
    double Salary = 0;
    Furnishing Accommodation = Unfurnished;
    PowerPayer PowerPaidBy = PowerPaidBySelf;
    double Rooms = 0;
    double RentPaid = 0;
    double MonthsOccupied = 0;
    double RateFactor = 0;
    double TaxableAmount = 0;  // may be negative
};

// The one instance of each (TravelStore, CompanyCarData, ComparisonData, CompanyHouseData), for
// the whole program.
template <typename Values>
Values& SharedValues()
{
    static Values values;
    return values;
}
