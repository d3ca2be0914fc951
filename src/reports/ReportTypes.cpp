// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTypes.h"

#include "stores/ProgramPaths.h"

#include <QDir>

ReportRequest MakeReportRequest(const TaxYear& year, const QString& templateFile, const QString& title, ReportDestination destination,
                                const QString& employee)
{
    ReportRequest request;
    request.templatePath = QDir(ProgramFolder()).filePath(templateFile);
    if (destination == ReportDestination::Window)
        request.title = title;
    request.destination = destination;
    // Only the part before the first " - " is used, so a name already in the caption is not
    // repeated.
    request.printTitle = PrintoutTitle(title.section(QStringLiteral(" - "), 0, 0), employee);
    request.employee = employee;
    // Keeps the address, not a copy, so the year must outlive the request.
    request.year = &year;
    return request;
}

QString PrintoutTitle(const QString& report, const QString& employee)
{
    // Trims the name and joins inner runs of blanks into one; a name of blanks alone counts as
    // none.
    const QString name = employee.simplified();
    return name.isEmpty() ? report : report + QStringLiteral(" - ") + name;
}
