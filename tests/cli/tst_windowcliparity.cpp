// SPDX-License-Identifier: GPL-3.0-or-later
// The same cases typed into each calculator's window and given to tavrin-cli: every figure the
// window shows must be the command line's figure as that field shows it. A front end that
// rounds, floors or clips on its own shows up here.

#include "benefits/CarComparisonWindow.h"
#include "benefits/CompanyCarWindow.h"
#include "benefits/CompanyHouseWindow.h"
#include "benefits/TravelAllowanceWindow.h"
#include "calculators/CalculatorList.h"
#include "payperiod/MakePayPeriodWindow.h"
#include "salarypackage/SalaryPackageWindow.h"
#include "support/TestSupport.h"
#include "stores/ProgramPaths.h"
#include "stores/SettingsStore.h"
#include "widgets/NumberField.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

// What the benefit windows keep between openings; fresh for every case.
struct BenefitRecords {
    // Handed to both the travel allowance window and the car comparison window, so OpenWindow
    // passes the same record to whichever of the two is asked for.
    TravelStore travel;
    ComparisonData comparison;
    CompanyCarData car;
    CompanyHouseData house;
};

// Opens a window by its object name, which is also the name used in the data rows. The four
// package windows share one class and differ only in kind; the benefit windows take their record
// from the caller, who has to keep it alive as long as the window. A name that matches none of
// these goes on to MakePayPeriodWindow, so the caller compares the object name of what comes back.
std::unique_ptr<QWidget> OpenWindow(const QString& name, BenefitRecords& records)
{
    const QHash<QString, SalaryPackageKind> packages{{"frmTavrinMon", SalaryPackageKind::TavrinMon},
                                                     {"frmTavrinAnn", SalaryPackageKind::TavrinAnn},
                                                     {"frmMorvelMon", SalaryPackageKind::MorvelMon},
                                                     {"frmMorvelAnn", SalaryPackageKind::MorvelAnn}};
    if (packages.contains(name))
        return std::make_unique<SalaryPackageWindow>(packages.value(name));
    if (name == QLatin1String("frmCarAll1"))
        return std::make_unique<TravelAllowanceWindow>(records.travel);
    if (name == QLatin1String("frmCarComparison"))
        return std::make_unique<CarComparisonWindow>(records.comparison, records.travel);
    if (name == QLatin1String("frmCompCar"))
        return std::make_unique<CompanyCarWindow>(records.car);
    if (name == QLatin1String("frmCompHouse"))
        return std::make_unique<CompanyHouseWindow>(records.house);
    return MakePayPeriodWindow(name);
}

// One input, "field:Name=value": typed into the window's field (a check box or option button
// is pressed once) and given to the command line as Name=value.
struct Input {
    // The window's own name for the field, such as "silgEdit9" or, for one of an indexed group,
    // "Option3(0)".
    QString field;
    // Handed to the command line unchanged, name and value together, such as "Age=40".
    QString argument;
    // Typed into the field. For a button Enter does not read it.
    QString value;
};
// Splits at the first colon and then at the first equals sign: "silgEdit9:Age=40" gives the field
// silgEdit9, the argument Age=40 and the value 40. What follows the first separator is kept whole,
// so a value may itself hold a colon or an equals sign.
Input ReadInput(const QString& entry)
{
    const QString argument = entry.section(u':', 1);
    return {entry.section(u':', 0, 0), argument, argument.section(u'=', 1)};
}

// Types as a user does and leaves the field, so that the field has taken the value.
void Enter(QWidget& window, const Input& input)
{
    // Space, not a click in the middle: a check box laid across several columns is hit
    // only on its box and caption.
    if (auto* button = qobject_cast<QAbstractButton*>(Child(window, input.field))) {
        // The key goes to the button as one press, whatever value the row gives. The row must
        // therefore state what one press from the opening state leads to: Check1:IncludeFuel=0
        // relies on a box that starts ticked, and Check2:FuelPaidBy=2 on one whose opening state
        // means something other than 2.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        return;
    }
    Type(window, input.field, input.value);
    QTest::keyClick(Child(window, input.field), Qt::Key_Tab);
}

