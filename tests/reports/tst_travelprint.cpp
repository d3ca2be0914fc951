// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTestSupport.h"
#include "benefits/BenefitPrint.h"
#include "benefits/CarComparisonWindow.h"
#include "benefits/TravelAllowanceWindow.h"
#include "benefits/TravelEngine.h"
#include "stores/ProgramPaths.h"
#include "taxyear/TaxYear.h"
#include "support/TestSupport.h"
#include "widgets/EntryFields.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

namespace {

// Value 150 000, business km 10 000, readings 35 000 and 5 000, the whole year: a claim of
// R 26 576.33 with fuel and maintenance.
void TypeWorkedCase(const QWidget& window)
{
    // The control names say nothing about their content. As the stored fields show, silgEdit1 is
    // the vehicle value, silgEdit3 the closing and silgEdit4 the opening reading, and silgEdit5
    // the business kilometres. The total distance here is 35000 - 5000 = 30000 km.
    Type(window, "silgEdit1", "150000");
    Type(window, "silgEdit3", "35000");
    Type(window, "silgEdit4", "5000");
    Type(window, "silgEdit5", "10000");
}

// Opens the database anew for every read, so a test that prints twice sees the state after the
// latest print. The temporary fixture lives until the value has been fetched.
QVariant Field(const char* table, const char* field)
{
    return ReportDbFixture(ReportDbPath()).field(QLatin1String(table), QLatin1String(field));
}

// A null or invalid value becomes 0 here, so a check against 0 does not tell a stored 0 from an
// absent one.
double Number(const char* table, const char* field)
{
    return Field(table, field).toDouble();
}

QString Text(const char* table, const char* field)
{
    return Field(table, field).toString();
}

// Brings the page down to single spaces so that a test can look for a label and its value as one
// phrase, even where the layout puts line breaks or wide gaps between them. If there is not
// exactly one open preview, the result is a text such as "2 previews", which then appears in the
// failure message.
QString PreviewText()
{
    const QList<ReportPreview*> previews = OpenPreviews();
    return previews.size() == 1 ? previews.first()->document().toPlainText().replace(QChar(0x00A0), u' ').simplified()
                                : QStringLiteral("%1 previews").arg(previews.size());
}

// The order of names counts, because the tests compare whole lists. A record with an accurate log
// has these 11 fields and the 8 actual-cost ones, 19 in all; a deemed-cost record has these and 11
// others, 22 in all.
const QStringList CommonFields{"TPName", "CARNO", "mta01", "mta04", "mta05", "mta06", "mta07", "tadeduction", "MTD", "MBD", "mpd"};
const QStringList ActualFields{"mta08", "mta09", "mta10", "mta11", "mta12", "mta13", "totcost", "pu"};
const QStringList DeemedFields{"mta03", "mta14", "cv", "fce", "fc", "mc", "tatc", "FCDet", "MCDet", "DateStart", "DateEnd"};

}  // namespace

// Unlike a local folder per test, the data folder is a member here: init() makes a new one before
// each test and data row, and cleanup() removes it. The helpers above open the report database by
// its path at each call, so they need that folder to exist for the whole test.
class TravelPrintTest : public QObject {
    Q_OBJECT
private slots:
    void init() { folder_ = std::make_unique<TempDataFolder>(); }
    void cleanup()
    {
        // The previews are closed while the data folder still exists; the folder goes after them.
        ClosePreviews();
        folder_.reset();
    }

    // Ties the records to the database layout. AccurateRecord of the slot chooses between the two
    // travel lists, and the table must hold the common, actual and deemed columns in that order.
    // The comparison has a single list, which must match its table exactly.
    void recordsWriteTheirTables()
    {
        TravelStore store;
        store.slot(1).AccurateRecord = 1;
        QCOMPARE(FieldNames(TravelDeductionRecord(CurrentTaxYear(), store, {})), CommonFields + ActualFields);
        store.slot(1).AccurateRecord = 0;
        QCOMPARE(FieldNames(TravelDeductionRecord(CurrentTaxYear(), store, {})), CommonFields + DeemedFields);
        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(Columns(db, QStringLiteral("traveldeduction")), CommonFields + ActualFields + DeemedFields);
        QCOMPARE(FieldNames(CarComparisonRecord({}, store, {}, QString())), Columns(db, QStringLiteral("CarComparison")));
    }

