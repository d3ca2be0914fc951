// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTestSupport.h"
#include "benefits/BenefitPrint.h"
#include "benefits/BenefitRecords.h"
#include "benefits/CompanyCarWindow.h"
#include "benefits/CompanyHouseWindow.h"
#include "printing/ReportEngine.h"
#include "reports/ReportRendering.h"
#include "stores/ProgramPaths.h"
#include "support/TestSupport.h"
#include "taxyear/TaxYear.h"
#include "widgets/EntryFields.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

namespace {

// Gives the car tests one fixed set of figures. The expected values further down are written out
// from these, so changing a number here means changing the matching checks on the stored record
// and on the rendered page.
CompanyCarData SampleCar()
{
    CompanyCarData car;
    car.CarValue = 200000;
    car.FuelPaidBy = PaidByEmployee;
    car.MaintenancePaidBy = PaidByEmployer;
    car.MonthsOfUse = 12;
    car.TaxableFirstCar = 54720;
    car.TaxableSecondCar = 90720.5;  // the window shows 90 721
    return car;
}

// House counterpart of the car sample. The taxable amount is negative on purpose: the record has
// to turn -3000 into 0, and the tests look for that 0 both in the table and in the page text.
CompanyHouseData SampleHouse()
{
    CompanyHouseData house;
    house.Salary = 100000;
    house.Accommodation = Unfurnished;
    house.PowerPaidBy = PowerPaidBySelf;
    house.Rooms = 3;
    house.RentPaid = 15000;
    house.MonthsOccupied = 12;
    house.TaxableAmount = -3000;
    return house;
}

// Renders a template with a record directly, without a preview, and reduces the page to one line
// of text. Markup goes, and line breaks and no-break spaces become single spaces, so a label and
// the figure beside it can be searched for as one phrase such as "Number of rooms 3".
QString PlainText(const QString& templateFile, const ReportRecord& record)
{
    const ReportFill fill = RenderReport(CurrentTaxYear(), QDir(ProgramFolder()).filePath(templateFile), record);
    // A rendering error is returned in place of the page, so the caller's text search fails and
    // the error appears in the test output.
    if (!fill.error.isEmpty())
        return fill.error;
    QTextDocument document;
    document.setHtml(fill.html);
    return document.toPlainText().replace(QChar(0x00A0), u' ').simplified();
}

}  // namespace