struct CliRun {
    // Stays -1 for a process that did not end normally, so that a crash is never taken for
    // success.
    int status = -1;
    // Output names with their values; empty when standard output was not a JSON object.
    QJsonObject figures;
    // Standard error as text. The test wants it empty even when the status is 0.
    QString errors;
};

// Runs the real program on the test's own data folder, so that it reads the rates init wrote and
// not those of the user who runs the tests. The arguments follow the calculator's name in the
// order of the row.
CliRun RunCli(const TempDataFolder& data, const QString& calculator, const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAVRIN_CLI), QStringList{calculator} + arguments + QStringList{"--json", "--data-dir", data.path()});
    // Also false when the program could not be started. There is nothing to compare then, so the
    // whole test program stops instead of failing one row after another.
    if (!process.waitForFinished(60000))
        qFatal("tavrin-cli did not finish");
    // The exit code has a meaning only after a normal exit. Output that does not parse gives an
    // empty object, and the test then reports the first figure as missing.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QJsonDocument::fromJson(process.readAllStandardOutput()).object(), QString::fromUtf8(process.readAllStandardError())};
}

// The figures of each window and the command line's names for them, "field:Name".
const QStringList PackageFigures{"numPenDeduct:PensionDeducted",
                                 "numCCPenDeduct:EmployerPension",
                                 "numProvFund:ProvidentDeducted",
                                 "numCCProvFund:EmployerProvident",
                                 "numRADeduct:RaDeductionAllowed",
                                 "numMedDeduct:MedDeductionsUsed",
                                 "numUIFCont:UifEmployee",
                                 "numCCUIFCont:UifEmployer",
                                 "numCCSkillLev:SkillsLevy",
                                 "numTaxDeduct:TaxDeducted",
                                 "numGrossSal:GrossSal",
                                 "numTotCostComp:TotCostComp",
                                 "numOnceOff:OnceOff"};
// Shared by the monthly, weekly and daily rows, whose windows use the same three field names for
// these figures.
const QStringList Contributions{"numMAns1:UifEmployee", "numMAns2:UifEmployer", "numMAns3:Sdl"};
// Two fields, numTotalDistance and numFractionDistance, are both held against TotalDistance, so
// the window has to show one distance alike in both places.
const QStringList DeemedFigures{"silgEdit12:Days",
                                "numBusinessDistance:BusinessDistance",
                                "numPrivateDistance:PrivateDistance",
                                "numTotalDistance:TotalDistance",
                                "numFractionDistance:TotalDistance",
                                "numFixedCost:FixedCost",
                                "numFixedCostPerKm:FixedCostPerKm",
                                "numFuelRate:FuelRate",
                                "numMaintenanceRate:MaintenanceRate",
                                "numTotalRate:TotalRate",
                                "numDeductionClaim:DeductionClaim"};
// With an accurate record the results are read from a separate set of fields. Travel expenses and
// deduction claim are both compared with DeductionClaim.
const QStringList ActualFigures{"numActualBusinessKm:BusinessDistance",  "numActualPrivateKm:PrivateDistance",
                                "numActualTotalKm:TotalDistance",        "numActualTotalCosts:TotalCosts",
                                "numActualPrivateUse:PrivateUse",        "numActualTravelExpenses:DeductionClaim",
                                "numActualDeductionClaim:DeductionClaim"};

}  // namespace

