#pragma once

#include "BenefitRecords.h"
#include "ReportTypes.h"

#include <QString>

class QWidget;
class ReportEngine;

// The vehicle and housing windows' prints: each writes its record from the calculator's
// shared state, the window's figures and the print panel's name and, once it is saved, runs a
// report engine with the window's template and title. None recalculates. The company house
// window drives an engine of its own; the others the main window's.
void CompCarPrint(const CompanyCarData& data, const QString& name, ReportDestination destination, QWidget* window);
void PrintCarAll1(const TravelStore& store, const TravelAllowancePrintValues& values, ReportDestination destination,
                  QWidget* window);
void CarComparisonPrint(const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                        const QString& name, ReportDestination destination, QWidget* window);
void CompHousePrint(const CompanyHouseData& data, const QString& name, ReportDestination destination,
                    ReportEngine& engine, QWidget* window);

// What Print says, with the information icon and the program's title, when the calculation
// of the inputs on screen shows no figures: nothing is printed then.
inline const QString NothingPrintedWithoutDeemedInputs = QStringLiteral(
    "Nothing was printed: with no accurate record kept, the deduction comes from the deemed cost, which needs the "
    "original value of the vehicle, the period and the business km.");
inline const QString NothingPrintedWithoutTaxableIncome =
    QStringLiteral("Nothing was printed: the car comparison needs the present taxable income.");

// Shows why nothing was printed over the window.
void SayNothingPrinted(QWidget* window, const QString& why);

// The travel allowance printout has a template for each costing method.
enum class BenefitReport { CompanyCar, TravelActualCost, TravelDeemedCost, CarComparison, CompanyHouse };
ReportRequest BenefitRequest(BenefitReport report, ReportDestination destination);
