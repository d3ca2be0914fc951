// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetNames.h"

// Picks a sheet from a list already read and words the refusal when none fits; the first match
// wins, so of two equal names the earlier is read.
int ChooseSheet(const std::vector<SheetName>& sheets, const std::string& wanted, std::string& message)
{
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (wanted.empty() ? !sheets[i].hidden : sheets[i].name == wanted)
            return static_cast<int>(i);
    }
    message = NoSuchSheet(sheets, wanted);
    return -1;
}

std::string NoSuchSheet(const std::vector<SheetName>& sheets, const std::string& wanted)
{
    if (sheets.empty())
        return "the workbook has no sheet";
    std::string names;
    for (const SheetName& sheet : sheets) {
        if (!names.empty())
            names += ", ";
        names += "\"" + sheet.name + "\"" + (sheet.hidden ? " (hidden)" : "");
    }
    // Reached only when all the sheets are hidden, since a shown one would have been chosen.
    if (wanted.empty())
        return "the workbook shows no sheet; its hidden sheets are " + names;
    return "the workbook has no sheet \"" + wanted + "\"; its sheets are " + names;
}