// Runs one row at a time: init prepares a data folder with known rates, the test function asks the
// command line and then the window for the same case, and cleanup drops the folder.
class WindowCliParityTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row and not once for the class, so nothing a window or
    // the command line stores in one row can reach the next.
    void init()
    {
        // Has to come before the store is written, since the rates belong in this folder, whose
        // path the command line is given as its data directory.
        folder_ = std::make_unique<TempDataFolder>();
        // Rates in the store that both front ends read, so that every package figure is worked.
        const QString problem = SettingsStore(SettingsDbPath())
                                    .write({{SetupField::PensionCont, 7.5},
                                            {SetupField::EmployerPenCont, 10},
                                            {SetupField::ProvCont, 2.5},
                                            {SetupField::EmployerProvCont, 4.25}});
        // A failure here keeps the row's test function from running, so missing rates show up as a
        // store problem and not as wrong figures.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // Runs after a failed row too. The window and its records are locals of the test function and
    // are gone by now, so no window outlives its folder.
    void cleanup() { folder_.reset(); }

    void windowShowsTheCommandLineFigures_data()
    {
        // The order of the columns is the order in which a row is streamed: the row helper fills
        // the first two, and the case itself adds inputs and then figures.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("inputs");   // field:Name=value
        QTest::addColumn<QStringList>("figures");  // field:Name

        // A row for a window of the calculator list, under its command line's name.
        QSet<QString> covered;
        // Returns the row by reference so that the case can go on streaming into it. The
        // calculator's name is looked up from the window and not typed in; a window that is not in
        // the list gets an empty name, which the test function refuses.
        const auto row = [&covered](const char* name, const QString& window) -> QTestData& {
            covered.insert(window);
            const CalculatorEntry* entry = FindCalculatorWindow(window.toStdString());
            return QTest::newRow(name) << window << QString::fromStdString(entry ? entry->description().name : std::string());
        };

        row("gross-up monthly, car once-off", "frmTavrinMon") << QStringList{"numAge:Age=40",
                                                                             "numNetMonSalReq:NetRequired=15000",
                                                                             "numCompCar:CarValue=200000",
                                                                             "numMedAidCont:MedAidEmployee=1500",
                                                                             "numPMems:MainMembers=2",
                                                                             "numAddBens:ExtraMembers=1",
                                                                             "numRADeduct:RaDeduction=800.55"}
                                                              << PackageFigures;
        // Two fields here are typed into and read back: numMedDeduct takes MedDeductions and must
        // afterwards show MedDeductionsUsed, and numRADeduct takes RaDeduction and must show
        // RaDeductionAllowed.
        row("gross-up annual, 66 with directive", "frmTavrinAnn") << QStringList{"numAge:Age=66",
                                                                                 "numNetMonSalReq:NetRequired=300000",
                                                                                 "numMedAidCont:MedAidEmployee=24000",
                                                                                 "numMedDeduct:MedDeductions=5000",
                                                                                 "numRADeduct:RaDeduction=20000",
                                                                                 "Option3(0):Directive=y"}
                                                                  << PackageFigures;
        row("forward monthly", "frmMorvelMon") << QStringList{"numAge:Age=35", "numNetMonSalReq:PackageAmount=25000.45",
                                                              "numTravAll:TravelAllowance=3000", "numOTaxFB:OtherFringe=500",
                                                              "numOtherDet(0):OtherAmount0=1000"}
                                               << PackageFigures;
        row("forward annual, car cost", "frmMorvelAnn")
            << QStringList{"numAge:Age=50", "numNetMonSalReq:PackageAmount=400000", "numCompCar:CarValue=250000",
                           "numCCCompCar:CarCostCC=60000", "numCCMedAidCont:MedAidEmployer=12000"}
            << PackageFigures;

        // Dates are typed day first, as 28/02/2011 shows. The period runs over nine whole months,
        // 1 June to the end of February.
        row("annual, part of the year at 67", "frmAnnual")
            << QStringList{"silgEdit1:Age=67",          "silgEdit2:Salary=150000",          "silgEdit4:Bonus=12000",
                           "silgEdit5:MedicalAid=9000", "dtStartDate:StartDate=01/06/2010", "dtEndDate:EndDate=28/02/2011"}
            << QStringList{"numAns(0):SITE", "numAns(1):PAYE", "numAns(2):Total"};
        row("monthly, travel allowance", "frmMonthly")
            << QStringList{"silgEdit9:Age=40",        "silgEdit10:Salary=18000",         "silgEdit11:Commissions=1500",
                           "silgEdit12:Bonus=3000",   "silgEdit13:TravelAllowance=2500", "silgEdit15:MedicalAid=800",
                           "silgEdit16:Pension=1200", "silgEdit17:RetirementAnnuity=500"}
            << QStringList{"numMAns:Tax", "numMTAAns:TravelTaxable"} + Contributions;
        // In these rows + binds tighter than <<, so the contributions are joined to the list
        // before it is streamed as one column.
        row("weekly, short week", "frmWeekly") << QStringList{"silgEdit14:Age=30", "sidbEdit2:Salary=3250.55", "sidbEdit6:TravelAllowance=400.10",
                                                              "silgEdit21:NormalWorkWeek=5", "silgEdit22:ThisWorkWeek=3"}
                                               << QStringList{"sidbEdit1:Tax"} + Contributions;
        // Field names mean something only within their window: sidbEdit1 is the salary here but
        // the tax in the weekly window.
        row("daily", "frmDaily") << QStringList{"silgEdit23:Age=45", "sidbEdit1:Salary=812.35", "sidbEdit4:Bonus=100.05"}
                                 << QStringList{"sidbEdit2:Tax"} + Contributions;

        // 282.55 + 68.8 + 41.1 = 392.45 cents per km: a tie that goes to the even tenth, 392.4.
        row("travel, deemed, total rate on a tie", "frmCarAll1")
            << QStringList{"silgEdit1:VehicleValue=200000", "silgEdit3:CloseKm=22447", "silgEdit5:BusinessKm=10000"} << DeemedFigures;
        // CloseKm less OpenKm is 27000, of which 15000 are business kilometres, and the dates
        // cover June to November, so distance and period are both partial.
        row("travel, deemed, part year without fuel", "frmCarAll1") << QStringList{"Check1:IncludeFuel=0",
                                                                                   "silgEdit1:VehicleValue=185000",
                                                                                   "silgEdit2:Allowance=30000",
                                                                                   "silgEdit3:CloseKm=48000",
                                                                                   "silgEdit4:OpenKm=21000",
                                                                                   "silgEdit5:BusinessKm=15000",
                                                                                   "dtCarAlStartDate:StartDate=01/06/2010",
                                                                                   "dtCarAlEndDate:EndDate=30/11/2010"}
                                                                    << DeemedFigures;
        // The option comes first because inputs are entered in the order listed. The four costs
        // add up to 58700, and 21000 of the 35000 km are for business, a share of 60%.
        row("travel, actual costs", "frmCarAll1")
            << QStringList{"Option4:AccurateRecord=1",        "silgEdit3:CloseKm=60000",     "silgEdit4:OpenKm=25000",
                           "silgEdit5:BusinessKm=21000",      "silgEdit6:FuelOil=18000",     "silgEdit7:RepairsMaintenance=4500",
                           "silgEdit8:InsuranceLicence=6200", "silgEdit10:WearAndTear=30000"}
            << ActualFigures;
        row("car comparison", "frmCarComparison")
            << QStringList{"silgEdit1:TaxableIncome=250000", "silgEdit3:CarValue=180000", "silgEdit8:VehicleValue=180000",
                           "silgEdit9:Allowance=60000",      "silgEdit10:CloseKm=40000",  "silgEdit11:OpenKm=10000",
                           "silgEdit12:BusinessKm=18000"}
            << QStringList{"silgEdit2:PresentTax",  "silgEdit4:TaxableFirstCar", "silgEdit5:TaxableSecondCar",
                           "silgEdit6:TaxFirstCar", "silgEdit7:TaxSecondCar",    "silgEdit19:TaxWithAllowance"};
        row("company car, employee pays fuel", "frmCompCar")
            << QStringList{"silgEdit1:CarValue=185000", "Check2:FuelPaidBy=2", "silgEdit3:MonthsOfUse=8"}
            << QStringList{"sidbEdit1(0):TaxableFirstCar", "sidbEdit1(1):TaxableSecondCar"};
        // The rent is above the benefit: the window shows 0, never a negative amount.
        row("company house, rent above the benefit", "frmCompHouse")
            << QStringList{"silgEdit1:Salary=10000", "silgEdit3:RentPaid=5000", "silgEdit4:MonthsOccupied=12"}
            << QStringList{"sidbEdit1:TaxableAmount"};
        row("company house, furnished, power by employer", "frmCompHouse")
            << QStringList{"silgEdit1:Salary=250000", "Check2:Accommodation=2",  "Check4:PowerPaidBy=2",
                           "silgEdit2:Rooms=5",       "silgEdit3:RentPaid=6000", "silgEdit4:MonthsOccupied=10"}
            << QStringList{"sidbEdit1:TaxableAmount"};

        // A calculator of the list without a case fails.
        for (const QString& window : CalculatorWindowNames())
            if (!covered.contains(window))
                QTest::addRow("no case for %s", qPrintable(window)) << window << QString() << QStringList() << QStringList();
    }

    // Takes the command line's answer first and then works the same row in the window, so the
    // command line sees the folder just as init left it.
    void windowShowsTheCommandLineFigures()
    {
        QFETCH(QString, window);
        QFETCH(QString, calculator);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, figures);
        // Catches the rows added for calculators without a case, which have no figures, as well as
        // a window name the list does not know. Without it a row with no figures would pass with
        // nothing compared.
        QVERIFY2(!calculator.isEmpty() && !figures.isEmpty(), "no case compares this window with the command line");

        QStringList arguments;
        for (const QString& entry : inputs)
            arguments << ReadInput(entry).argument;
        const CliRun cli = RunCli(*folder_, calculator, arguments);
        // A warning on standard error fails the row even with status 0, as the window would have
        // to show something for it as well.
        QVERIFY2(cli.status == 0 && cli.errors.isEmpty(), qPrintable(cli.errors));

        // In place before the window opens, so that a message raised while opening or typing is
        // caught too and not only one from Calculate.
        MessageRecorder recorder;
        // Declared before the window, so that it is destroyed after it.
        BenefitRecords records;
        const std::unique_ptr<QWidget> shown = OpenWindow(window, records);
        QCOMPARE(shown->objectName(), window);
        // Space and Tab depend on keyboard focus, which a field gets only in an active window.
        QVERIFY(ShowActive(*shown));
        for (const QString& entry : inputs)
            Enter(*shown, ReadInput(entry));
        Click(*shown, "cmdCalculate");
        // A message box means the window objected to an input the command line accepted. The
        // result fields would then not be this row's figures.
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.lastText()));

        for (const QString& figure : figures) {
            const QString field = figure.section(u':', 0, 0);
            const QString name = figure.section(u':', 1);
            // A misspelt name would otherwise read as 0 from the JSON object and could agree with
            // a field that shows 0.
            QVERIFY2(cli.figures.contains(name), qPrintable(name + " is not among the outputs: " + cli.figures.keys().join(u' ')));
            const auto* result = Child<NumberField>(*shown, field);
            // The field decides the number of decimals and the command line supplies the value.
            // The comparison is of text, so a difference in any digit shown fails, while one
            // beyond the field's decimals does not.
            const QString expected = NumberField::format(cli.figures.value(name).toDouble(), result->decimals());
            QVERIFY2(result->text() == expected,
                     qPrintable(QStringLiteral("%1 shows %2, the command line's %3 is %4").arg(field, result->text(), name, expected)));
        }
    }

private:
    // Set only between init and cleanup, which is the time the test function runs.
    std::unique_ptr<TempDataFolder> folder_;
};

// The widgets need the application object that this main creates. The moc file is included below
// because the test class is defined in this source file and not in a header.
QTEST_MAIN(WindowCliParityTest)
#include "tst_windowcliparity.moc"
