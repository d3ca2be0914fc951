// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BenefitRecords.h"
#include "reports/ReportTypes.h"

#include <QString>

class QWidget;
class ReportEngine;

// The vehicle and housing windows' prints: each writes its record from the calculator's
// shared state, the window's figures and the print panel's name and, once it is saved, runs a
// report engine with the window's template and title, and the working page after the printout
// when a working is given. None recalculates. The company house
// window drives an engine of its own; the others the main window's.
void CompCarPrint(const TaxYear& year, const CompanyCarData& data, const QString& name, ReportDestination destination, QWidget* window,
                  const Working* working = nullptr);
void PrintCarAll1(const TaxYear& year, const TravelStore& store, const TravelAllowancePrintValues& values, ReportDestination destination,
                  QWidget* window, const Working* working = nullptr);
void CarComparisonPrint(const TaxYear& year, const ComparisonData& data, const TravelStore& store, const ComparisonFigures& figures,
                        const QString& name, ReportDestination destination, QWidget* window, const Working* working = nullptr);
void CompHousePrint(const TaxYear& year, const CompanyHouseData& data, const QString& name, ReportDestination destination,
                    ReportEngine& engine, QWidget* window, const Working* working = nullptr);

// Shows why nothing was printed over the window.
void SayNothingPrinted(QWidget* window, const QString& why);
