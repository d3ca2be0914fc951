#include "BenefitRecords.h"

namespace {

// Any code but Employer (1) prints the employee.
QString Payer(double paidBy)
{
    return paidBy == double(PaidByEmployer) ? QStringLiteral("Employer") : QStringLiteral("Employee");
}

} // namespace

ReportRecord CompCarRecord(const CompanyCarData& data, const QString& name)
{
    return {{QStringLiteral("TPName"), name},
            {QStringLiteral("FBCC1"), data.CarValue},
            {QStringLiteral("FBCC5"), data.MonthsOfUse},
            {QStringLiteral("FBCC2"), Payer(data.FuelPaidBy)},
            {QStringLiteral("FBCC3"), Payer(data.MaintenancePaidBy)},
            {QStringLiteral("FBANS1"), data.TaxableFirstCar},
            {QStringLiteral("FBANS2"), data.TaxableSecondCar}};
}

ReportRecord CompHouseRecord(const CompanyHouseData& data, const QString& name)
{
    // The texts keep the spelling of the printout ("accomodation").
    return {{QStringLiteral("TPName"), name},
            {QStringLiteral("Salary"), data.Salary},
            {QStringLiteral("Rooms"), data.Rooms},
            {QStringLiteral("Rent"), data.RentPaid},
            {QStringLiteral("Period"), data.MonthsOccupied},
            {QStringLiteral("Amount"), data.TaxableAmount},
            {QStringLiteral("Furniture"), data.Accommodation == double(Unfurnished) ? QStringLiteral("Unfurnished accomodation")
                                                                            : QStringLiteral("Furnished accomodation")},
            {QStringLiteral("Power"), data.PowerPaidBy == double(PowerPaidBySelf) ? QStringLiteral("Power not supplied")
                                                                          : QStringLiteral("Power supplied")}};
}
