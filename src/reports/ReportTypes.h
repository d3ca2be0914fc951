// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Working;
struct TaxYear;

// Where a printout goes: the preview window (from which it can be exported) or the printer.
enum class ReportDestination { Window = 0, Printer = 1 };

// The language of a printout's label texts (the pay-period printouts only).
enum class ReportLanguage { English = 0, Afrikaans = 1 };

// What a record routine hands to the report engine once its record is written.
struct ReportRequest {
    QString templatePath;  // the template file in the program's folder
    QString title;         // the preview window's caption; used only when viewing
    ReportDestination destination = ReportDestination::Window;
    // The language of the record's labels; a template words its own few labels in it.
    ReportLanguage language = ReportLanguage::English;
    // The printout's own title, its report and employee ("Monthly - J Smith"): the page's title,
    // the PDF's title, the print job's name and the file name an export suggests.
    QString printTitle = QString();
    // The name the printout shows (the print panel's name box).
    QString employee = QString();
    // The working of the calculation printed, printed as a page of its own after the
    // printout; none when null. Read only while the request runs.
    const Working* working = nullptr;
    // The year the printout was calculated for: the figures of the year its template states
    // ({{TaxYear.Name}}). A request without one fills those tags with nothing.
    const TaxYear* year = nullptr;
};

// The request for a template in the program's folder; the title goes with it only when the
// printout is viewed. The title starts with the report's name, before " - ", which with the
// employee's name makes the printout's title.
ReportRequest MakeReportRequest(const TaxYear& year, const QString& templateFile, const QString& title, ReportDestination destination,
                                const QString& employee);

// "Monthly - J Smith"; the report alone when no name was typed.
QString PrintoutTitle(const QString& report, const QString& employee);

// The program, as a PDF names its creator.
inline const QString ReportCreator = QStringLiteral("Tavrin 2011");
