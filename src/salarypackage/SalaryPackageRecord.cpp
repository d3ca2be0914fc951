// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalaryPackageRecord.h"

#include "SalaryPackageDescriptions.h"
#include "calculators/CalculatorList.h"
#include "taxyear/TaxYear.h"
#include "taxyear/TaxYearText.h"

namespace {

using Direction = SalaryPackagePrintValues::Direction;
using Period = SalaryPackagePrintValues::Period;

// Turns the print values of a salary package into what a report needs: a record of named fields, a
// template, a title and the table the record goes into. Direction and period choose the
// calculator's description, and that supplies the table, the template and the decimals of
// calculated figures. SalaryPackagePrintout joins the parts. The field names are the keys of the
// record, so they have to stay as they are.
QString Heading(const SalaryPackagePrintValues& values)
{
    const QString calculator = values.direction == Direction::GrossUp ? QStringLiteral("Tavrin") : QStringLiteral("Morvel");
    const QString period = values.period == Period::Monthly ? QStringLiteral("Monthly") : QStringLiteral("Annual");
    return calculator + QStringLiteral(" Salary Package Calculation : ") + period;
}

// The medical scheme's monthly cap per member, beside the member counts.
QString PerMemberNote(double monthlyCap)
{
    return QString::fromStdString("(" + RandText(monthlyCap) + "pm each)");
}

// "General number" form: no thousands separators, no decimals for a whole amount.
QString GeneralNumber(double amount)
{
    return QString::number(amount, 'g', 15);
}

}  // namespace

// The wording names the amount that the direction starts from: the net salary for a gross-up, the
// package for a forward calculation.
QString NothingPrintedWithoutAmount(bool grossUp)
{
    return grossUp ? QStringLiteral("Nothing was printed: the gross-up needs the net salary required.")
                   : QStringLiteral("Nothing was printed: the forward calculation needs the total package amount.");
}

// Fields are appended in a fixed order. Typed amounts go in through `number`, and calculated ones
// through `figure`, which adds a count of decimals. Texts without content are written as empty
// strings and not left out.
ReportRecord SalaryPackageRecord(const TaxYear& year, const SalaryPackagePrintValues& values)
{
    // A blanked text is an empty one, never a null QString (which reads as no value at all).
    const QString blankText = QStringLiteral("");
    ReportRecord record;
    auto text = [&record](const char* field, const QString& value) { record.append({QString::fromLatin1(field), value}); };
    auto number = [&record](const char* field, double value) { record.append({QString::fromLatin1(field), value}); };
    // Stores the zero as a 16-bit integer, unlike `number`, which stores a double.
    auto blank = [&record](const QString& field) { record.append({field, QVariant::fromValue<qint16>(0)}); };
    // A figure the window shows, with the decimals it shows it with.
    const CalculatorDescription& described = SalaryPackageDescription(values.direction == Direction::GrossUp, values.period == Period::Monthly
                                                                                                                  ? PackagePeriod::Monthly
                                                                                                                  : PackagePeriod::Annual);
    // `field` is the name in the record and `output` the name in PackageOutputs, and they often
    // differ: PenDeduct takes its decimals from PensionDeducted. A new figure needs both names.
    auto figure = [&record, &described](const char* field, double value, const char* output) {
        record.append({QString::fromLatin1(field), value, OutputDecimals(described, output)});
    };

    text("MonAnn", Heading(values));
    text("TPName", values.name);
    number("TPAge", values.age);
    text("MonAnnSal",
         values.period == Period::Monthly ? QStringLiteral("Net monthly salary required") : QStringLiteral("Net annual salary required"));
    number("NetMonSal", values.amount);
    // In a gross-up the field is left out of the record altogether, since amountCostToCompany is
    // not filled then.
    if (values.direction == Direction::Forward)
        number("CostToComp", values.amountCostToCompany);
    number("CompCar", values.carValue);
    number("CompCarCC", values.carCostCC);
    number("TravAll", values.travelAllowance);
    number("TravAllCC", values.travelAllowanceCC);
    number("MedAidCont", values.medAidEmployee);
    number("MedAidContCC", values.medAidEmployer);
    number("PMems", values.mainMembers);
    number("AddBens", values.extraMembers);
    figure("TaxFreeMedPrint", values.taxFreeMed, "TaxFreeMed");
    number("OtherTaxFB", values.otherFringe);
    number("OtherTaxFBCC", values.otherFringeCC);
    figure("PenDeduct", values.pensionDeducted, "PensionDeducted");
    figure("PenDeductCC", values.employerPension, "EmployerPension");
    figure("ProvDeduct", values.providentDeducted, "ProvidentDeducted");
    figure("ProvDeductCC", values.employerProvident, "EmployerProvident");
    text("RADirective", values.directiveNo ? QStringLiteral("No") : QStringLiteral("Yes"));
    figure("RADeduct", values.raDeduction, "RaDeductionAllowed");
    figure("MedDeduct", values.medDeductions, "MedDeductionsUsed");
    figure("UIFCont", values.uifEmployee, "UifEmployee");
    figure("UIFContCC", values.uifEmployer, "UifEmployer");
    figure("SkillLevy", values.skillsLevy, "SkillsLevy");
    figure("TaxDeduct", values.taxDeducted, "TaxDeducted");
    // The caps come from the year handed in and are monthly, so the note says "pm" for an annual
    // calculation too.
    text("PrinMembers", PerMemberNote(year.MedCapMain));
    text("BenMembers", PerMemberNote(year.MedCapExtra));

    // The total is needed before the rows are written, because both the heading and the test in
    // each row depend on it.
    double otherTotal = 0;
    for (const auto& expense : values.otherExpenses)
        otherTotal += expense.amount;
    text("OEXPTXT", otherTotal > 0 ? QStringLiteral("Other Expenses :") : blankText);
    // The row number becomes the end of the field names, from 0: ODedTxt0, ODedR0, ODedNum0,
    // ODedNumCC0.
    for (int row = 0; row < static_cast<int>(values.otherExpenses.size()); ++row) {
        const auto& expense = values.otherExpenses[static_cast<std::size_t>(row)];
        const QString n = QString::number(row);
        // Amounts of 300, 0, 150 and 0 total 450, so rows 0 and 2 are written and the other two
        // blanked. Amounts of 100 and −100 total 0, which blanks every row, the 100 included.
        // amountCC plays no part in the test.
        if (otherTotal > 0 && expense.amount > 0) {
            record.append({QStringLiteral("ODedTxt") + n, expense.text});
            record.append({QStringLiteral("ODedR") + n, QStringLiteral("R")});
            record.append({QStringLiteral("ODedNum") + n, expense.amount});
            record.append({QStringLiteral("ODedNumCC") + n, expense.amountCC});
        } else {
            // An unused row still gets its four fields, so the record has the same fields however
            // many expenses were typed.
            record.append({QStringLiteral("ODedTxt") + n, blankText});
            record.append({QStringLiteral("ODedR") + n, blankText});
            blank(QStringLiteral("ODedNum") + n);
            blank(QStringLiteral("ODedNumCC") + n);
        }
    }

    figure("GSal", values.grossOrTakeHome, "GrossSal");
    figure("TotCostComp", values.totalCostToCompany, "TotCostComp");
    // The amount is 0 while the note is hidden, and then both lines are written empty.
    if (values.onceOff > 0) {
        // The bracket opened here is closed at the end of PlusCompCar2, so the two lines belong
        // together. GeneralNumber writes 57000 as "57000" and 1234.5 as "1234.5".
        text("PlusCompCar1", QStringLiteral("(plus a 'once-off' cost of R ") + GeneralNumber(values.onceOff));
        text("PlusCompCar2", QStringLiteral("for the company car and this does not include fuel, maintenance etc)."));
    } else {
        text("PlusCompCar1", blankText);
        text("PlusCompCar2", blankText);
    }
    return record;
}