    // The record holds the figures of the slot's own inputs, as the window shows them: never a
    // claim the window does not show, nor what a car comparison left in the shared store.
    void recordCarriesTheFiguresOfItsInputs()
    {
        // Gives -1 for a name the record does not have, so a missing field cannot pass the checks
        // for 0 further down.
        const auto value = [](const ReportRecord& record, const char* name) {
            for (const ReportField& field : record)
                if (field.name == QLatin1String(name))
                    return field.value.toDouble();
            return -1.0;
        };
        TravelStore store;
        TravelSlot& slot = store.slot(1);
        slot.VehicleValue = 150000;
        slot.CloseKm = 35000;
        slot.OpenKm = 5000;
        slot.BusinessKm = 10000;
        slot.Days = 365;
        CalcTravelAllowance(CurrentTaxYear(), store, 1);
        // The claim and the rate belong together: R 26 576.33 over 10 000 business km is 265.76
        // cents per km, which the record holds as 265.8, rounded to one decimal.
        QCOMPARE(value(TravelDeductionRecord(CurrentTaxYear(), store, {}), "tadeduction"), 26576.33);
        QCOMPARE(value(TravelDeductionRecord(CurrentTaxYear(), store, {}), "tatc"), 265.8);

        slot.BusinessKm = 0;  // no deemed cost now: the window shows 0 everywhere
        CalcTravelAllowance(CurrentTaxYear(), store, 1);
        const ReportRecord none = TravelDeductionRecord(CurrentTaxYear(), store, {});
        // Goes through the totals, the rates and the claim, and passes each name as the message so
        // that a failure tells which figure was not 0.
        for (const char* figure : {"tadeduction", "MTD", "MBD", "mpd", "cv", "fce", "fc", "mc", "tatc"})
            QVERIFY2(value(none, figure) == 0, figure);

        // A comparison on slot 3 leaves its own figures in the store's result.
        TravelSlot& comparison = store.slot(3);
        comparison.VehicleValue = 150000;
        comparison.CloseKm = 25000;
        CalcTravelDeemed(CurrentTaxYear(), store, 3);
        // Makes sure that the shared result really holds a claim above 0. Otherwise the zeros
        // expected below would prove nothing.
        QVERIFY(store.Result.DeductionClaim > 0);
        // slot is a reference, so this empties slot 1 inside the store. No calculation for slot 1
        // follows, which leaves the comparison's figures in store.Result while the record is
        // built.
        slot = TravelSlot{};
        slot.Days = 365;
        const ReportRecord afterComparison = TravelDeductionRecord(CurrentTaxYear(), store, {});
        QCOMPARE(value(afterComparison, "tadeduction"), 0.0);
        QCOMPARE(value(afterComparison, "MTD"), 0.0);
    }

    // The two travel reports share one title and differ in their template; the comparison has its
    // own title and template.
    void requests_data()
    {
        QTest::addColumn<BenefitReport>("report");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        const QString pellix = QStringLiteral(" - To export printout click on the suitcase button or goto Pellix Help");
        QTest::newRow("accurate record") << BenefitReport::TravelActualCost << "caeprk.rpt"
                                         << "Car Allowance" + pellix;
        QTest::newRow("no accurate record") << BenefitReport::TravelDeemedCost << "caepnrk.rpt"
                                            << "Car Allowance" + pellix;
        QTest::newRow("comparison") << BenefitReport::CarComparison << "CarComp.rpt"
                                    << "Car Comparison" + pellix;
    }
    void requests()
    {
        QFETCH(BenefitReport, report);
        QFETCH(QString, file);
        QFETCH(QString, title);
        const ReportRequest viewing = BenefitRequest(CurrentTaxYear(), report, ReportDestination::Window, QString());
        QCOMPARE(viewing.templatePath, QDir(ProgramFolder()).filePath(file));
        QCOMPARE(viewing.title, title);
        // For the printer the title is empty, since it is the caption of the preview window.
        QCOMPARE(BenefitRequest(CurrentTaxYear(), report, ReportDestination::Printer, QString()).title, QString());
    }

