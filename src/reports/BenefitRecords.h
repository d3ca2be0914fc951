#pragma once

#include "ReportRecord.h"
#include "benefits/CarComparison.h"
#include "benefits/SharedRecords.h"
#include "taxyear/TaxYear.h"

#include <QString>

// The vehicle and housing records, in English only. They carry the numbers and the texts that
// follow the user's choices; their templates hold the fixed labels. name is the print panel's
// name box.
ReportRecord CompCarRecord(const CompanyCarData& data, const QString& name);      // compcar
ReportRecord CompHouseRecord(const CompanyHouseData& data, const QString& name);  // CompHouse

// What the travel allowance window adds to its slot of the store when it prints.
struct TravelAllowancePrintValues {
    QString name;
    int startDate = TaxYear::YearStart;
    int endDate = TaxYear::YearEnd;
    bool fuelTicked = true;         // "Include Fuel Costs"
    bool maintenanceTicked = true;  // "Include Maintenance Costs"
};

// traveldeduction, from slot 1: the fields of both methods, then those of the method of the
// slot's "Accurate record kept" answer; the other method's fields are not written.
ReportRecord TravelDeductionRecord(const TravelStore& store, const TravelAllowancePrintValues& window);

// CarComparison, from the comparison, the window's figures (each rounded down to the rand)
// and slot 3.
ReportRecord CarComparisonRecord(const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                                 const QString& name);
