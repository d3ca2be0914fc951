// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkbookReader.h"

// An .xlsx workbook's sheet (the first one the workbook shows, or the one named), streamed.
std::unique_ptr<WorkbookReader> OpenXlsxSheet(const QString& path, const std::string& sheet, std::string& message);