// Period here is the printout's own enum, so it is translated into PackagePeriod before the
// description can be looked up.
QString SalaryPackageTemplate(const SalaryPackagePrintValues& values)
{
    return QString::fromUtf8(ReportTemplateOf(SalaryPackageDescription(
        values.direction == Direction::GrossUp, values.period == Period::Monthly ? PackagePeriod::Monthly : PackagePeriod::Annual)));
}

// Depends only on direction and period; nothing in it comes from the tax year.
QString SalaryPackageTitle(const SalaryPackagePrintValues& values)
{
    const QString calculator = values.direction == Direction::GrossUp ? QStringLiteral("Tavrin2011") : QStringLiteral("Morvel2011");
    const QString period = values.period == Period::Monthly ? QStringLiteral("Monthly") : QStringLiteral("Annual");
    return calculator + u' ' + period + QStringLiteral(" - To export printout click on the suitcase button or goto Pellix Help");
}

// The taxpayer's name goes along as the last argument, beside the template and title worked out
// from the same values.
ReportRequest SalaryPackageRequest(const TaxYear& year, const SalaryPackagePrintValues& values, ReportDestination destination)
{
    return MakeReportRequest(year, SalaryPackageTemplate(values), SalaryPackageTitle(values), destination, values.name);
}

// The table is found through the same direction and period as the template, so the record is
// stored where that calculator's report belongs. The braces fill table, record and request in that
// order.
Printout SalaryPackagePrintout(const TaxYear& year, const SalaryPackagePrintValues& values, ReportDestination destination)
{
    return {QString::fromUtf8(ReportTableOf(SalaryPackageDescription(
                values.direction == SalaryPackagePrintValues::Direction::GrossUp,
                values.period == SalaryPackagePrintValues::Period::Monthly ? PackagePeriod::Monthly : PackagePeriod::Annual))),
            SalaryPackageRecord(year, values), SalaryPackageRequest(year, values, destination)};
}
