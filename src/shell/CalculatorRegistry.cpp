#include "CalculatorRegistry.h"

#include "MainWindow.h"

void RegisterCalculators(MainWindow& mainWindow)
{
    // Each calculator subsystem registers its windows here.
    (void)mainWindow;
}
