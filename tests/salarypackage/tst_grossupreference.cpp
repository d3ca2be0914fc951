// SPDX-License-Identifier: GPL-3.0-or-later
// The gross-up against the rand-by-rand search it replaces: the same outcome, the same salary
// and every result value the same to the last bit, over generated packages.
#include "salarypackage/GrossUp.h"
#include "salarypackage/GrossUpRandByRand.h"
#include "taxyear/TaxYear.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

// Draws from the generator's own output, which the standard fixes, so every platform sees the
// same cases.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    double unit() { return engine_() / 4294967296.0; }
    bool chance(double p) { return unit() < p; }
    int upTo(int n) { return static_cast<int>(unit() * (n + 1)); }
    double cents(double max) { return std::floor(unit() * max * 100) / 100; }
    double rate(double max) { return std::floor(unit() * max * 1000) / 1000; }
    // Spread evenly over the orders of magnitude between 1 and max.
    double spread(double max) { return std::floor(std::exp(unit() * std::log(max)) * 100) / 100; }

private:
    std::mt19937 engine_;
};

struct Case {
    SalaryPackageValues values;
    PackagePeriod period = PackagePeriod::Monthly;
    double searchLimit = 0;
};

Case Generate(Draw& draw)
{
    Case c;
    SalaryPackageValues& v = c.values;
    c.period = draw.chance(0.5) ? PackagePeriod::Monthly : PackagePeriod::Annual;
    const double year = c.period == PackagePeriod::Annual ? 12 : 1;
    const int ages[] = {25, 40, 64, 65, 72};
    v.Age = static_cast<std::int16_t>(ages[draw.upTo(4)]);
    v.NetRequired = draw.spread(150000);
    if (draw.chance(0.3))
        v.CarValue = 50000 + draw.cents(600000);
    if (draw.chance(0.4))
        v.TravelAllowance = draw.cents(0.4 * v.NetRequired);
    if (draw.chance(0.2))
        v.OtherFringe = draw.cents(0.1 * v.NetRequired);
    if (draw.chance(0.2))
        v.OtherTotal = draw.cents(0.1 * v.NetRequired);
    if (draw.chance(0.5)) {
        v.MainMembers = draw.upTo(2);
        v.ExtraMembers = draw.upTo(3);
        v.MedAidEmployee = draw.chance(0.8) ? draw.cents(2500 * year) : 0;
        v.MedAidEmployer = draw.chance(0.6) ? draw.cents(2500 * year) : 0;
    }
    v.MedDeductions = draw.chance(0.3) ? draw.cents(800 * year) : 0;
    v.TaxDirective = !draw.chance(0.8);
    // Typed R/A amounts from small to far above any limit: cut to the limit, overtaken by it,
    // or kept.
    if (draw.chance(0.6))
        v.RaDeduction = draw.spread(6000 * year);

    bool extreme = false;
    if (draw.chance(0.6)) {
        v.PensionRate = draw.chance(0.7) ? draw.rate(20) : 0;
        v.EmployerPensionRate = draw.chance(0.6) ? draw.rate(20) : 0;
        v.ProvidentRate = draw.chance(0.3) ? draw.rate(20) : 0;
        v.EmployerProvidentRate = draw.chance(0.2) ? draw.rate(20) : 0;
    }
    if (draw.chance(0.08)) {
        // Rates under which the take-home pay falls, stalls or never reaches the net.
        extreme = true;
        v.PensionRate = draw.rate(100);
        v.ProvidentRate = draw.chance(0.5) ? draw.rate(100) : 0;
        v.EmployeeUifRate = draw.rate(100);
    } else {
        v.EmployeeUifRate = draw.chance(0.8) ? draw.rate(2) : 0;
    }
    v.EmployerUifRate = draw.rate(2);
    v.SkillsLevyRate = draw.rate(2);
    v.UifMonthlyLimit = draw.chance(0.9) ? 1000 + draw.upTo(20000) : 0;

    // Enough for any of these packages to be found; cases that cannot be met run to it.
    c.searchLimit = extreme ? 2000 + draw.upTo(30000) : 3 * v.NetRequired + 20000;
    return c;
}

bool SameBits(double fast, double reference, const char* name, int index)
{
    if (std::bit_cast<std::uint64_t>(fast) == std::bit_cast<std::uint64_t>(reference))
        return true;
    QTest::qFail(
        qPrintable(
            QStringLiteral("case %1: %2 is %3, the search gives %4").arg(index).arg(QLatin1String(name)).arg(fast, 0, 'g', 17).arg(reference, 0, 'g', 17)),
        __FILE__, __LINE__);
    return false;
}

