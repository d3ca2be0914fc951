// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculatorRegistry.h"

#include "benefits/BenefitWindows.h"
#include "calculators/CalculatorList.h"
#include "payperiod/PayPeriodWindows.h"
#include "salarypackage/SalaryPackageWindows.h"

const QHash<QString, MainWindow::WindowFactory>& CalculatorWindowFactories()
{
    static const QHash<QString, MainWindow::WindowFactory> factories = [] {
        QHash<QString, MainWindow::WindowFactory> made;
        for (std::vector<WindowMaker> (*folder)() : {SalaryPackageWindows, PayPeriodWindows, BenefitWindows})
            for (WindowMaker& maker : folder())
                made.insert(maker.window, std::move(maker.make));
        return made;
    }();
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
