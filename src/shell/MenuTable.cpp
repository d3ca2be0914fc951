// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuTable.h"

const QList<MenuRow>& MainMenuRows()
{
    static const QList<MenuRow> rows{
        {MenuRow::Heading, "mnuFile", "&File", {}, false},
        {MenuRow::Item, "mnuNew", "&Initialise All", {}, false},
        {MenuRow::Separator, "Space1", "-", {}, false},
        {MenuRow::Item, "mnuPrinterSet", "&Printer Setup", {}, false},
        {MenuRow::Separator, "Space2", "-", {}, false},
        {MenuRow::Item, "mnuExit", "E&xit", {}, false},
        {MenuRow::Heading, "mnuTavrin", "&Tavrin", {}, false},
        {MenuRow::Item, "mnuTavrinMon", "&Monthly", "frmTavrinMon", true},
        {MenuRow::Item, "mnuTavrinAnn", "&Annual", "frmTavrinAnn", true},
        {MenuRow::Heading, "mnuMorvel", "M&orvel", {}, false},
        {MenuRow::Item, "mnuMorvelMon", "&Monthly", "frmMorvelMon", true},
        {MenuRow::Item, "mnuMorvelAnn", "&Annual", "frmMorvelAnn", true},
        {MenuRow::Heading, "mnuTaxCalc", "&TaxCalcs", {}, false},
        {MenuRow::Item, "mnuAnnual", "&Annual", "frmAnnual", false},
        {MenuRow::Item, "mnuMonthly", "&Monthly", "frmMonthly", false},
        {MenuRow::Item, "mnuWeekly", "&Weekly", "frmWeekly", false},
        {MenuRow::Item, "mnuDaily", "&Daily", "frmDaily", false},
        {MenuRow::Heading, "mnuCarCalcs", "&Car Calculations", {}, false},
        {MenuRow::Item, "mnuCompCar", "&Company car", "frmCompCar", true},
        {MenuRow::Item, "mnuCarAll1", "Car Allowance", "frmCarAll1", true},
        {MenuRow::Item, "mnuCarComparison", "Car Comparison", "frmCarComparison", true},
        {MenuRow::TopLevelItem, "mnuCompHouse", "Co&mpany House", "frmCompHouse", true},
        {MenuRow::TopLevelItem, "mnuMSCalculator", "&MS-Calculator", {}, false},
        {MenuRow::Heading, "mnuHelp", "&Help", {}, false},
        {MenuRow::Item, "mnuContents", "C&ontents", {}, false},
        {MenuRow::Item, "mnuWorking", "Show the &Working", {}, false},
        {MenuRow::Separator, "Space3", "-", {}, false},
        {MenuRow::Item, "mnuAbout", "&About Tavrin2011...", {}, false},
    };
    return rows;
}

const QList<QString>& CalculatorCloseOrder()
{
    static const QList<QString> order{"frmAnnual", "frmMonthly", "frmWeekly", "frmDaily",
                                      "frmCompCar", "frmCarAll1", "frmCarComparison", "frmCompHouse",
                                      "frmTavrinMon", "frmTavrinAnn", "frmMorvelMon", "frmMorvelAnn"};
    return order;
}
