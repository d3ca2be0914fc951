// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuTable.h"

#include "calculators/CalculatorList.h"

namespace {

// Builds the menu bar as one flat list of rows, in which position alone ties an item to the
// heading above it. Fixed rows are written out here, while calculator rows come from
// CalculatorList(), picked by their heading. The same list, unfiltered, gives the order for
// closing windows. Both results are built on first call and then shared by reference.
QString Text(std::string_view text)
{
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The calculator items of a menu (an empty heading: of the menu bar itself), in the list's order.
void AddCalculatorItems(QList<MenuRow>& rows, std::string_view heading)
{
    // An entry whose heading is neither empty nor one of the menus below gets no row, yet its
    // window still appears in the close order.
    for (const CalculatorEntry& entry : CalculatorList())
        if (entry.menuHeading == heading)
            rows.append({heading.empty() ? MenuRow::TopLevelItem : MenuRow::Item, Text(entry.menuItem), Text(entry.menuCaption),
                         Text(entry.window), entry.cascades});
}

QList<MenuRow> MakeMenuRows()
{
    QList<MenuRow> rows{
        {MenuRow::Heading, "mnuFile", "&File", {}, false},
        {MenuRow::Item, "mnuNew", "&Initialise All", {}, false},
        {MenuRow::Item, "mnuPayrollRun", "Payroll &Run...", {}, false},
        {MenuRow::Separator, "Space1", "-", {}, false},
        {MenuRow::Item, "mnuPrinterSet", "&Printer Setup", {}, false},
        {MenuRow::Separator, "Space2", "-", {}, false},
        {MenuRow::Item, "mnuExit", "E&xit", {}, false},
    };
    // The menus of calculators, in the menu bar's order; the list names each item's menu.
    static constexpr std::string_view calculatorMenus[][2] = {
        {"mnuTavrin", "&Tavrin"}, {"mnuMorvel", "M&orvel"}, {"mnuTaxCalc", "&TaxCalcs"}, {"mnuCarCalcs", "&Car Calculations"}};
    for (const auto& [name, caption] : calculatorMenus) {
        rows.append({MenuRow::Heading, Text(name), Text(caption), {}, false});
        // The name is both the menu's object name and the key matched against menuHeading, so a
        // change here must be made in the calculator list too, or the menu comes out empty.
        AddCalculatorItems(rows, name);
    }
    // These items land between Car Calculations and MS-Calculator on the bar.
    AddCalculatorItems(rows, {});
    rows.append({
        {MenuRow::TopLevelItem, "mnuMSCalculator", "&MS-Calculator", {}, false},
        {MenuRow::Heading, "mnuHelp", "&Help", {}, false},
        {MenuRow::Item, "mnuContents", "C&ontents", {}, false},
        {MenuRow::Item, "mnuWorking", "Show the &Working", {}, false},
        {MenuRow::Separator, "Space3", "-", {}, false},
        {MenuRow::Item, "mnuAbout", "&About Tavrin2011...", {}, false},
    });
    return rows;
}

}  // namespace

const QList<MenuRow>& MainMenuRows()
{
    static const QList<MenuRow> rows = MakeMenuRows();
    return rows;
}

const QList<QString>& CalculatorCloseOrder()
{
    static const QList<QString> order = [] {
        QList<QString> windows;
        for (const CalculatorEntry& entry : CalculatorList())
            windows.append(Text(entry.window));
        return windows;
    }();
    return order;
}
