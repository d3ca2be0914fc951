// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorRegistry.h"

#include "benefits/CarComparisonWindow.h"
#include "benefits/CompanyCarWindow.h"
#include "benefits/CompanyHouseWindow.h"
#include "benefits/SharedRecords.h"
#include "benefits/TravelAllowanceWindow.h"
#include "calculators/CalculatorList.h"
#include "payperiod/AnnualWindow.h"
#include "payperiod/DailyWindow.h"
#include "payperiod/MonthlyWindow.h"
#include "payperiod/WeeklyWindow.h"
#include "salarypackage/SalaryPackageWindow.h"

const QHash<QString, MainWindow::WindowFactory>& CalculatorWindowFactories()
{
    static const QHash<QString, MainWindow::WindowFactory> factories{
        {"frmAnnual", [] { return new AnnualWindow; }},
        {"frmMonthly", [] { return new MonthlyWindow; }},
        {"frmWeekly", [] { return new WeeklyWindow; }},
        {"frmDaily", [] { return new DailyWindow; }},
        {"frmCompCar", [] { return new CompanyCarWindow(SharedCompanyCarData()); }},
        {"frmCompHouse", [] { return new CompanyHouseWindow(SharedCompanyHouseData()); }},
        {"frmCarAll1", [] { return new TravelAllowanceWindow(SharedTravelStore()); }},
        {"frmCarComparison", [] { return new CarComparisonWindow(SharedComparisonData(), SharedTravelStore()); }},
        {"frmTavrinMon", [] { return new SalaryPackageWindow(SalaryPackageKind::TavrinMon); }},
        {"frmTavrinAnn", [] { return new SalaryPackageWindow(SalaryPackageKind::TavrinAnn); }},
        {"frmMorvelMon", [] { return new SalaryPackageWindow(SalaryPackageKind::MorvelMon); }},
        {"frmMorvelAnn", [] { return new SalaryPackageWindow(SalaryPackageKind::MorvelAnn); }},
    };
    return factories;
}

void RegisterCalculators(MainWindow& mainWindow)
{
    // A window without a factory keeps its menu item disabled; tst_calculatorwindows checks
    // that the list and the factories name the same windows.
    for (const CalculatorEntry& entry : CalculatorList()) {
        const QString window = QString::fromUtf8(entry.window.data(), static_cast<qsizetype>(entry.window.size()));
        if (const auto factory = CalculatorWindowFactories().constFind(window); factory != CalculatorWindowFactories().constEnd())
            mainWindow.registerCalculator(window, *factory);
    }
}