    // Print calculates first and puts the focus on printing directly.
    void deemedPrintoutFromTheWindow()
    {
        MessageRecorder messages;
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        Type(window, "Text1", QStringLiteral("Polo 1.4"));
        TypeWorkedCase(window);
        Click(window, "Check2");                             // maintenance not included
        // Changes the worked case from 10 000 to 12 000 business km without pressing Calculate.
        // The 12000 expected later in MBD, a calculated figure, can only come from Print
        // calculating by itself.
        Type(window, "silgEdit5", QStringLiteral("12000"));  // typed, not calculated
        QVERIFY(!Child(window, "Frame1")->isVisible());

        Click(window, "cmdPrint");
        QVERIFY(Child(window, "Frame1")->isVisible());
        // Guards against a panel that is visible but lies partly outside the window, where its
        // buttons could not be reached.
        QVERIFY(window.rect().contains(Child(window, "Frame1")->geometry()));
        QCOMPARE(QApplication::focusWidget(), Child(window, "cmdPD"));
        QVERIFY(!window.findChild<QRadioButton*>(QStringLiteral("Option1")));
        QTest::keyClicks(Child(window, "Text3"), QStringLiteral("J Smith"));
        // cmdVR shows the report in a preview window, while cmdPD, which has the focus, prints
        // directly. The name typed just before ends up in TPName.
        Click(window, "cmdVR");
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!Child(window, "Frame1")->isVisible());

