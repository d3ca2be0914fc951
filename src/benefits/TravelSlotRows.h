// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitValues.h"

// The eleven amounts of a travel slot as the travel allowance window and the car comparison
// window list them, top to bottom: the command line's name, the member each fills, its caption
// in each window (the two windows' given captions differ in spelling and padding) and whether an
// "R" stands before it. The calculators' descriptions list the slot's inputs from here.
struct TravelSlotRow {
    const char* name;
    double TravelSlot::*member;
    const char* travelCaption;
    const char* comparisonCaption;
    bool rand;
};

inline constexpr TravelSlotRow TravelSlotRows[] = {
    {"VehicleValue", &TravelSlot::VehicleValue, "Original value of vehicle ", "Original value of vehicle ", true},
    {"Allowance", &TravelSlot::Allowance, "Allowance received        ", "Allowance received        ", true},
    {"CloseKm", &TravelSlot::CloseKm, "Close km reading", "Close km reading", false},
    {"OpenKm", &TravelSlot::OpenKm, "Open km reading", "Open km reading", false},
    {"BusinessKm", &TravelSlot::BusinessKm, "Business km", "Business km", false},
    {"FuelOil", &TravelSlot::FuelOil, "Fuel/Oil                        ", "Fuel/Oil                        ", true},
    {"RepairsMaintenance", &TravelSlot::RepairsMaintenance, "Repairs/Maintenance     ", "Repairs/Maintenance     ", true},
    {"InsuranceLicence", &TravelSlot::InsuranceLicence, "Insurance/Licence         ", "Insurance/Licence         ", true},
    {"OtherExpenses", &TravelSlot::OtherExpenses, "Other expenses             ", "Other expenses             ", true},
    {"WearAndTear", &TravelSlot::WearAndTear, "Wear and tear               ", "Wear and tear               ", true},
    {"LeasePayments", &TravelSlot::LeasePayments, "Lease payments             ", "Lease payments            ", true},
};

// The rows the windows treat apart, by their place above; the costs run from Fuel/Oil to the end.
enum TravelSlotRowIndex : int {
    VehicleValueIndex = 0,
    BusinessKmIndex = 4,
    FirstCostIndex = 5,
    WearAndTearIndex = 9,
    LeasePaymentsIndex = 10,
};
