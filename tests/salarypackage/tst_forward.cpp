// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypackage/Forward.h"
#include "salarypackage/GrossUp.h"
#include "salarypackage/PackageTotals.h"
#include "taxyear/TaxYear.h"

#include <QTest>

// Checks the forward salary calculation, from a package to tax, UIF, skills levy and take-home
// pay, against amounts worked out by hand. Apart from the note test, the tests start from one
// sample package, change a few inputs, run CalcForward and compare fields of the same struct.
// Inputs and results share that struct, so typed figures such as the R/A amount can come back
// changed, and a failed run can leave earlier results standing. The last test gives this
// calculation and the gross-up an altered tax year, to show that both take their rates from the
// year passed in.
Q_DECLARE_METATYPE(PackagePeriod)

namespace {

// A package of R10 000 a month with a R2 000 travel allowance, no car, no funds, UIF 1 % each
// up to R12 000 a month, skills levy 1 %.
SalaryPackageValues TenThousand()
{
    // Whatever is not set here stays at the struct's default, and the tests count on that for a
    // package without funds, car or medical aid. The amounts are monthly, so an annual test must
    // set the package and the allowance again.
    SalaryPackageValues values;
    values.Age = 40;
    values.PackageAmount = 10000;
    values.TravelAllowance = 2000;
    values.EmployeeUifRate = 1;
    values.EmployerUifRate = 1;
    values.SkillsLevyRate = 1;
    values.UifMonthlyLimit = 12000;
    return values;
}

}  // namespace

// Qt Test runs a test slot once for each row added by the slot of the same name ending in _data. A
// QFETCH must repeat the column's name and its exact type, or the test stops there.
class ForwardTest : public QObject {
    Q_OBJECT
private slots:
    void packageWithTravelAllowance()
    {
        SalaryPackageValues values = TenThousand();
        CalcForward(CurrentTaxYear(), values, PackagePeriod::Monthly);
        QVERIFY(!values.CalcFailed);
        // Taxable 12 x (10 000 - 2 000 + 1 600) = 115 200: (20 736 - 10 260) / 12.
        QCOMPARE(values.TaxDeducted, 873.0);
        // Remuneration 10 000 - 2 000 + 1 600 = 9 600.
        QCOMPARE(values.UifEmployee, 96.0);
        QCOMPARE(values.UifEmployer, 96.0);
        QCOMPARE(values.SkillsLevy, 96.0);
        // No fund: limit C is 15 % of the whole package.
        QCOMPARE(values.LimitC, 1500.0);
        QCOMPARE(values.PensionDeducted, 0.0);
        // Only the employee's own 96 of UIF comes off the pay, which leaves 9 031. The employer's
        // UIF and the skills levy are added on top of the package instead, which makes the cost 10
        // 192.
        QCOMPARE(TakeHomePay(values), 10000.0 - 96 - 873);
        QCOMPARE(ForwardCostToCompany(values), 10000.0 + 96 + 96);
    }

    void annualPackage()
    {
        SalaryPackageValues values = TenThousand();
        // The UIF limit keeps its monthly 12 000, because the annual run multiplies it by 12
        // itself. Package and allowance are not scaled, so they are given for the year.
        values.PackageAmount = 120000;
        values.TravelAllowance = 24000;
        values.CarValue = 100000;
        values.PensionRate = 5;
        values.EmployerPensionRate = 10;
        // Rates of their own, so that each lands on its own side.
        values.EmployerUifRate = 2;
        values.SkillsLevyRate = 0.5;
        CalcForward(CurrentTaxYear(), values, PackagePeriod::Annual);
        // Salary 96 000; car benefit 100 000 x 2.5 % x 12 = 30 000.
        QCOMPARE(values.PensionDeducted, 4800.0);
        QCOMPARE(values.EmployerPension, 9600.0);
        // Limit A is kept at -1 300 when the pension is larger than 3 500; it is not raised to
        // zero.
        QCOMPARE(values.LimitA, 3500.0 - 4800);
        // A fund member: limit C on the car benefit and the allowance only.
        QCOMPARE(values.LimitC, 0.15 * 54000);
        // 120 000 - 24 000 + 19 200 + 30 000 - 4 800 = 140 400: 25 200 + 400 x 25 % - 10 260.
        QCOMPARE(values.TaxDeducted, 15040.0);
        // UIF on at most 12 x 12 000.
        QCOMPARE(values.UifEmployee, 1440.0);
        QCOMPARE(values.UifEmployer, 2880.0);
        // The levy is on 145 200 less the employee's pension, 140 400, so 702. UIF is on the
        // amount before pension: 145 200 passes the cap of 144 000, while 140 400 would stay below
        // it and give the employee 1 404 instead of 1 440.
        QCOMPARE(values.SkillsLevy, (145200.0 - 4800) * 0.5 / 100);
    }