// Checks the two benefit printouts at three levels: the record and request built from the data,
// the row a print leaves in the report database together with the preview it opens, and the
// calculator windows driven by typing and clicking. Tests that print first set up a temporary data
// folder and a message recorder, then print, and only then open the database to read the result
// back. Any recorded message counts as a failed print, except in the last test, which provokes
// one.
class BenefitPrintTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after each test and each data row, so the checks for exactly one open
    // preview don't count windows left by an earlier row.
    void cleanup() { ClosePreviews(); }

    void recordsWriteEveryFieldOfTheirTables()
    {
        TempDataFolder folder;
        const ReportDbFixture db(ReportDbPath());
        // Only the names are compared, so the taxpayer name can stay empty. A field added to the
        // record but not to the table, or the other way round, fails here.
        QCOMPARE(FieldNames(CompCarRecord(SampleCar(), QString())), Columns(db, QStringLiteral("compcar")));
        QCOMPARE(FieldNames(CompHouseRecord(SampleHouse(), QString())), Columns(db, QStringLiteral("CompHouse")));
    }

    void companyCarPayers_data()
    {
        // The payer codes travel as doubles and are cast to the enum in the test, which lets a row
        // hold a code outside the known ones. QTest checks each value's type against its column,
        // so the rows need 2.0 and not 2.
        QTest::addColumn<double>("fuel");
        QTest::addColumn<double>("maintenance");
        QTest::addColumn<QString>("fuelText");
        QTest::addColumn<QString>("maintenanceText");
        QTest::newRow("fuel by the employee") << 2.0 << 1.0 << "Employee"
                                              << "Employer";
        QTest::newRow("both by the employer") << 1.0 << 1.0 << "Employer"
                                              << "Employer";
        QTest::newRow("maintenance by the employee") << 1.0 << 2.0 << "Employer"
                                                     << "Employee";
        // Codes 0 and 3 both print as "Employee": of the codes tried here, 1 alone gives
        // "Employer".
        QTest::newRow("no known code") << 0.0 << 3.0 << "Employee"
                                       << "Employee";
    }
    void companyCarPayers()
    {
        QFETCH(double, fuel);
        QFETCH(double, maintenance);
        TempDataFolder folder;
        MessageRecorder messages;
        CompanyCarData car = SampleCar();
        car.FuelPaidBy = static_cast<PaidBy>(fuel);
        car.MaintenancePaidBy = static_cast<PaidBy>(maintenance);
        CompCarPrint(CurrentTaxYear(), car, QStringLiteral("J Smith"), ReportDestination::Window, nullptr);
        // A failed print reports through a message, so its text is put in the test output before
        // the database checks run.
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        const ReportDbFixture db(ReportDbPath());
        const QString table = ListedReportTable(QStringLiteral("frmCompCar"));
        // QTEST compares with the value of the named data column in the current row, which is why
        // the expected texts are not fetched above.
        QTEST(db.field(table, QStringLiteral("FBCC2")).toString(), "fuelText");
        QTEST(db.field(table, QStringLiteral("FBCC3")).toString(), "maintenanceText");
        QCOMPARE(db.field(table, QStringLiteral("TPName")).toString(), QStringLiteral("J Smith"));
        QCOMPARE(db.field(table, QStringLiteral("FBCC1")).toDouble(), 200000.0);
        QCOMPARE(db.field(table, QStringLiteral("FBCC5")).toDouble(), 12.0);
        QCOMPARE(db.field(table, QStringLiteral("FBANS1")).toDouble(), 54720.0);
        QCOMPARE(db.field(table, QStringLiteral("FBANS2")).toDouble(), 90721.0);  // as the window shows it

        const QList<ReportPreview*> previews = OpenPreviews();
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first()->windowTitle(),
                 QStringLiteral("Company Motor Vehicle - To export printout click on the suitcase button or goto Help"));
    }

    void companyHouseTexts_data()
    {
        // Same scheme as for the car payers: numeric codes, cast to the enums in the test, next to
        // the texts they should print as.
        QTest::addColumn<double>("accommodation");
        QTest::addColumn<double>("power");
        QTest::addColumn<QString>("furniture");
        QTest::addColumn<QString>("powerText");
        QTest::newRow("unfurnished, power by self") << 1.0 << 1.0 << "Unfurnished accomodation"
                                                    << "Power not supplied";
        QTest::newRow("furnished, power by the employer") << 2.0 << 2.0 << "Furnished accomodation"
                                                          << "Power supplied";
        // Code 0 gives the same texts as code 2, so an unknown value prints as furnished with
        // power supplied.
        QTest::newRow("no known code") << 0.0 << 0.0 << "Furnished accomodation"
                                       << "Power supplied";
    }
    void companyHouseTexts()
    {
        QFETCH(double, accommodation);
        QFETCH(double, power);
        TempDataFolder folder;
        MessageRecorder messages;
        CompanyHouseData house = SampleHouse();
        house.Accommodation = static_cast<Furnishing>(accommodation);
        house.PowerPaidBy = static_cast<PowerPayer>(power);
        // The house print is handed its engine by the caller, while the car print takes none.
        ReportEngine ownEngine;
        CompHousePrint(CurrentTaxYear(), house, QStringLiteral("J Smith"), ReportDestination::Window, ownEngine, nullptr);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        const ReportDbFixture db(ReportDbPath());
        const QString table = ListedReportTable(QStringLiteral("frmCompHouse"));
        QTEST(db.field(table, QStringLiteral("Furniture")).toString(), "furniture");
        QTEST(db.field(table, QStringLiteral("Power")).toString(), "powerText");
        QCOMPARE(db.field(table, QStringLiteral("TPName")).toString(), QStringLiteral("J Smith"));
        QCOMPARE(db.field(table, QStringLiteral("Salary")).toDouble(), 100000.0);
        QCOMPARE(db.field(table, QStringLiteral("Rooms")).toDouble(), 3.0);
        QCOMPARE(db.field(table, QStringLiteral("Rent")).toDouble(), 15000.0);
        QCOMPARE(db.field(table, QStringLiteral("Period")).toDouble(), 12.0);
        // The benefit is below the rent: the window shows 0, and so does the printout.
        QCOMPARE(db.field(table, QStringLiteral("Amount")).toDouble(), 0.0);
        // The rise to zero happens in the record only; the caller's data must still hold -3000
        // after printing.
        QCOMPARE(house.TaxableAmount, -3000.0);

        const QList<ReportPreview*> previews = OpenPreviews();
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first()->windowTitle(),
                 QStringLiteral("Company House - To export printout click on the suitcase button or goto Pellix Help"));
    }

    // Builds the requests without printing, so no data folder is needed. Each must point at its
    // template in the program folder and pass on the destination it was given.
    void requests()
    {
        const ReportRequest car = BenefitRequest(CurrentTaxYear(), BenefitReport::CompanyCar, ReportDestination::Printer, QString());
        QCOMPARE(car.templatePath, QDir(ProgramFolder()).filePath(QStringLiteral("compcar.rpt")));
        QCOMPARE(car.title, QString());
        QCOMPARE(car.destination, ReportDestination::Printer);
        const ReportRequest house = BenefitRequest(CurrentTaxYear(), BenefitReport::CompanyHouse, ReportDestination::Window, QString());
        // The comparison is case-sensitive, so the capital E is part of the expected template
        // name.
        QCOMPARE(house.templatePath, QDir(ProgramFolder()).filePath(QStringLiteral("comphosE.rpt")));
        QCOMPARE(house.destination, ReportDestination::Window);
    }

    // The templates hold the fixed labels; each figure stands beside its own.
    void templatesShowTheRecordBesideTheirLabels()
    {
        TempDataFolder folder;
        MessageRecorder messages;
        // The name contains characters that mean something in HTML. Unless they are escaped on the
        // way into the page, the name would be read as a tag and vanish from the text searched
        // below.
        CompCarPrint(CurrentTaxYear(), SampleCar(), QStringLiteral("<J & Smith>"), ReportDestination::Window, nullptr);
        ReportEngine ownEngine;
        CompHousePrint(CurrentTaxYear(), SampleHouse(), QStringLiteral("A Person"), ReportDestination::Window, ownEngine, nullptr);
        QVERIFY(messages.messages.isEmpty());

        const QString car = PlainText(QStringLiteral("compcar.rpt"), CompCarRecord(SampleCar(), QStringLiteral("<J & Smith>")));
        // The space at the end of "R 90 721 " makes sure the figure stops there: "R 90 721.00"
        // would not match. The sample's 90720.5 thus has to appear rounded up and without
        // decimals.
        for (const char* line :
             {"Company Motor Vehicle", "<J & Smith>", "Car value R 200 000.00", "Fuel costs paid by Employee",
              "Maintenance paid by Employer", "Period of use (months) 12", "The taxable amount is R 54 720 and for a second car R 90 721 "})
            QVERIFY2(car.contains(QLatin1String(line)), qPrintable(car));
        // The sample's -3000 must read "R 0 " on the page, again with the closing space ruling out
        // further digits or decimals.
        const QString house = PlainText(QStringLiteral("comphosE.rpt"), CompHouseRecord(SampleHouse(), QStringLiteral("A Person")));
        for (const char* line : {"Company House", "A Person", "Salary per annum R 100 000.00", "Accommodation Unfurnished accomodation",
                                 "Fuel and power Power not supplied", "Number of rooms 3", "Rent paid per annum R 15 000.00",
                                 "Period occupied (months) 12", "The taxable amount is R 0 "})
            QVERIFY2(house.contains(QLatin1String(line)), qPrintable(house));
    }

    // The panel on both windows: no language, the name from Text2; Print calculates first.
    void windowsPrintWhatIsOnScreen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmCompCar") << "frmCompCar";
        QTest::newRow("frmCompHouse") << "frmCompHouse";
    }
    void windowsPrintWhatIsOnScreen()
    {
        QFETCH(QString, window);
        TempDataFolder folder;
        MessageRecorder messages;
        // The windows write their results into these structs, which are read again after the
        // clicks. They are declared before the window so that they are destroyed after it.
        CompanyCarData car;
        CompanyHouseData house;
        std::unique_ptr<QWidget> calculator;
        if (window == QLatin1String("frmCompCar"))
            calculator = std::make_unique<CompanyCarWindow>(car);
        else
            calculator = std::make_unique<CompanyHouseWindow>(house);
        QVERIFY(ShowActive(*calculator));
        auto* panel = calculator->findChild<QWidget*>(QStringLiteral("Frame1"));
        QVERIFY(panel && !panel->isVisible());
        QVERIFY(!calculator->findChild<QRadioButton*>(QStringLiteral("Option1")));

        Type(*calculator, "silgEdit1", QStringLiteral("200000"));
        // The second figure sits in a differently numbered field on each window.
        Type(*calculator, window == QLatin1String("frmCompCar") ? "silgEdit3" : "silgEdit4", QStringLiteral("12"));
        Click(*calculator, "cmdCalculate");
        // Kept as a copy, because printing recalculates and overwrites the struct.
        const double first = window == QLatin1String("frmCompCar") ? car.TaxableFirstCar : house.TaxableAmount;
        QVERIFY(first > 0);
        // Changed without pressing Calculate, so the printed figures can match 300000 only if
        // Print calculates again.
        Type(*calculator, "silgEdit1", QStringLiteral("300000"));

        Click(*calculator, "cmdPrint");
        QVERIFY(panel->isVisible());
        QVERIFY(calculator->rect().contains(panel->geometry()));
        auto* nameBox = calculator->findChild<TextField*>(QStringLiteral("Text2"));
        QVERIFY(nameBox);
        // The name box must have the focus as soon as the panel opens, so the user can type
        // straight away.
        QCOMPARE(QApplication::focusWidget(), nameBox);
        QTest::keyClicks(nameBox, QStringLiteral("J Smith"));
        Click(*calculator, "cmdVR");
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!panel->isVisible());

        const ReportDbFixture db(ReportDbPath());
        if (window == QLatin1String("frmCompCar")) {
            QCOMPARE(db.field(QStringLiteral("compcar"), QStringLiteral("TPName")).toString(), QStringLiteral("J Smith"));
            QCOMPARE(db.field(QStringLiteral("compcar"), QStringLiteral("FBCC1")).toDouble(), 300000.0);
            // The car's taxable amount grows in proportion to its value: 300000 / 200000 = 1.5
            // times the first result.
            QCOMPARE(db.field(QStringLiteral("compcar"), QStringLiteral("FBANS1")).toDouble(), first * 1.5);
        } else {
            QCOMPARE(db.field(QStringLiteral("CompHouse"), QStringLiteral("TPName")).toString(), QStringLiteral("J Smith"));
            QCOMPARE(db.field(QStringLiteral("CompHouse"), QStringLiteral("Salary")).toDouble(), 300000.0);
            // No fixed ratio is expected for the house. The stored amount must equal the window's
            // new result, and that result must be higher than the first.
            QCOMPARE(db.field(QStringLiteral("CompHouse"), QStringLiteral("Amount")).toDouble(), house.TaxableAmount);
            QVERIFY(house.TaxableAmount > first);
        }
        QCOMPARE(OpenPreviews().size(), 1);

        // The name stays for the next print; Cancel writes nothing.
        Click(*calculator, "cmdPrint");
        QCOMPARE(nameBox->text(), QStringLiteral("J Smith"));
        nameBox->setText(QStringLiteral("Someone Else"));
        Click(*calculator, "cmdCancel");
        QVERIFY(!panel->isVisible());
        const QString table = ListedReportTable(window);
        // The edited name was cancelled, so the row from the earlier print must still be there
        // unchanged.
        QCOMPARE(db.field(table, QStringLiteral("TPName")).toString(), QStringLiteral("J Smith"));
    }

    void hourglassWhilePrinting_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmCompCar") << "frmCompCar";
        QTest::newRow("frmCompHouse") << "frmCompHouse";
    }
    // Makes a print fail and checks the cursor around it: the hourglass must still show while the
    // error message is up and be gone afterwards.
    void hourglassWhilePrinting()
    {
        QFETCH(QString, window);
        TempDataFolder folder;
        MessageRecorder messages;
        CompanyCarData car;
        CompanyHouseData house;
        {
            // Removes one column from each table so that writing the record fails. The inner block
            // closes this connection before the window starts its own print.
            const ReportDbFixture db(ReportDbPath());
            QVERIFY(db.exec(QStringLiteral("ALTER TABLE CompHouse DROP COLUMN Power")));
            QVERIFY(db.exec(QStringLiteral("ALTER TABLE compcar DROP COLUMN FBANS2")));
        }
        std::unique_ptr<QWidget> calculator;
        if (window == QLatin1String("frmCompCar"))
            calculator = std::make_unique<CompanyCarWindow>(car);
        else
            calculator = std::make_unique<CompanyHouseWindow>(house);
        QVERIFY(ShowActive(*calculator));
        Click(*calculator, "cmdPrint");
        bool hourglass = false;
        // Runs at the moment a message is shown, the only point at which the cursor during the
        // print can be observed. The flag starts as false, so the check also fails if no message
        // comes.
        messages.onShow = [&hourglass](const ShownMessage&) { hourglass = HourglassShows(); };
        Click(*calculator, "cmdPD");
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().icon, QMessageBox::Critical);
        // The error has to name the column that is missing from the table this window prints to.
        QVERIFY(messages.lastText().contains(window == QLatin1String("frmCompCar") ? "FBANS2" : "Power"));
        QVERIFY(hourglass);
        // An override cursor applies to the whole application, so one left behind by the failed
        // print would stay on every window.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(OpenPreviews().isEmpty());
    }
};

// Supplies main() with the application object that the widgets need. The moc include comes after
// the class because the generated code refers to its full definition.
QTEST_MAIN(BenefitPrintTest)
#include "tst_benefitprint.moc"
