// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrintoutPack.h"
#include "ReportTemplate.h"

#include <QString>

// The template of a pack's totals page, in the program's folder beside the printouts' own.
inline constexpr char TotalsPageTemplate[] = "Totals.rpt";

// The last page of a pack: the template TotalsPageTemplate filled with the heading, the item and
// total lines, and the rows that failed with their messages, its few labels in the totals'
// language.
ReportFill RenderTotalsPage(const PackTotals& totals, const QString& printDate);
