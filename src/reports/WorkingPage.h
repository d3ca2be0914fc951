// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReportRecord.h"
#include "ReportTemplate.h"
#include "ReportTypes.h"
#include "taxyear/Working.h"

#include <QString>

// The template of the working page, in the program's folder beside the printouts' own.
inline constexpr char WorkingPageTemplate[] = "Working.rpt";

// The working printed after a printout: the template WorkingPageTemplate filled with the steps,
// one band a section, each step with its rule and its amount, in the printout's language, headed
// by the report, the employee and the date printed.
ReportFill RenderWorkingPage(const Working& working, const QString& report, const QString& employee, ReportLanguage language,
                             const QString& printDate);

// The report's name the working page is headed with: the printout's title's, or in Afrikaans
// the printout's own heading (its TypeAM label), so that the page names it as the printout does.
QString WorkingPageReport(const QString& printTitle, const ReportRecord& record, ReportLanguage language);

// The printout's page(s) with the working page after them (the page's first table starts a
// new page).
QString WithWorkingPage(const QString& printoutHtml, const QString& workingPage);
