#include "CalculatorRegistry.h"

#include "MainWindow.h"
#include "benefits/CompanyCarWindow.h"
#include "benefits/CompanyHouseWindow.h"

void RegisterCalculators(MainWindow& mainWindow)
{
    // Each calculator subsystem registers its windows here.
    mainWindow.registerCalculator(QStringLiteral("frmCompCar"), [] { return new CompanyCarWindow(SharedCompanyCarData()); });
    mainWindow.registerCalculator(QStringLiteral("frmCompHouse"),
                                  [] { return new CompanyHouseWindow(SharedCompanyHouseData()); });
}
