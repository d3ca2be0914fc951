// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorRegistry.h"

#include "MainWindow.h"
#include "payperiod/AnnualWindow.h"
#include "payperiod/DailyWindow.h"
#include "payperiod/MonthlyWindow.h"
#include "payperiod/WeeklyWindow.h"
#include "benefits/CompanyCarWindow.h"
#include "benefits/CompanyHouseWindow.h"
#include "benefits/CarComparisonWindow.h"
#include "benefits/SharedRecords.h"
#include "benefits/TravelAllowanceWindow.h"
#include "salarypackage/SalaryPackageWindow.h"

void RegisterCalculators(MainWindow& mainWindow)
{
    // Each calculator subsystem registers its windows here.
    mainWindow.registerCalculator(QStringLiteral("frmAnnual"), [] { return new AnnualWindow; });
    mainWindow.registerCalculator(QStringLiteral("frmMonthly"), [] { return new MonthlyWindow; });
    mainWindow.registerCalculator(QStringLiteral("frmWeekly"), [] { return new WeeklyWindow; });
    mainWindow.registerCalculator(QStringLiteral("frmDaily"), [] { return new DailyWindow; });
    mainWindow.registerCalculator(QStringLiteral("frmCompCar"), [] { return new CompanyCarWindow(SharedCompanyCarData()); });
    mainWindow.registerCalculator(QStringLiteral("frmCompHouse"),
                                  [] { return new CompanyHouseWindow(SharedCompanyHouseData()); });
    mainWindow.registerCalculator("frmCarAll1", [] { return new TravelAllowanceWindow(SharedTravelStore()); });
    mainWindow.registerCalculator("frmCarComparison",
                                  [] { return new CarComparisonWindow(SharedComparisonData(), SharedTravelStore()); });
    mainWindow.registerCalculator("frmTavrinMon", [] { return new SalaryPackageWindow(SalaryPackageKind::TavrinMon); });
    mainWindow.registerCalculator("frmTavrinAnn", [] { return new SalaryPackageWindow(SalaryPackageKind::TavrinAnn); });
    mainWindow.registerCalculator("frmMorvelMon", [] { return new SalaryPackageWindow(SalaryPackageKind::MorvelMon); });
    mainWindow.registerCalculator("frmMorvelAnn", [] { return new SalaryPackageWindow(SalaryPackageKind::MorvelAnn); });
}
