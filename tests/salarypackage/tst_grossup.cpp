// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypackage/GrossUp.h"
#include "salarypackage/PackageTotals.h"
#include "taxyear/TaxYear.h"

#include <QTest>

// Checks the gross-up, which searches for the salary whose take-home pay passes a wanted net
// amount, against cases worked out by hand. The search goes by whole rands and stops at the first
// salary whose pay is above the net. CalcGrossUp runs the whole search; tests that look at a
// single salary call PrepareGrossUp and then GrossUpPass with the setup it returns. Results are
// written into the struct that holds the inputs, so a second run starts from what the first one
// left, and a failed run has to keep the salary and deductions of the last good one.
Q_DECLARE_METATYPE(PackagePeriod)

namespace {

// The rates of the worked cases: 7.5 % employee and 10 % employer pension, UIF 1 % each up
// to R12 000 a month, skills levy 1 %.
SalaryPackageValues WorkedCase(double net)
{
    SalaryPackageValues values;
    values.Age = 40;
    values.NetRequired = net;
    values.PensionRate = 7.5;
    values.EmployerPensionRate = 10;
    values.EmployeeUifRate = 1;
    values.EmployerUifRate = 1;
    values.SkillsLevyRate = 1;
    values.UifMonthlyLimit = 12000;
    return values;
}

// No funds, no UIF, no levy: the take-home pay is the salary less tax.
SalaryPackageValues Plain(double net)
{
    // For a month's salary S the tax is 0.18 S - 855 (10 260 / 12), so the pay is 0.82 S + 855.
    // This holds from S = 4 750, where the tax begins, up to 140 000 a year; below that start the
    // pay is S itself.
    SalaryPackageValues values;
    values.Age = 40;
    values.NetRequired = net;
    return values;
}

// Gives the take-home pay at one chosen salary without searching. The struct is taken by value
// because both calls write into it, and the caller's figures must stay as they were.
double TakeHomeAt(SalaryPackageValues values, PackagePeriod period, double salary)
{
    const GrossUpSetup setup = PrepareGrossUp(CurrentTaxYear(), values, period);
    values.GrossSearch = salary;
    return GrossUpPass(CurrentTaxYear(), values, setup);
}

}  // namespace

class GrossUpTest : public QObject {
    Q_OBJECT
private slots:
    void workedCases_data()
    {
        // An enum can be a table column only because it is declared as a metatype at the top of
        // the file.
        QTest::addColumn<PackagePeriod>("period");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("grossSearch");
        QTest::addColumn<double>("takeHomeOneRandLess");
        QTest::addColumn<double>("takeHome");
        QTest::addColumn<double>("pension");
        QTest::addColumn<double>("employerPension");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("uif");
        QTest::addColumn<double>("skillsLevy");
        // At 12 215 the pension is 916.125, leaving 11 298.875; less tax of 1 178.7975 and UIF of
        // 120, the pay is 10 000.0775. One rand of salary adds 0.925 x 0.82 = 0.7585 of pay, since
        // UIF is already at its cap, so one rand less misses the net.
        QTest::newRow("monthly 10 000") << PackagePeriod::Monthly << 10000.0 << 12215.0 << 9999.319 << 10000.0775 << 916.125 << 1221.5
                                        << 1178.7975 << 120.0 << 112.98875;
        // The annual search steps by one rand a year, not by twelve, so its answer is 146 579 and
        // not 12 x 12 215 = 146 580. UIF is 1 % of 12 x 12 000.
        QTest::newRow("annual 120 000") << PackagePeriod::Annual << 120000.0 << 146579.0 << 119999.413 << 120000.1715 << 10993.425
                                        << 14657.9 << 14145.4035 << 1440.0 << 1355.85575;
    }
    void workedCases()
    {
        QFETCH(PackagePeriod, period);
        QFETCH(double, net);
        QFETCH(double, grossSearch);
        QFETCH(double, takeHomeOneRandLess);
        QFETCH(double, takeHome);
        QFETCH(double, pension);
        QFETCH(double, employerPension);
        QFETCH(double, tax);
        QFETCH(double, uif);
        QFETCH(double, skillsLevy);
        SalaryPackageValues values = WorkedCase(net);
        QCOMPARE(CalcGrossUp(CurrentTaxYear(), values, period), GrossUpOutcome::Calculated);
        QCOMPARE(values.CalcFailed, false);
        QCOMPARE(values.GrossSearch, grossSearch);
        QCOMPARE(values.PensionDeducted, pension);
        QCOMPARE(values.EmployerPension, employerPension);
        QCOMPARE(values.ProvidentDeducted, 0.0);
        QCOMPARE(values.TaxDeducted, tax);
        QCOMPARE(values.UifEmployee, uif);
        QCOMPARE(values.UifEmployer, uif);
        // The levy is on the salary after the employee's pension, 11 298.875 in the monthly case,
        // and has no cap like that of UIF.
        QCOMPARE(values.SkillsLevy, skillsLevy);
        // A fund member's limit C leaves the salary out, and there is no car or allowance here, so
        // nothing remains to take 15 % of.
        QCOMPARE(values.LimitC, 0.0);
        // A new struct is used because the one above now holds results. The two checks enclose the
        // net: this salary passes it and one rand less does not, so the search stopped at the
        // first that does.
        QCOMPARE(TakeHomeAt(WorkedCase(net), period, grossSearch), takeHome);
        QCOMPARE(TakeHomeAt(WorkedCase(net), period, grossSearch - 1), takeHomeOneRandLess);
    }

