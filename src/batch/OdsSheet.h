// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkbookReader.h"

// An OpenDocument spreadsheet's sheet (the first one it shows, or the one named), streamed from
// its content.xml.
std::unique_ptr<WorkbookReader> OpenOdsSheet(const QString& path, const std::string& sheet, std::string& message);
