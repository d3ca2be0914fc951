// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benefits/BenefitValues.h"
#include "benefits/CarComparison.h"
#include "reports/Printout.h"
#include "reports/ReportRecord.h"
#include "reports/ReportTypes.h"

#include <QString>

// The vehicle and housing records, in English only. They carry the numbers and the texts that
// follow the user's choices; their templates hold the fixed labels. name is the print panel's
// name box.
ReportRecord CompCarRecord(const CompanyCarData& data, const QString& name);      // compcar
ReportRecord CompHouseRecord(const CompanyHouseData& data, const QString& name);  // CompHouse

// What the travel allowance window adds to its slot of the store when it prints.
struct TravelAllowancePrintValues {
    QString name;
    int startDate = 0;  // the period's day serials, as the window's date fields hold them
    int endDate = 0;
    bool fuelTicked = true;         // "Include Fuel Costs"
    bool maintenanceTicked = true;  // "Include Maintenance Costs"
};

// traveldeduction, from slot 1: the fields of both methods, then those of the method of the
// slot's "Accurate record kept" answer; the other method's fields are not written. The figures
// are worked by `year`.
ReportRecord TravelDeductionRecord(const TaxYear& year, const TravelStore& store, const TravelAllowancePrintValues& window);

// CarComparison, from the comparison, the window's figures (each rounded down to the rand)
// and slot 3.
ReportRecord CarComparisonRecord(const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures, const QString& name);

// The travel allowance printout has a template for each costing method.
enum class BenefitReport { CompanyCar, TravelActualCost, TravelDeemedCost, CarComparison, CompanyHouse };
// The employee's name goes into the printout's title.
ReportRequest BenefitRequest(const TaxYear& year, BenefitReport report, ReportDestination destination, const QString& employee);

// Each window's printout, as its print and tavrin-cli's --report make it. The travel
// allowance's template follows slot 1's "Accurate record kept" answer at that moment.
Printout CompCarPrintout(const TaxYear& year, const CompanyCarData& data, const QString& name, ReportDestination destination);
Printout TravelDeductionPrintout(const TaxYear& year, const TravelStore& store, const TravelAllowancePrintValues& values,
                                 ReportDestination destination);
Printout CarComparisonPrintout(const TaxYear& year, const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                               const QString& name, ReportDestination destination);
Printout CompHousePrintout(const TaxYear& year, const CompanyHouseData& data, const QString& name, ReportDestination destination);

// What Print says, with the information icon and the program's title, when the calculation
// of the inputs on screen shows no figures: nothing is printed then.
inline const QString NothingPrintedWithoutDeemedInputs = QStringLiteral(
    "Nothing was printed: with no accurate record kept, the deduction comes from the deemed cost, which needs the "
    "original value of the vehicle, the period and the business km.");
inline const QString NothingPrintedWithoutTaxableIncome = QStringLiteral("Nothing was printed: the car comparison needs the present taxable income.");