    void workedMonthlyLimitsAndTotals()
    {
        SalaryPackageValues values = WorkedCase(10000);
        CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly);
        // A monthly run works limit A out for the year and divides by 12: (3 500 - 10 993.5) / 12
        // = -624.458, negative and kept so.
        QCOMPARE(values.LimitA, (3500 - 916.125 * 12) / 12);
        QVERIFY(values.LimitA < -624.458 && values.LimitA > -624.459);
        // The gross is the wanted net plus the deductions: 10 000 + 916.125 + 1 178.7975 + 120. It
        // is therefore 0.0775 below the salary found, the amount by which the pay passed the net.
        values.GrossOrTakeHome = GrossSalary(values, PackagePeriod::Monthly);
        QCOMPARE(values.GrossOrTakeHome, 12214.9225);
        // The cost adds the employer's side to that gross: 12 214.9225 + 1 221.5 pension + 120 UIF
        // + 112.98875 levy.
        QCOMPARE(GrossUpCostToCompany(values), 13669.41125);
    }

    // The pay must be above the net, not equal to it. A salary of 1 is not taxed and gives exactly
    // 1, so the search goes on to 2.
    void netOfOneStopsAtTwo()
    {
        SalaryPackageValues values = Plain(1);
        QCOMPARE(CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly), GrossUpOutcome::Calculated);
        QCOMPARE(values.GrossSearch, 2.0);
        QCOMPARE(TakeHomeAt(Plain(1), PackagePeriod::Monthly, 1), 1.0);
    }

    void grossSalaryOfTheAnnualWindowLeavesOutTheEmployeesMedicalAid()
    {
        SalaryPackageValues values = Plain(100000);
        values.MainMembers = 1;
        values.MedAidEmployee = 500;
        CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Annual);
        const double withoutMedical = GrossSalary(values, PackagePeriod::Annual);
        // The same finished run is totalled for both periods; the monthly total counts the
        // employee's 500 and the annual one does not.
        QCOMPARE(GrossSalary(values, PackagePeriod::Monthly), withoutMedical + 500);
        QCOMPARE(withoutMedical, 100000 + values.TaxDeducted);
    }

    // The allowance and the other expenses together, less the R/A amount, may not exceed the net.
    // 3 000 + 2 000.5 is over 5 000 by half a rand and fails; 5 400 - 400 equals 5 000 and passes.
    void failuresLeaveTheLastResults_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("travelAllowance");
        QTest::addColumn<double>("otherTotal");
        QTest::addColumn<double>("ra");
        QTest::addColumn<int>("outcome");
        QTest::newRow("no net") << 0.0 << 0.0 << 0.0 << 0.0 << int(GrossUpOutcome::NoNetRequired);
        QTest::newRow("allowance one rand above the net") << 5000.0 << 5001.0 << 0.0 << 0.0 << int(GrossUpOutcome::FringeBenefitsExceedNet);
        QTest::newRow("other expenses above the net") << 5000.0 << 3000.0 << 2000.5 << 0.0 << int(GrossUpOutcome::FringeBenefitsExceedNet);
        QTest::newRow("R/A amount makes up the difference") << 5000.0 << 5400.0 << 0.0 << 400.0 << int(GrossUpOutcome::Calculated);
    }
    void failuresLeaveTheLastResults()
    {
        QFETCH(double, net);
        QFETCH(double, travelAllowance);
        QFETCH(double, otherTotal);
        QFETCH(double, ra);
        QFETCH(int, outcome);
        SalaryPackageValues values = WorkedCase(10000);
        values.MainMembers = 1;
        values.MedAidEmployee = 300;
        values.MedDeductions = 50;
        // A good run comes first, so that the failing one has results to leave standing.
        CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly);
        QCOMPARE(values.TaxFreeMed, 300.0);
        const SalaryPackageValues before = values;

        values.NetRequired = net;
        values.TravelAllowance = travelAllowance;
        values.OtherTotal = otherTotal;
        values.RaDeduction = ra;
        // The first run has set the medical deductions to 0 at age 40, so they are typed again;
        // finding 50 afterwards shows that the failed run did not touch them.
        values.MedDeductions = 50;
        QCOMPARE(int(CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly)), outcome);
        // A successful run replaces the results, so the comparisons with the earlier ones below
        // apply to the failures only.
        if (outcome == int(GrossUpOutcome::Calculated)) {
            QVERIFY(!values.CalcFailed);
            return;
        }
        QVERIFY(values.CalcFailed);
        // As in the forward calculation, the tax-free medical amount is cleared on failure
        // although the other results stay.
        QCOMPARE(values.TaxFreeMed, 0.0);
        QCOMPARE(values.MedDeductions, 50.0);
        QCOMPARE(values.GrossSearch, before.GrossSearch);
        QCOMPARE(values.PensionDeducted, before.PensionDeducted);
        QCOMPARE(values.TaxDeducted, before.TaxDeducted);
        QCOMPARE(values.UifEmployer, before.UifEmployer);
        QCOMPARE(values.SkillsLevy, before.SkillsLevy);
    }

    void allowanceEqualToTheNetPasses()
    {
        SalaryPackageValues values = Plain(10000);
        // An allowance equal to the net is the highest that is still accepted without an R/A
        // amount.
        values.TravelAllowance = 10000;
        QCOMPARE(CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly), GrossUpOutcome::Calculated);
        // 80 % of the allowance is taxed: salary + 10 000 - (0.18 x (salary + 8 000) - 855) first
        // exceeds 10 000 at 714.
        QCOMPARE(values.GrossSearch, 714.0);
    }

    // With the funds taking 100 % or 200 % of the salary, a higher salary brings no more pay, so
    // no salary reaches the net and only the limit ends the search.
    void searchThatCannotSucceedStopsAtItsLimit_data()
    {
        QTest::addColumn<double>("pensionRate");
        QTest::addColumn<double>("providentRate");
        QTest::newRow("funds take the whole salary") << 60.0 << 40.0;
        QTest::newRow("funds take more than the salary") << 100.0 << 100.0;
    }
    void searchThatCannotSucceedStopsAtItsLimit()
    {
        SalaryPackageValues values = WorkedCase(10000);
        CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly);
        const SalaryPackageValues before = values;
        QFETCH(double, pensionRate);
        QFETCH(double, providentRate);
        values.PensionRate = pensionRate;
        values.ProvidentRate = providentRate;
        // The last argument is the highest salary to try. 50 000 keeps the test short and is still
        // far above the 12 215 found with the usual rates.
        QCOMPARE(CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly, 50000), GrossUpOutcome::SearchLimitReached);
        QVERIFY(values.CalcFailed);
        // A pass writes its figures into the struct it is given, so after thousands of failed
        // passes these checks make sure that the last good ones are back in place.
        QCOMPARE(values.GrossSearch, before.GrossSearch);
        QCOMPARE(values.PensionDeducted, before.PensionDeducted);
        QCOMPARE(values.TaxDeducted, before.TaxDeducted);
        QCOMPARE(values.RaDeduction, before.RaDeduction);
    }

    void retirementAnnuity_data()
    {
        QTest::addColumn<bool>("directive");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("allowed");
        // No fund: limit C is 15 % of the salary (and of nothing else here).
        QTest::newRow("directive keeps any amount") << true << 50000.0 << 50000.0;
        // Without a fund, limit A is 3 500 / 12 = 291.67 a month, so 200 is within the limit even
        // at small salaries, where 15 % of the salary is less.
        QTest::newRow("within the limit") << false << 200.0 << 200.0;
        // Cut to 15 % of every salary up to R6 666; from R6 667 the limit passes R1 000 and the
        // last cut amount stays.
        QTest::newRow("overtaken by the limit") << false << 1000.0 << 0.15 * 6666;
    }
    void retirementAnnuity()
    {
        QFETCH(bool, directive);
        QFETCH(double, typed);
        QFETCH(double, allowed);
        SalaryPackageValues values = Plain(10000);
        values.TaxDirective = directive;
        // Each pass compares the typed amount with its own limit and writes the field only when it
        // cuts. With 1 000 typed, salary 6 666 writes 999.90; at 6 667 the limit is 1 000.05,
        // nothing is written, and 999.90 remains.
        values.RaDeduction = typed;
        QCOMPARE(CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly), GrossUpOutcome::Calculated);
        QCOMPARE(values.RaDeduction, allowed);
    }

    void amountAboveTheLimitIsCutToTheLastPassLimit()
    {
        SalaryPackageValues values = Plain(10000);
        values.RaDeduction = 5000;
        CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly);
        // 5 000 is above the limit at the salary found too, so the last pass still cuts, and limit
        // and allowed amount both belong to that salary.
        QCOMPARE(values.LimitC, 0.15 * values.GrossSearch);
        QCOMPARE(values.RaDeduction, values.LimitC);
    }

    void medicalAid_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<double>("employee");
        QTest::addColumn<double>("employer");
        QTest::addColumn<double>("taxFree");
        QTest::addColumn<double>("excess");
        QTest::addColumn<double>("taxAtTenThousand");
        // Tax of a R10 000 salary alone: (120 000 x 18 % - 10 260) / 12 = 945.
        QTest::newRow("below the cap") << 2 << 500.0 << 500.0 << 1000.0 << 1000.0 << 945.0;
        // The member count alone gives no tax-free amount: it sets the cap, and what is free is
        // the smaller of the cap and the contributions.
        QTest::newRow("members but no contributions") << 2 << 0.0 << 0.0 << 0.0 << 0.0 << 945.0;
        // 2 000 - 1 340 taxed: (10 660 x 12 x 18 % - 10 260) / 12.
        QTest::newRow("above the cap") << 2 << 1000.0 << 1000.0 << 1340.0 << 660.0 << 1063.8;
        // One main member with two extra has a cap of 1 490, so 210 of the 1 700 is taxed: (10 210
        // x 12 x 18 % - 10 260) / 12 = 982.8.
        QTest::newRow("extra beneficiaries raise the cap") << 1 << 700.0 << 1000.0 << 1490.0 << 210.0 << 982.8;
    }
    void medicalAid()
    {
        QFETCH(int, members);
        QFETCH(double, employee);
        QFETCH(double, employer);
        QFETCH(double, taxFree);
        QFETCH(double, excess);
        QFETCH(double, taxAtTenThousand);
        SalaryPackageValues values = Plain(10000);
        values.MainMembers = members;
        values.ExtraMembers = values.MainMembers == 1 ? 2 : 0;
        values.MedAidEmployee = employee;
        values.MedAidEmployer = employer;
        const GrossUpSetup setup = PrepareGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly);
        QCOMPARE(values.TaxFreeMed, taxFree);
        // Below the cap this field holds the whole contribution, 1 000 in the first row, and not
        // 0. The tax there is still 945, so a value in it does not by itself mean a taxed excess.
        QCOMPARE(values.MedExcess, excess);
        // The setup step has already filled the medical figures; one pass at a fixed salary then
        // shows their effect on tax without a search.
        values.GrossSearch = 10000;
        GrossUpPass(CurrentTaxYear(), values, setup);
        QCOMPARE(values.TaxDeducted, taxAtTenThousand);
    }

    void medicalBelowTheCapChangesNothingInTheSearch()
    {
        SalaryPackageValues plain = Plain(10000);
        CalcGrossUp(CurrentTaxYear(), plain, PackagePeriod::Monthly);
        SalaryPackageValues medical = Plain(10000);
        medical.MainMembers = 2;
        // 600 + 700 = 1 300 stays under the cap of 1 340 for two members, so nothing is taxed and
        // the search ends at the same salary as without medical aid.
        medical.MedAidEmployee = 600;
        medical.MedAidEmployer = 700;
        CalcGrossUp(CurrentTaxYear(), medical, PackagePeriod::Monthly);
        QCOMPARE(medical.GrossSearch, plain.GrossSearch);
        QCOMPARE(medical.TaxDeducted, plain.TaxDeducted);
        QCOMPARE(medical.TaxFreeMed, 1300.0);
    }

    // At 65 nothing of the 2 000 contributed is taxed, although it is above the cap, while the
    // typed 300 lowers both the taxed amount and the pay. The decimal literals in the rows keep
    // the sums in floating point, where whole numbers would lose the cents in the division by 12.
    void seniorKeepsMedicalDeductionsAndGetsTheCombinedRebate_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<double>("grossSearch");
        QTest::addColumn<double>("medDeductions");
        QTest::addColumn<double>("tax");
        // 65: salary - 300 - (12 x (salary - 300) x 18 % - 15 935) / 12 first exceeds 10 000 at 10 876.
        QTest::newRow("65") << 65 << 10876.0 << 300.0 << ((10876.0 - 300) * 12 * 18 / 100 - 15935) / 12;
        // 64: the typed medical deductions become 0, the primary rebate applies and the
        // R660 above the cap is taxed: 12 x (11 325 + 660) = 143 820 falls in the second band.
        QTest::newRow("64") << 64 << 11325.0 << 0.0 << (25200 + (143820.0 - 140000) * 25 / 100 - 10260) / 12;
    }
    void seniorKeepsMedicalDeductionsAndGetsTheCombinedRebate()
    {
        QFETCH(int, age);
        QFETCH(double, grossSearch);
        QFETCH(double, medDeductions);
        QFETCH(double, tax);
        SalaryPackageValues values = Plain(10000);
        values.Age = static_cast<std::int16_t>(age);
        values.MedDeductions = 300;
        values.MainMembers = 2;
        values.MedAidEmployee = 1000;
        values.MedAidEmployer = 1000;
        QCOMPARE(CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly), GrossUpOutcome::Calculated);
        QCOMPARE(values.GrossSearch, grossSearch);
        QCOMPARE(values.MedDeductions, medDeductions);
        QCOMPARE(values.TaxDeducted, tax);
    }

    // RaDeduction is both input and result, so running twice is not the same as running once: the
    // second run allows 0.15 less. To repeat a calculation exactly, the typed amount has to be put
    // back first.
    void aNewRunStartsFromTheAllowedAmount()
    {
        SalaryPackageValues values = Plain(10000);
        values.RaDeduction = 5000;
        CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly);
        const double firstSalary = values.GrossSearch;
        QCOMPARE(values.RaDeduction, 0.15 * firstSalary);
        // Run again as it stands: the amount to cut is now the allowed one, which the limit
        // overtakes one rand earlier, so the last cut amount is that of one rand less.
        CalcGrossUp(CurrentTaxYear(), values, PackagePeriod::Monthly);
        QCOMPARE(values.RaDeduction, 0.15 * (firstSalary - 1));
    }
};

QTEST_APPLESS_MAIN(GrossUpTest)
#include "tst_grossup.moc"
