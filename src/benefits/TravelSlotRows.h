#pragma once

#include "SharedRecords.h"

// The eleven amounts of a travel slot as the travel allowance window and the car comparison
// window list them, top to bottom: the member each fills, its caption in each window (the two
// windows' given captions differ in spelling and padding) and whether an "R" stands before it.
struct TravelSlotRow {
    double TravelSlot::*member;
    const char* travelCaption;
    const char* comparisonCaption;
    bool rand;
};

inline constexpr TravelSlotRow TravelSlotRows[] = {
    {&TravelSlot::VehicleValue, "Original value of vehicle ", "Original value of vehicle ", true},
    {&TravelSlot::Allowance, "Allowance received        ", "Allowance received        ", true},
    {&TravelSlot::CloseKm, "Close km reading", "Close km reading", false},
    {&TravelSlot::OpenKm, "Open km reading", "Open km reading", false},
    {&TravelSlot::BusinessKm, "Business km", "Business km", false},
    {&TravelSlot::FuelOil, "Fuel/Oil                        ", "Fuel/Oil                        ", true},
    {&TravelSlot::RepairsMaintenance, "Repairs/Miantenance     ", "Repairs/Maintenance     ", true},
    {&TravelSlot::InsuranceLicence, "Insurance/Licence         ", "Insurance/Licence         ", true},
    {&TravelSlot::OtherExpenses, "Other expenses             ", "Other expenses             ", true},
    {&TravelSlot::WearAndTear, "Wear and tear               ", "Wear and tear               ", true},
    {&TravelSlot::LeasePayments, "Lease payments             ", "Lease payments            ", true},
};

// The rows the windows treat apart, by their place above; the costs run from Fuel/Oil to the end.
enum TravelSlotRowIndex : int {
    VehicleValueIndex = 0,
    BusinessKmIndex = 4,
    FirstCostIndex = 5,
    WearAndTearIndex = 9,
    LeasePaymentsIndex = 10,
};