// Runs both on copies of the same values and compares everything they write.
void CompareRuns(const SalaryPackageValues& start, PackagePeriod period, double searchLimit, int index, SalaryPackageValues* after = nullptr)
{
    SalaryPackageValues fast = start;
    SalaryPackageValues reference = start;
    const GrossUpOutcome fastOutcome = CalcGrossUp(CurrentTaxYear(), fast, period, searchLimit);
    const GrossUpOutcome referenceOutcome = CalcGrossUpRandByRand(CurrentTaxYear(), reference, period, searchLimit);
    if (fastOutcome != referenceOutcome)
        QFAIL(qPrintable(QStringLiteral("case %1: outcome %2, the search gives %3").arg(index).arg(int(fastOutcome)).arg(int(referenceOutcome))));
    QCOMPARE(fast.CalcFailed, reference.CalcFailed);
#define COMPARE_FIELD(field)                                                                                                               \
    if (!SameBits(fast.field, reference.field, #field, index))                                                                             \
    return
    COMPARE_FIELD(GrossSearch);
    COMPARE_FIELD(RaDeduction);
    COMPARE_FIELD(PensionDeducted);
    COMPARE_FIELD(EmployerPension);
    COMPARE_FIELD(ProvidentDeducted);
    COMPARE_FIELD(EmployerProvident);
    COMPARE_FIELD(UifEmployee);
    COMPARE_FIELD(UifEmployer);
    COMPARE_FIELD(SkillsLevy);
    COMPARE_FIELD(TaxDeducted);
    COMPARE_FIELD(MedDeductions);
    COMPARE_FIELD(MedExcess);
    COMPARE_FIELD(TaxFreeMed);
    COMPARE_FIELD(LimitA);
    COMPARE_FIELD(LimitC);
#undef COMPARE_FIELD
    if (after)
        *after = reference;
}

}  // namespace

class GrossUpReferenceTest : public QObject {
    Q_OBJECT
private slots:
    void generatedPackages()
    {
        Draw draw(20100301);
        int calculated = 0;
        int failed = 0;
        for (int index = 0; index < 2500; ++index) {
            const Case c = Generate(draw);
            SalaryPackageValues after;
            CompareRuns(c.values, c.period, c.searchLimit, index, &after);
            if (QTest::currentTestFailed())
                return;
            if (after.CalcFailed) {
                ++failed;
                continue;
            }
            ++calculated;
            // A second Calculate starts from the allowed R/A amount; a limit one rand short of
            // the salary found makes the search fail.
            if (draw.chance(0.1))
                CompareRuns(after, c.period, c.searchLimit, index);
            if (draw.chance(0.05))
                CompareRuns(c.values, c.period, after.GrossSearch - 1, index);
            if (QTest::currentTestFailed())
                return;
        }
        // The cases must exercise both ways a run ends.
        QVERIFY(calculated > 2000);
        QVERIFY(failed > 50);
    }

    // High provident rates make the take-home pay rise and fall in small steps near small nets:
    // the search then reaches stretches short enough to walk rand by rand.
    void generatedShortStretches()
    {
        Draw draw(20110228);
        for (int index = 0; index < 300; ++index) {
            SalaryPackageValues values;
            values.Age = 40;
            values.NetRequired = 200 + draw.cents(4800);
            values.ProvidentRate = 50 + draw.rate(15);
            values.EmployeeUifRate = 1;
            values.EmployerUifRate = 1;
            values.SkillsLevyRate = 1;
            values.UifMonthlyLimit = 12000;
            values.TaxDirective = false;
            CompareRuns(values, PackagePeriod::Monthly, 700000, index);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void workedCases_data()
    {
        QTest::addColumn<PackagePeriod>("period");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("pensionRate");
        QTest::addColumn<double>("providentRate");
        QTest::addColumn<double>("ra");
        QTest::addColumn<bool>("directive");
        QTest::newRow("monthly 10 000") << PackagePeriod::Monthly << 10000.0 << 7.5 << 0.0 << 0.0 << false;
        QTest::newRow("annual 120 000") << PackagePeriod::Annual << 120000.0 << 7.5 << 0.0 << 0.0 << false;
        QTest::newRow("net of 1") << PackagePeriod::Monthly << 1.0 << 0.0 << 0.0 << 0.0 << false;
        QTest::newRow("R/A cut by limit A") << PackagePeriod::Monthly << 10000.0 << 1.0 << 0.0 << 500.0 << false;
        QTest::newRow("R/A overtaken by limit C") << PackagePeriod::Monthly << 10000.0 << 0.0 << 0.0 << 1000.0 << false;
        QTest::newRow("R/A with a directive") << PackagePeriod::Annual << 200000.0 << 0.0 << 0.0 << 90000.0 << true;
        QTest::newRow("funds take the whole salary") << PackagePeriod::Monthly << 10000.0 << 60.0 << 40.0 << 0.0 << false;
        // Provident is not deducted from the taxable amount: at 60 % the top band leaves nothing.
        // At 62 % the take-home pay rises to R57 850 at a salary of R431 000, stays there to R552 000
        // and then falls: the first salary above R57 000 lies on the rise.
        QTest::newRow("take-home pay rises and falls") << PackagePeriod::Annual << 57000.0 << 0.0 << 62.0 << 0.0 << false;
        QTest::newRow("take-home pay stalls") << PackagePeriod::Annual << 250000.0 << 0.0 << 60.0 << 0.0 << false;
        // The take-home pay neither rises nor falls steadily near R2 565: the search steps rand by rand.
        QTest::newRow("provident 60 %, found rand by rand") << PackagePeriod::Monthly << 1000.0 << 0.0 << 60.0 << 0.0 << false;
    }
    void workedCases()
    {
        QFETCH(PackagePeriod, period);
        QFETCH(double, net);
        QFETCH(double, pensionRate);
        QFETCH(double, providentRate);
        QFETCH(double, ra);
        QFETCH(bool, directive);
        SalaryPackageValues values;
        values.Age = 40;
        values.NetRequired = net;
        values.PensionRate = pensionRate;
        values.EmployerPensionRate = 10;
        values.ProvidentRate = providentRate;
        values.EmployeeUifRate = 1;
        values.EmployerUifRate = 1;
        values.SkillsLevyRate = 1;
        values.UifMonthlyLimit = 12000;
        values.RaDeduction = ra;
        values.TaxDirective = directive;
        CompareRuns(values, period, 700000, 0);
    }
};

QTEST_APPLESS_MAIN(GrossUpReferenceTest)
#include "tst_grossupreference.moc"
