#include "CalculatorRegistry.h"

#include "MainWindow.h"
#include "benefits/CarComparisonWindow.h"
#include "benefits/SharedRecords.h"
#include "benefits/TravelAllowanceWindow.h"

void RegisterCalculators(MainWindow& mainWindow)
{
    // Each calculator subsystem registers its windows here.
    mainWindow.registerCalculator("frmCarAll1", [] { return new TravelAllowanceWindow(SharedTravelStore()); });
    mainWindow.registerCalculator("frmCarComparison",
                                  [] { return new CarComparisonWindow(SharedComparisonData(), SharedTravelStore()); });
}
