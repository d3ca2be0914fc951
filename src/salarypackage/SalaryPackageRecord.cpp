#include "SalaryPackageRecord.h"

namespace {

using Direction = SalaryPackagePrintValues::Direction;
using Period = SalaryPackagePrintValues::Period;

QString Heading(const SalaryPackagePrintValues& values)
{
    const QString calculator = values.direction == Direction::GrossUp ? QStringLiteral("Tavrin") : QStringLiteral("Morvel");
    const QString period = values.period == Period::Monthly ? QStringLiteral("Monthly") : QStringLiteral("Annual");
    return calculator + QStringLiteral(" Salary Package Calculation : ") + period;
}

// "General number" form: no thousands separators, no decimals for a whole amount.
QString GeneralNumber(double amount)
{
    return QString::number(amount, 'g', 15);
}

} // namespace

ReportRecord SalaryPackageRecord(const SalaryPackagePrintValues& values)
{
    ReportRecord record;
    auto text = [&record](const char* field, const QString& value) { record.append({QString::fromLatin1(field), value}); };
    auto number = [&record](const char* field, double value) { record.append({QString::fromLatin1(field), value}); };
    auto blank = [&record](const QString& field) { record.append({field, QVariant::fromValue<qint16>(0)}); };

    text("MonAnn", Heading(values));
    text("TPName", values.name);
    number("TPAge", values.age);
    text("MonAnnSal", values.period == Period::Monthly ? QStringLiteral("Net monthly salary required")
                                                       : QStringLiteral("Net annual salary required"));
    number("NetMonSal", values.amount);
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
    number("TaxFreeMedPrint", values.taxFreeMed);
    number("OtherTaxFB", values.otherFringe);
    number("OtherTaxFBCC", values.otherFringeCC);
    number("PenDeduct", values.pensionDeducted);
    number("PenDeductCC", values.employerPension);
    number("ProvDeduct", values.providentDeducted);
    number("ProvDeductCC", values.employerProvident);
    text("RADirective", values.directiveNo ? QStringLiteral("No") : QStringLiteral("Yes"));
    number("RADeduct", values.raDeduction);
    number("MedDeduct", values.medDeductions);
    number("UIFCont", values.uifEmployee);
    number("UIFContCC", values.uifEmployer);
    number("SkillLevy", values.skillsLevy);
    number("TaxDeduct", values.taxDeducted);
    text("PrinMembers", QStringLiteral("(R 670pm each)"));
    text("BenMembers", QStringLiteral("(R 410pm each)"));

    double otherTotal = 0;
    for (const auto& expense : values.otherExpenses)
        otherTotal += expense.amount;
    text("OEXPTXT", otherTotal > 0 ? QStringLiteral("Other Expenses :") : QString());
    for (int row = 0; row < static_cast<int>(values.otherExpenses.size()); ++row) {
        const auto& expense = values.otherExpenses[static_cast<std::size_t>(row)];
        const QString n = QString::number(row);
        if (otherTotal > 0 && expense.amount > 0) {
            record.append({QStringLiteral("ODedTxt") + n, expense.text});
            record.append({QStringLiteral("ODedR") + n, QStringLiteral("R")});
            record.append({QStringLiteral("ODedNum") + n, expense.amount});
            record.append({QStringLiteral("ODedNumCC") + n, expense.amountCC});
        } else {
            record.append({QStringLiteral("ODedTxt") + n, QString()});
            record.append({QStringLiteral("ODedR") + n, QString()});
            blank(QStringLiteral("ODedNum") + n);
            blank(QStringLiteral("ODedNumCC") + n);
        }
    }

    number("GSal", values.grossSalary);
    number("TotCostComp", values.totalCostToCompany);
    if (values.onceOff > 0) {
        text("PlusCompCar1", QStringLiteral("(plus a 'once-off' cost of R ") + GeneralNumber(values.onceOff));
        text("PlusCompCar2", QStringLiteral("for the company car and this does not include fuel, maintenance etc)."));
    } else {
        text("PlusCompCar1", QString());
        text("PlusCompCar2", QString());
    }
    return record;
}

QString SalaryPackageTemplate(const SalaryPackagePrintValues& values)
{
    return values.direction == Direction::GrossUp ? QStringLiteral("Tavrin.rpt") : QStringLiteral("Morvel.rpt");
}

QString SalaryPackageTitle(const SalaryPackagePrintValues& values)
{
    const QString calculator = values.direction == Direction::GrossUp ? QStringLiteral("Tavrin2011") : QStringLiteral("Morvel2011");
    const QString period = values.period == Period::Monthly ? QStringLiteral("Monthly") : QStringLiteral("Annual");
    return calculator + u' ' + period +
           QStringLiteral(" - To export printout click on the suitcase button or goto Pellix Help");
}

ReportRequest SalaryPackageRequest(const SalaryPackagePrintValues& values, ReportDestination destination)
{
    return MakeReportRequest(SalaryPackageTemplate(values), SalaryPackageTitle(values), destination, values.name);
}