    // The tax-free cap for two main members is 1 340. For UIF the employer's share comes off and
    // the employee's does not: 10 000 - 2 000 - 500 + 1 600 = 9 100 in the first row, 8 600 in the
    // second. An excess goes back into the UIF amount when the employer's share alone passes the
    // cap, as in the third row.
    void medicalAid_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("employee");
        QTest::addColumn<double>("employer");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("taxFree");
        QTest::addColumn<double>("uifEmployee");
        // Both contributions leave the taxable amount; below the cap nothing comes back.
        // 12 x (10 000 - 2 000 - 1 000 + 1 600) = 103 200: (18 576 - 10 260) / 12.
        QTest::newRow("below the cap") << 40 << 500.0 << 500.0 << 693.0 << 1000.0 << 91.0;
        // Above the cap the 660 excess is taxed: 12 x (10 000 - 2 000 - 2 000 + 1 600 + 660).
        QTest::newRow("above the cap") << 40 << 1000.0 << 1000.0 << 631.8 << 1340.0 << 86.0;
        // The employer alone above the cap: the excess counts for UIF, on 10 000 - 2 000 - 2 000 + 1 600 + 660.
        QTest::newRow("employer alone above the cap") << 40 << 0.0 << 2000.0 << 631.8 << 1340.0 << 82.6;
    }
    void medicalAid()
    {
        QFETCH(int, age);
        QFETCH(double, employee);
        QFETCH(double, employer);
        QFETCH(double, tax);
        QFETCH(double, taxFree);
        QFETCH(double, uifEmployee);
        SalaryPackageValues values = TenThousand();
        // The age column is a plain int so that the rows can use bare literals; the narrowing to
        // the 16-bit field is done here.
        values.Age = static_cast<std::int16_t>(age);
        values.MainMembers = 2;
        values.MedAidEmployee = employee;
        values.MedAidEmployer = employer;
        CalcForward(CurrentTaxYear(), values, PackagePeriod::Monthly);
        // Tax looks at the sum of both contributions, so the last two rows agree on 631.8 although
        // different people pay. UIF depends on the split and tells them apart.
        QCOMPARE(values.TaxDeducted, tax);
        QCOMPARE(values.TaxFreeMed, taxFree);
        QCOMPARE(values.UifEmployee, uifEmployee);
    }

    // The ages lie on both sides of the boundary. At 65 the typed deductions stay, the
    // contributions are free in full and the rebate is 15 935. At 64 the typed amount is dropped,
    // the 660 above the cap is taxed and the rebate is 10 260.
    void seniorKeepsMedicalDeductions_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("medDeductions");
        QTest::addColumn<double>("tax");
        // 12 x (20 000 - 2 000 - 2 000 + 1 600 - 300) = 207 600: 25 200 + 67 600 x 25 % - 15 935.
        QTest::newRow("65") << 65 << 300.0 << 26165.0 / 12;
        // 12 x (20 000 - 2 000 - 2 000 + 1 600 + 660) = 219 120: 25 200 + 79 120 x 25 % - 10 260.
        QTest::newRow("64") << 64 << 0.0 << 34720.0 / 12;
    }
    void seniorKeepsMedicalDeductions()
    {
        QFETCH(int, age);
        QFETCH(double, medDeductions);
        QFETCH(double, tax);
        SalaryPackageValues values = TenThousand();
        // Twice the usual package lifts the year's taxable amount above 140 000, so these rows
        // also cover the second band, at 25 %.
        values.PackageAmount = 20000;
        values.Age = static_cast<std::int16_t>(age);
        values.MainMembers = 2;
        values.MedAidEmployee = 1000;
        values.MedAidEmployer = 1000;
        values.MedDeductions = 300;
        CalcForward(CurrentTaxYear(), values, PackagePeriod::Monthly);
        // MedDeductions is an input that the run may overwrite, so the typed 300 has to be
        // compared again after it.
        QCOMPARE(values.MedDeductions, medDeductions);
        QCOMPARE(values.TaxDeducted, tax);
    }

    void otherExpensesChangeNothing()
    {
        SalaryPackageValues plain = TenThousand();
        CalcForward(CurrentTaxYear(), plain, PackagePeriod::Monthly);
        SalaryPackageValues withOthers = TenThousand();
        // The four parts add up to the total set below, so the input is consistent and the
        // comparison with the plain package shows that neither the parts nor the total reach tax,
        // UIF, levy or take-home pay.
        withOthers.OtherAmount = {100, 200, 300, 400};
        withOthers.OtherTotal = 1000;
        CalcForward(CurrentTaxYear(), withOthers, PackagePeriod::Monthly);
        QCOMPARE(withOthers.TaxDeducted, plain.TaxDeducted);
        QCOMPARE(withOthers.UifEmployee, plain.UifEmployee);
        QCOMPARE(withOthers.SkillsLevy, plain.SkillsLevy);
        QCOMPARE(TakeHomePay(withOthers), TakeHomePay(plain));
    }

    // The largest of the three limits applies. Limit A is 3 500 / 12 - 600 = -308.33, so C decides
    // with 300. The typed 250 lies between B and C and would be cut if B were the one used.
    void retirementAnnuity_data()
    {
        QTest::addColumn<bool>("directive");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("allowed");
        // Pension 7.5 % of 8 000: limit A negative, B 145.83, C 15 % of the allowance = 300.
        QTest::newRow("cut to the limit") << false << 5000.0 << 300.0;
        QTest::newRow("within the limit") << false << 250.0 << 250.0;
        QTest::newRow("directive") << true << 5000.0 << 5000.0;
    }
    void retirementAnnuity()
    {
        QFETCH(bool, directive);
        QFETCH(double, typed);
        QFETCH(double, allowed);
        SalaryPackageValues values = TenThousand();
        values.PensionRate = 7.5;
        values.TaxDirective = directive;
        // RaDeduction carries the typed amount in and the allowed amount out, so a caller that
        // still needs the typed figure must keep it elsewhere.
        values.RaDeduction = typed;
        CalcForward(CurrentTaxYear(), values, PackagePeriod::Monthly);
        QCOMPARE(values.PensionDeducted, 600.0);
        QCOMPARE(values.RaDeduction, allowed);
    }

    // A package below its fringe benefits is not a failure, and negative amounts pass through. Tax
    // does stop at zero: 16 800 x 18 % = 3 024 is less than the rebate. UIF is on -4 000 + 5 000 =
    // 1 000, so 10, and the take-home pay is -3 610.
    void packageSmallerThanItsDeductionsGivesNegativeTakeHome()
    {
        SalaryPackageValues values = TenThousand();
        values.PackageAmount = 1000;
        values.TravelAllowance = 0;
        values.OtherFringe = 5000;
        values.PensionRate = 10;
        CalcForward(CurrentTaxYear(), values, PackagePeriod::Monthly);
        QVERIFY(!values.CalcFailed);
        // Salary 1 000 - 5 000 = -4 000; no tax on 12 x (1 000 + 400).
        QCOMPARE(values.PensionDeducted, -400.0);
        QCOMPARE(values.TaxDeducted, 0.0);
        QCOMPARE(TakeHomePay(values), 1000.0 - 5000 + 400 - 10);
    }

    void noPackageLeavesTheLastResults()
    {
        SalaryPackageValues values = TenThousand();
        values.MainMembers = 1;
        values.MedAidEmployee = 100;
        CalcForward(CurrentTaxYear(), values, PackagePeriod::Monthly);
        QCOMPARE(values.TaxFreeMed, 100.0);
        // The copy is taken after the good run and before the inputs change, so it holds the
        // results that the failed run must leave alone.
        const SalaryPackageValues before = values;
        values.PackageAmount = 0;
        // At age 40 a completed run sets this to 0, as the row for 64 above shows. That 70
        // survives means the failed run ended without applying the age rule.
        values.MedDeductions = 70;
        CalcForward(CurrentTaxYear(), values, PackagePeriod::Monthly);
        QVERIFY(values.CalcFailed);
        // The tax-free medical amount is the exception: a failed run clears it, while tax, UIF and
        // levy keep their last values.
        QCOMPARE(values.TaxFreeMed, 0.0);
        QCOMPARE(values.MedDeductions, 70.0);
        QCOMPARE(values.TaxDeducted, before.TaxDeducted);
        QCOMPARE(values.UifEmployee, before.UifEmployee);
        QCOMPARE(values.SkillsLevy, before.SkillsLevy);
    }

    // The last row has the same car figures as the one that shows the note, so only the failure
    // flag differs, and it wins. The enum goes through the table as int, which needs no metatype
    // of its own.
    void onceOffNote_data()
    {
        QTest::addColumn<double>("carValue");
        QTest::addColumn<double>("carCost");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("note");
        QTest::newRow("no car") << 0.0 << 0.0 << false << int(OnceOffNote::Unchanged);
        QTest::newRow("car without a cost") << 250000.0 << 0.0 << false << int(OnceOffNote::Shown);
        QTest::newRow("car with a cost") << 250000.0 << 3000.0 << false << int(OnceOffNote::Hidden);
        QTest::newRow("failed run") << 250000.0 << 0.0 << true << int(OnceOffNote::Unchanged);
    }
    void onceOffNote()
    {
        QFETCH(double, carValue);
        QFETCH(double, carCost);
        QFETCH(bool, failed);
        QFETCH(int, note);
        // No calculation runs here: the rule reads the car figures and the failure flag, and they
        // are set by hand.
        SalaryPackageValues values;
        values.CarValue = carValue;
        values.CarCostCC = carCost;
        values.CalcFailed = failed;
        QCOMPARE(int(OnceOffRule(values)), note);
    }

    // Both calculations on a year of their own, one figure changed a row. The forward runs on
    // TenThousand with R3 000 typed for the R/A: in this year it is cut to limit C, 15 % of the
    // package, 1 500; the taxable month 8 000 + 1 600 - 1 500 = 8 100, 12 x 8 100 = 97 200,
    // (17 496 - 10 260) / 12 = 603. The gross-up wants R10 000 a month with no funds or UIF:
    // the take-home pay 0.82 S + 855 first passes it at S = 11 153.
    void calculationsReadTheYearTheyAreHanded_data()
    {
        const TaxYear& current = CurrentTaxYear();
        QTest::addColumn<double>("primaryRebate");
        QTest::addColumn<double>("raLimitRate");
        QTest::addColumn<double>("travelTaxableShare");
        QTest::addColumn<double>("firstBandRate");
        QTest::addColumn<double>("limitC");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("uif");
        QTest::addColumn<double>("grossSalary");
        // Rows that do not change the first band's rate hand the current one back, so a row
        // differs from the known year in one figure.
        const double rate = current.IncomeTaxBands[0].ratePercent;
        // 1 200 a year less rebate: 100 more tax a month; 0.82 S + 755 first passes 10 000 at 11 275.
        QTest::newRow("rebate") << 9060.0 << current.RaLimitRate << current.TravelTaxableShare << rate << 1500.0 << 703.0 << 96.0 << 11275.0;
        // Limit C 25 % of 10 000 = 2 500, 1 000 more R/A: 180 less tax; the gross-up has no R/A.
        QTest::newRow("limit C rate") << current.PrimaryRebate << 0.25 << current.TravelTaxableShare << rate << 2500.0 << 423.0 << 96.0 << 11153.0;
        // Half the allowance taxed: 600 less income, 108 less tax, UIF on 9 000.
        QTest::newRow("travel share") << current.PrimaryRebate << current.RaLimitRate << 0.5 << rate << 1500.0 << 495.0 << 90.0 << 11153.0;
        // 20 % on 97 200 = 19 440: (19 440 - 10 260) / 12; 0.8 S + 855 first passes 10 000 at 11 432.
        QTest::newRow("first band rate") << current.PrimaryRebate << current.RaLimitRate << current.TravelTaxableShare << 20.0 << 1500.0
                                         << 765.0 << 96.0 << 11432.0;
    }
    void calculationsReadTheYearTheyAreHanded()
    {
        QFETCH(double, primaryRebate);
        QFETCH(double, raLimitRate);
        QFETCH(double, travelTaxableShare);
        QFETCH(double, firstBandRate);
        QFETCH(double, limitC);
        QFETCH(double, tax);
        QFETCH(double, uif);
        QFETCH(double, grossSalary);
        // This is a copy, so the changes stay out of the current year used below. The taxed
        // amounts stay under 140 000 a year, at most 12 x 11 432 = 137 184, so the first band's
        // rate alone decides the tax.
        TaxYear other = CurrentTaxYear();
        other.PrimaryRebate = primaryRebate;
        other.RaLimitRate = raLimitRate;
        other.TravelTaxableShare = travelTaxableShare;
        other.IncomeTaxBands[0].ratePercent = firstBandRate;

        const auto forward = [](const TaxYear& year) {
            SalaryPackageValues values = TenThousand();
            // The typed amount is above the highest limit C in the rows, 2 500, so it is cut in
            // each of them and must come back equal to limit C.
            values.RaDeduction = 3000;
            CalcForward(year, values, PackagePeriod::Monthly);
            return values;
        };
        // With no allowance and no R/A, the gross-up cannot feel the travel share or the limit C
        // rate; those two rows keep the known salary of 11 153.
        const auto grossUp = [](const TaxYear& year) {
            SalaryPackageValues values;
            values.Age = 40;
            values.NetRequired = 10000;
            CalcGrossUp(year, values, PackagePeriod::Monthly);
            return values;
        };
        const SalaryPackageValues moved = forward(other);
        QCOMPARE(moved.LimitC, limitC);
        QCOMPARE(moved.RaDeduction, limitC);
        QCOMPARE(moved.TaxDeducted, tax);
        QCOMPARE(moved.UifEmployee, uif);
        QCOMPARE(grossUp(other).GrossSearch, grossSalary);

        // The known year runs after the altered one, so a rate remembered from the first run would
        // show up here.
        const SalaryPackageValues known = forward(CurrentTaxYear());
        QCOMPARE(known.LimitC, 1500.0);
        QCOMPARE(known.TaxDeducted, 603.0);
        QCOMPARE(known.UifEmployee, 96.0);
        QCOMPARE(grossUp(CurrentTaxYear()).GrossSearch, 11153.0);
    }
};

// This main creates no application object; the tests are plain arithmetic and need no event loop.
QTEST_APPLESS_MAIN(ForwardTest)
#include "tst_forward.moc"
