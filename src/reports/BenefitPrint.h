#pragma once

#include "ReportTypes.h"
#include "benefits/SharedRecords.h"

#include <QString>

class QWidget;
class ReportEngine;

// The vehicle and housing windows' prints: each writes its record from the calculator's
// shared state and the print panel's name and, once it is saved, runs a report engine with
// the window's template and title. None recalculates. The company house window drives an
// engine of its own; the others the main window's.
void CompCarPrint(const CompanyCarData& data, const QString& name, ReportDestination destination, QWidget* window);
void CompHousePrint(const CompanyHouseData& data, const QString& name, ReportDestination destination,
                    ReportEngine& engine, QWidget* window);

enum class BenefitReport { CompanyCar, CompanyHouse };
ReportRequest BenefitRequest(BenefitReport report, ReportDestination destination);
