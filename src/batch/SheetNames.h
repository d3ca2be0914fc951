// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Choosing the sheet to read, by the same rule for both workbook formats.
struct SheetName {
    std::string name;  // UTF-8
    bool hidden = false;
};

// The sheet named `wanted` (its exact name), or with no name the first sheet the workbook shows
// (a hidden sheet is read only when named); -1 with the reason in `message`.
int ChooseSheet(const std::vector<SheetName>& sheets, const std::string& wanted, std::string& message);

// The reason for a sheet name the workbook lacks, naming the sheets it has.
std::string NoSuchSheet(const std::vector<SheetName>& sheets, const std::string& wanted);
