// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BatchEngine.h"
#include "BatchTotals.h"
#include "reports/PrintoutPack.h"

#include <memory>
#include <string>

// Every calculated row's printout into a pack, in the input's order, its employee's name from
// the kept column `nameColumn` (none: no name), its working page after it where the batch
// records the working. The batch keeps the printout makers for it (BatchOptions::printout).
// The printout's record is made on the writing thread (a few fields); the pack lays the pages
// out on its own threads. No record is written into the report database.
std::unique_ptr<BatchOutput> PackOutput(PrintoutPack& pack, std::string nameColumn, ReportLanguage language, bool working);

// The pack's totals page: the batch's totals as written (amounts with spaces between thousands,
// as the printouts write them), and the rows that failed with their messages.
PackTotals PackTotalsOf(const BatchTotals& totals, ReportLanguage language);
