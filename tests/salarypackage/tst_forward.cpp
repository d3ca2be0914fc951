// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypackage/Forward.h"
#include "salarypackage/PackageTotals.h"

#include <QTest>

Q_DECLARE_METATYPE(PackagePeriod)

namespace {

// A package of R10 000 a month with a R2 000 travel allowance, no car, no funds, UIF 1 % each
// up to R12 000 a month, skills levy 1 %.
SalaryPackageValues TenThousand()
{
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

} // namespace

class ForwardTest : public QObject {
    Q_OBJECT
private slots:
    void packageWithTravelAllowance()
    {
        SalaryPackageValues values = TenThousand();
        CalcForward(values, PackagePeriod::Monthly);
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
        QCOMPARE(TakeHomePay(values), 10000.0 - 96 - 873);
        QCOMPARE(ForwardCostToCompany(values), 10000.0 + 96 + 96);
    }

    void annualPackage()
    {
        SalaryPackageValues values = TenThousand();
        values.PackageAmount = 120000;
        values.TravelAllowance = 24000;
        values.CarValue = 100000;
        values.PensionRate = 5;
        values.EmployerPensionRate = 10;
        // Rates of their own, so that each lands on its own side.
        values.EmployerUifRate = 2;
        values.SkillsLevyRate = 0.5;
        CalcForward(values, PackagePeriod::Annual);
        // Salary 96 000; car benefit 100 000 x 2.5 % x 12 = 30 000.
        QCOMPARE(values.PensionDeducted, 4800.0);
        QCOMPARE(values.EmployerPension, 9600.0);
        QCOMPARE(values.LimitA, 3500.0 - 4800);
        // A fund member: limit C on the car benefit and the allowance only.
        QCOMPARE(values.LimitC, 0.15 * 54000);
        // 120 000 - 24 000 + 19 200 + 30 000 - 4 800 = 140 400: 25 200 + 400 x 25 % - 10 260.
        QCOMPARE(values.TaxDeducted, 15040.0);
        // UIF on at most 12 x 12 000.
        QCOMPARE(values.UifEmployee, 1440.0);
        QCOMPARE(values.UifEmployer, 2880.0);
        QCOMPARE(values.SkillsLevy, (145200.0 - 4800) * 0.5 / 100);
    }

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
        values.Age = static_cast<std::int16_t>(age);
        values.MainMembers = 2;
        values.MedAidEmployee = employee;
        values.MedAidEmployer = employer;
        CalcForward(values, PackagePeriod::Monthly);
        QCOMPARE(values.TaxDeducted, tax);
        QCOMPARE(values.TaxFreeMed, taxFree);
        QCOMPARE(values.UifEmployee, uifEmployee);
    }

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
        values.PackageAmount = 20000;
        values.Age = static_cast<std::int16_t>(age);
        values.MainMembers = 2;
        values.MedAidEmployee = 1000;
        values.MedAidEmployer = 1000;
        values.MedDeductions = 300;
        CalcForward(values, PackagePeriod::Monthly);
        QCOMPARE(values.MedDeductions, medDeductions);
        QCOMPARE(values.TaxDeducted, tax);
    }

    void otherExpensesChangeNothing()
    {
        SalaryPackageValues plain = TenThousand();
        CalcForward(plain, PackagePeriod::Monthly);
        SalaryPackageValues withOthers = TenThousand();
        withOthers.OtherAmount = {100, 200, 300, 400};
        withOthers.OtherTotal = 1000;
        CalcForward(withOthers, PackagePeriod::Monthly);
        QCOMPARE(withOthers.TaxDeducted, plain.TaxDeducted);
        QCOMPARE(withOthers.UifEmployee, plain.UifEmployee);
        QCOMPARE(withOthers.SkillsLevy, plain.SkillsLevy);
        QCOMPARE(TakeHomePay(withOthers), TakeHomePay(plain));
    }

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
        values.RaDeduction = typed;
        CalcForward(values, PackagePeriod::Monthly);
        QCOMPARE(values.PensionDeducted, 600.0);
        QCOMPARE(values.RaDeduction, allowed);
    }

    void packageSmallerThanItsDeductionsGivesNegativeTakeHome()
    {
        SalaryPackageValues values = TenThousand();
        values.PackageAmount = 1000;
        values.TravelAllowance = 0;
        values.OtherFringe = 5000;
        values.PensionRate = 10;
        CalcForward(values, PackagePeriod::Monthly);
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
        CalcForward(values, PackagePeriod::Monthly);
        QCOMPARE(values.TaxFreeMed, 100.0);
        const SalaryPackageValues before = values;
        values.PackageAmount = 0;
        values.MedDeductions = 70;
        CalcForward(values, PackagePeriod::Monthly);
        QVERIFY(values.CalcFailed);
        QCOMPARE(values.TaxFreeMed, 0.0);
        QCOMPARE(values.MedDeductions, 70.0);
        QCOMPARE(values.TaxDeducted, before.TaxDeducted);
        QCOMPARE(values.UifEmployee, before.UifEmployee);
        QCOMPARE(values.SkillsLevy, before.SkillsLevy);
    }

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
        SalaryPackageValues values;
        values.CarValue = carValue;
        values.CarCostCC = carCost;
        values.CalcFailed = failed;
        QCOMPARE(int(OnceOffRule(values)), note);
    }
};

QTEST_APPLESS_MAIN(ForwardTest)
#include "tst_forward.moc"
