// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/Printout.h"
#include "reports/ReportRecord.h"
#include "reports/ReportTypes.h"

#include <QString>

#include <array>

struct TaxYear;

// What a salary package window holds when it prints: its figures as the fields read after
// Calculate, the panel's name, and which of the four windows it is.
struct SalaryPackagePrintValues {
    enum class Direction { GrossUp, Forward };
    enum class Period { Monthly, Annual };
    Direction direction = Direction::GrossUp;
    Period period = Period::Monthly;

    QString name;  // the print panel's name box
    double age = 0;
    double amount = 0;               // numNetMonSalReq: net required (gross-up) or package (forward)
    double amountCostToCompany = 0;  // numCCNetMonSalReq, forward windows only
    double carValue = 0;
    double carCostCC = 0;
    double travelAllowance = 0;
    double travelAllowanceCC = 0;
    double medAidEmployee = 0;
    double medAidEmployer = 0;
    double mainMembers = 0;
    double extraMembers = 0;
    double taxFreeMed = 0;  // of the last calculation
    double otherFringe = 0;
    double otherFringeCC = 0;
    double pensionDeducted = 0;
    double employerPension = 0;
    double providentDeducted = 0;
    double employerProvident = 0;
    bool directiveNo = true;  // the R/A directive option "&No" is selected
    double raDeduction = 0;
    double medDeductions = 0;
    double uifEmployee = 0;
    double uifEmployer = 0;
    double skillsLevy = 0;
    double taxDeducted = 0;
    struct OtherExpense {
        QString text;
        double amount = 0;
        double amountCC = 0;
    };
    std::array<OtherExpense, 4> otherExpenses;
    double grossOrTakeHome = 0;  // numGrossSal: gross (gross-up) or take-home (forward)
    double totalCostToCompany = 0;
    double onceOff = 0;  // numOnceOff, 0 when the once-off note is hidden
};

// What Print says, with the information icon and the program's title, when there is no net
// salary required or package amount: the results on screen are an earlier run's.
QString NothingPrintedWithoutAmount(bool grossUp);

// The SalPackage record, field by field in the order it is written; the medical caps beside
// the member counts are `year`'s.
ReportRecord SalaryPackageRecord(const TaxYear& year, const SalaryPackagePrintValues& values);

// The template and the preview title of the window's printout.
QString SalaryPackageTemplate(const SalaryPackagePrintValues& values);
QString SalaryPackageTitle(const SalaryPackagePrintValues& values);

// The request a salary package window hands to the engine.
ReportRequest SalaryPackageRequest(const TaxYear& year, const SalaryPackagePrintValues& values, ReportDestination destination);

// The window's printout, as its print and tavrin-cli's --report make it.
Printout SalaryPackagePrintout(const TaxYear& year, const SalaryPackagePrintValues& values, ReportDestination destination);