        QCOMPARE(Text("traveldeduction", "TPName"), QStringLiteral("J Smith"));
        QCOMPARE(Number("traveldeduction", "CARNO"), 1.0);
        QCOMPARE(Text("traveldeduction", "mta01"), QStringLiteral("Polo 1.4"));
        QCOMPARE(Number("traveldeduction", "mta03"), 150000.0);
        QCOMPARE(Number("traveldeduction", "mta05"), 35000.0);
        QCOMPARE(Number("traveldeduction", "mta06"), 5000.0);
        QCOMPARE(Number("traveldeduction", "mta07"), 12000.0);
        // The period from 01/03/2010 to 28/02/2011, both days included, is 365 days, so this
        // agrees with the two dates checked below.
        QCOMPARE(Number("traveldeduction", "mta14"), 365.0);
        QCOMPARE(Number("traveldeduction", "MBD"), 12000.0);
        // The total distance is the difference of the readings, 35000 - 5000 = 30000, and is not
        // affected by the changed business kilometres.
        QCOMPARE(Number("traveldeduction", "MTD"), 30000.0);
        QCOMPARE(Number("traveldeduction", "cv"), 50749.0);
        QCOMPARE(Number("traveldeduction", "fc"), store.Result.FuelRate);
        QVERIFY(store.Result.FuelRate > 68.5);
        // With Check2 clicked the maintenance rate is 0 and its caption says that the costs are
        // not included. The fuel rate and its caption stay as they were.
        QCOMPARE(Number("traveldeduction", "mc"), 0.0);
        QCOMPARE(Number("traveldeduction", "tadeduction"), store.Result.DeductionClaim);
        QCOMPARE(Text("traveldeduction", "FCDet"), QStringLiteral("Fuel costs"));
        QCOMPARE(Text("traveldeduction", "MCDet"), QStringLiteral("Maintenance costs not included"));
        QCOMPARE(Text("traveldeduction", "DateStart"), QStringLiteral("01/03/2010"));
        QCOMPARE(Text("traveldeduction", "DateEnd"), QStringLiteral("28/02/2011"));
        // The deemed-cost template, under the travel allowance's title.
        QCOMPARE(OpenPreviews().value(0)->windowTitle(),
                 QStringLiteral("Car Allowance - To export printout click on the suitcase button or goto Pellix Help"));
        const QString page = PreviewText();
        QVERIFY2(page.contains(QStringLiteral("DEEMED COSTS")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("Maintenance costs not included (cents/km) 0.0")));
        // The rates with the window's one decimal.
        QVERIFY(page.contains(QStringLiteral("Fuel costs (cents/km) ") + QString::number(store.Result.FuelRate, 'f', 1)));
        QVERIFY(page.contains(QStringLiteral("Period 01/03/2010 to 28/02/2011")));
        QVERIFY(page.contains(QStringLiteral("Polo 1.4")));
    }

    // The actual-cost print after a deemed one: the deemed fields stay as that print left them.
    void actualPrintoutLeavesTheDeemedFields()
    {
        // Prints the same table by both methods in turn. The second record does not contain the
        // deemed fields, so their columns must keep the values of the first print.
        MessageRecorder messages;
        TravelStore store;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        TypeWorkedCase(window);
        Click(window, "cmdPrint");
        Click(window, "cmdVR");
        const double deemedClaim = store.Result.DeductionClaim;
        QCOMPARE(deemedClaim, 26576.33);
        // PreviewText() gives the page only when exactly one preview is open, so the first one has
        // to go before the second print.
        ClosePreviews();

        // Switches to the accurate-record method. The opening reading of 5000 from the worked case
        // stays in its field, so the closing reading of 25000 gives 20 000 km.
        Child<QRadioButton>(window, "Option4")->click();
        Type(window, "silgEdit2", "6000");
        Type(window, "silgEdit3", "25000");
        Type(window, "silgEdit5", "5000");
        Type(window, "silgEdit6", "30000");
        Type(window, "silgEdit8", "1200");
        Type(window, "silgEdit11", "900");
        Click(window, "cmdPrint");
        QCOMPARE(QApplication::focusWidget(), Child(window, "cmdPD"));
        Click(window, "cmdVR");
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));

        QCOMPARE(Number("traveldeduction", "CARNO"), 1.0);
        QCOMPARE(Number("traveldeduction", "mta04"), 6000.0);
        QCOMPARE(Number("traveldeduction", "mta08"), 30000.0);
        QCOMPARE(Number("traveldeduction", "mta10"), 1200.0);
        QCOMPARE(Number("traveldeduction", "mta13"), 900.0);
        QCOMPARE(Number("traveldeduction", "totcost"), store.Result.TotalCosts);
        QCOMPARE(Number("traveldeduction", "pu"), store.Result.PrivateUse);
        // The three costs add up: 30000 + 1200 + 900 = 32100.
        QCOMPARE(Number("traveldeduction", "totcost"), 32100.0);
        // The business share is 5000 of 20000 km, a quarter, and a quarter of 32100 is 8025. That
        // is more than the 6000 typed in silgEdit2, and the expected claim is that 6000.
        QCOMPARE(Number("traveldeduction", "tadeduction"), 6000.0);
        // Left from the deemed print.
        QCOMPARE(Number("traveldeduction", "mta03"), 150000.0);
        QCOMPARE(Number("traveldeduction", "cv"), 50749.0);
        QCOMPARE(Number("traveldeduction", "tatc"), 265.8);
        QCOMPARE(Text("traveldeduction", "FCDet"), QStringLiteral("Fuel costs"));
        QCOMPARE(Text("traveldeduction", "DateEnd"), QStringLiteral("28/02/2011"));

        const QString page = PreviewText();
        QVERIFY2(page.contains(QStringLiteral("ACCURATE RECORD KEPT")), qPrintable(page));
        // The space after the amount is part of the check: "32 100.00" would not match.
        QVERIFY(page.contains(QStringLiteral("Total costs R 32 100 ")));  // in whole rand, as the window shows it
        QVERIFY(!page.contains(QStringLiteral("150 000")));               // the other method's figures are not shown
    }

    // No hourglass on this window; a failure is shown and the panel goes.
    void travelPrintShowsNoHourglass()
    {
        MessageRecorder messages;
        {
            const ReportDbFixture db(ReportDbPath());
            // DateEnd belongs to the deemed-cost fields only. The failure therefore depends on the
            // slot below not being marked as an accurate record; an actual-cost print would not
            // write this column at all.
            QVERIFY(db.exec(QStringLiteral("ALTER TABLE traveldeduction DROP COLUMN DateEnd")));
        }
        TravelStore store;
        store.slot(1).VehicleValue = 100000;
        store.slot(1).CloseKm = 20000;
        store.slot(1).BusinessKm = 5000;
        TravelAllowanceWindow window(store);
        QVERIFY(ShowActive(window));
        Click(window, "cmdPrint");
        // Starts with the value that fails the test, so that the check below cannot pass if the
        // message is never shown. The handler looks at the cursor while the message is up, because
        // the state after the click would not show what the user saw.
        bool hourglass = true;
        messages.onShow = [&hourglass](const ShownMessage&) { hourglass = HourglassShows(); };
        Click(window, "cmdPD");
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.lastText().contains(QStringLiteral("DateEnd")));
        QVERIFY(!hourglass);
        QVERIFY(!Child(window, "Frame1")->isVisible());
        QVERIFY(OpenPreviews().isEmpty());
    }

    // Every figure is rounded down to the rand, the tax with the allowance too.
    void comparisonRecordRoundsDown()
    {
        MessageRecorder messages;
        ComparisonData data;
        data.TaxableIncome = 200000.4;
        data.CarValue = 180000;
        TravelStore store;
        TravelSlot& slot = store.slot(3);
        slot.AccurateRecord = 1;
        slot.Allowance = 30000;
        slot.CloseKm = 25000;
        slot.OpenKm = 5000;
        slot.BusinessKm = 5000;
        // Six different small amounts, so that two cost columns written in each other's place
        // would show up. The first and the last of them are checked below.
        slot.FuelOil = 1;
        slot.RepairsMaintenance = 2;
        slot.InsuranceLicence = 3;
        slot.OtherExpenses = 4;
        slot.WearAndTear = 5;
        slot.LeasePayments = 6;
        // In this order the figures become PTComit, TaxAmount, TaxAmount2, TaxComit1, TaxComit2
        // and TaxComit3. The first five lose their cents even just below the next rand, as
        // 45000.999 becomes 45000. The last goes to the nearest rand, so 12345.67 becomes 12346.
        // Taxable income is not one of them and keeps its cents.
        ComparisonFigures figures{29940.99, 54000.5, 86400.01, 45000.999, 55000.2, 12345.67};
        CarComparisonPrint(CurrentTaxYear(), data, store, figures, QStringLiteral("J Smith"), ReportDestination::Window, nullptr);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(Text("CarComparison", "TPName"), QStringLiteral("J Smith"));
        QCOMPARE(Number("CarComparison", "PTInc"), 200000.4);
        QCOMPARE(Number("CarComparison", "PTComit"), 29940.0);
        QCOMPARE(Number("CarComparison", "CarVal"), 180000.0);
        QCOMPARE(Number("CarComparison", "TaxAmount"), 54000.0);
        QCOMPARE(Number("CarComparison", "TaxAmount2"), 86400.0);
        QCOMPARE(Number("CarComparison", "TaxComit1"), 45000.0);
        QCOMPARE(Number("CarComparison", "TaxComit2"), 55000.0);
        QCOMPARE(Number("CarComparison", "TaxComit3"), 12346.0);  // to the nearest rand, as shown
        QCOMPARE(Text("CarComparison", "YesNo"), QStringLiteral("Yes"));
        QCOMPARE(Number("CarComparison", "AllRec"), 30000.0);
        QCOMPARE(Number("CarComparison", "CloseKM"), 25000.0);
        QCOMPARE(Number("CarComparison", "BussKM"), 5000.0);
        QCOMPARE(Number("CarComparison", "FuelOil"), 1.0);
        QCOMPARE(Number("CarComparison", "LeasePay"), 6.0);
        QCOMPARE(OpenPreviews().value(0)->windowTitle(),
                 QStringLiteral("Car Comparison - To export printout click on the suitcase button or goto Pellix Help"));
        const QString page = PreviewText();
        QVERIFY2(page.contains(QStringLiteral("Tax commitment R 12 346")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("Accurate record kept Yes")));
        QVERIFY(page.contains(QStringLiteral("Present taxable income R 200 000.40")));

        // Prints again with just this flag changed, to show that YesNo follows the slot and is
        // written anew by each print.
        slot.AccurateRecord = 0;
        CarComparisonPrint(CurrentTaxYear(), data, store, figures, QString(), ReportDestination::Window, nullptr);
        QCOMPARE(Text("CarComparison", "YesNo"), QStringLiteral("No"));
    }

    // The printout carries the tax with the allowance as the window shows it, to the nearest
    // rand. Print calculates what was typed since the last Calculate.
    void comparisonWindowPrintsItsFigures()
    {
        MessageRecorder messages;
        ComparisonData data;
        data.TaxableIncome = 57077;  // tax 13.86 after the rebate
        TravelStore store;
        CarComparisonWindow window(data, store);
        QVERIFY(ShowActive(window));
        // Shows the nearest rand for 13.86 as soon as the window opens. The print below must give
        // two different results for the same tax: 14 in TaxComit3, to the nearest rand, and 13 in
        // PTComit, rounded down.
        QCOMPARE(Child<QLineEdit>(window, "silgEdit19")->text(), QStringLiteral("14"));
        Type(window, "silgEdit3", "100000");  // typed, not calculated

        Click(window, "cmdPrint");
        auto* panel = Child(window, "Frame1");
        QVERIFY(panel->isVisible());
        QVERIFY(window.rect().contains(panel->geometry()));
        // Here the focus goes to the name field, whereas the travel allowance window puts it on
        // cmdPD.
        QCOMPARE(QApplication::focusWidget(), Child(window, "Text2"));
        QTest::keyClicks(Child(window, "Text2"), QStringLiteral("J Smith"));
        Click(window, "cmdVR");
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!panel->isVisible());
        QCOMPARE(Text("CarComparison", "TPName"), QStringLiteral("J Smith"));
        QCOMPARE(Number("CarComparison", "TaxComit3"), 14.0);
        QCOMPARE(Number("CarComparison", "PTComit"), 13.0);
        QCOMPARE(Number("CarComparison", "CarVal"), 100000.0);
        const double taxWithCar = Number("CarComparison", "TaxComit1");
        // More tax than the 13 without the car shows that the 100000 typed after the last
        // calculation went into the printed figures. The next check compares the stored tax with
        // what the window now shows.
        QVERIFY(taxWithCar > 13);
        QCOMPARE(Child<QLineEdit>(window, "silgEdit6")->text(), QString::number(taxWithCar, 'f', 0));
        QCOMPARE(Text("CarComparison", "YesNo"), QStringLiteral("No"));
        QCOMPARE(OpenPreviews().size(), 1);
        // A null override cursor means that the hourglass was taken off again after the print.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The counterpart of the travel window's test: the same kind of failed write, but here the
    // hourglass must be showing while the message is up and must be gone afterwards, although the
    // print did not succeed.
    void comparisonPrintShowsTheHourglass()
    {
        MessageRecorder messages;
        {
            const ReportDbFixture db(ReportDbPath());
            QVERIFY(db.exec(QStringLiteral("ALTER TABLE CarComparison DROP COLUMN TaxComit3")));
        }
        ComparisonData data;
        data.TaxableIncome = 100000;
        TravelStore store;
        CarComparisonWindow window(data, store);
        QVERIFY(ShowActive(window));
        Click(window, "cmdPrint");
        // Starts as false for the same reason that the travel test starts with true: a message
        // that never appears must not pass the check.
        bool hourglass = false;
        messages.onShow = [&hourglass](const ShownMessage&) { hourglass = HourglassShows(); };
        Click(window, "cmdPD");
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.lastText().contains(QStringLiteral("TaxComit3")));
        QVERIFY(hourglass);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(OpenPreviews().isEmpty());
    }

private:
    // Qt Test uses one object of this class for all its tests, so a plain member would keep one
    // folder throughout. The pointer lets init() and cleanup() replace it for each test.
    std::unique_ptr<TempDataFolder> folder_;
};

// Supplies main() with the application object that the windows need. The .moc file has to be
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TravelPrintTest)
#include "tst_travelprint.moc"
