#include "CalculatorRegistry.h"

#include "MainWindow.h"
#include "salarypackage/SalaryPackageWindow.h"

void RegisterCalculators(MainWindow& mainWindow)
{
    // Each calculator subsystem registers its windows here.
    mainWindow.registerCalculator("frmTavrinMon", [] { return new SalaryPackageWindow(SalaryPackageKind::TavrinMon); });
    mainWindow.registerCalculator("frmTavrinAnn", [] { return new SalaryPackageWindow(SalaryPackageKind::TavrinAnn); });
    mainWindow.registerCalculator("frmMorvelMon", [] { return new SalaryPackageWindow(SalaryPackageKind::MorvelMon); });
    mainWindow.registerCalculator("frmMorvelAnn", [] { return new SalaryPackageWindow(SalaryPackageKind::MorvelAnn); });
}
