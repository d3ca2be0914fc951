// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTestSupport.h"
#include "benefits/BenefitPrint.h"
#include "benefits/CarComparisonWindow.h"
#include "benefits/CompanyCarWindow.h"
#include "benefits/CompanyHouseWindow.h"
#include "benefits/TravelAllowanceWindow.h"
#include "payperiod/MakePayPeriodWindow.h"
#include "salarypackage/SalaryPackageRecord.h"
#include "salarypackage/SalaryPackageWindow.h"
#include "reports/ReportTemplate.h"
#include "stores/ProgramPaths.h"
#include "support/TestSupport.h"
#include "widgets/CalculatorWindow.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Drives each calculator window as a user would, by typing into named fields and clicking named
// buttons, then compares three things: the window's own fields, the record in the report database
// and the text of the print preview. A window is known by a name that may carry a way after a
// blank, such as "frmCarAll1 actual"; MakeWindow builds the window for it and Case supplies its
// inputs and expected pairs. The print tests type, calculate, change one input, then click
// cmdPrint, fill the panel and click cmdVR, and that order is what they prove. Other tests check
// that a calculation with nothing to show leaves the record alone. Each data row runs in its own
// temporary data folder.
struct Typing {
    // Both members are bare pointers to string literals, which live as long as the program. Text
    // built at run time would dangle here once its owner is gone.
    const char* field;
    const char* keys;
};

// A record field with the window's field that shows the same figure.
struct Shown {
    // A column of the report table that ListedReportTable gives for the window.
    const char* recordField;
    const char* windowField;
};

// One window's print: what is typed and calculated first, the input changed afterwards
// without Calculate, and the figures the record must carry as the window shows them.
struct PrintCase {
    // The print panel's name box; its name differs between windows (Text1, Text2 or Text3), so
    // each case gives its own.
    QString nameBox;
    // Typed in list order, before the first Calculate.
    QList<Typing> calculated;
    // It must move at least one of the results, or the record test fails on purpose at its end.
    Typing changed;
    const char* recordInput;  // the changed input's field in the record
    // The same number as the keys of changed, given as a double: "6000.50" there goes with 6000.5
    // here.
    double changedValue;
    // Each window field listed must be a NumberField, because the comparison uses its decimals. An
    // empty list means that the window has no case, which the record test reports as a failure.
    QList<Shown> results;
};

// The values of the vehicle and housing windows, fresh for each case.
struct Stores {
    // The comparison window works on this store as well and leaves its figures in travel.Result,
    // which is how one calculator's result can be found by another.
    TravelStore travel;
    ComparisonData comparison;
    CompanyCarData car;
    CompanyHouseData house;
};

// Builds the window for a case name. The ways other than Afrikaans stay in the name and are
// matched by prefix.
std::unique_ptr<QWidget> MakeWindow(const QString& name, Stores& stores)
{
    // Afrikaans is chosen on the print panel, not when the window is made, so the suffix is
    // dropped: "frmMonthly Afrikaans" calls this again with "frmMonthly". The shortened name has
    // no blank left, so the recursion ends after one step.
    if (name.endsWith(QLatin1String(" Afrikaans")))
        return MakeWindow(name.section(u' ', 0, 0), stores);
    if (name == QLatin1String("frmTavrinMon"))
        return std::make_unique<SalaryPackageWindow>(SalaryPackageKind::TavrinMon);
    if (name == QLatin1String("frmTavrinAnn"))
        return std::make_unique<SalaryPackageWindow>(SalaryPackageKind::TavrinAnn);
    if (name == QLatin1String("frmMorvelMon"))
        return std::make_unique<SalaryPackageWindow>(SalaryPackageKind::MorvelMon);
    if (name == QLatin1String("frmMorvelAnn"))
        return std::make_unique<SalaryPackageWindow>(SalaryPackageKind::MorvelAnn);
    // A prefix match, as the name comes with " deemed", " actual" or " business km 0" behind it.
    if (name.startsWith(QLatin1String("frmCarAll1")))
        return std::make_unique<TravelAllowanceWindow>(stores.travel);
    if (name == QLatin1String("frmCarComparison"))
        return std::make_unique<CarComparisonWindow>(stores.comparison, stores.travel);
    if (name == QLatin1String("frmCompCar"))
        return std::make_unique<CompanyCarWindow>(stores.car);
    if (name == QLatin1String("frmCompHouse"))
        return std::make_unique<CompanyHouseWindow>(stores.house);
    // Names not matched above end here, so a window of another kind needs its own branch before
    // this line.
    return MakePayPeriodWindow(name);
}

// One list for the four salary package windows, so a pair added here must exist in all four, both
// as a column and as a field.
const QList<Shown> SalaryPackageResults{{"TaxDeduct", "numTaxDeduct"}, {"GSal", "numGrossSal"},       {"TotCostComp", "numTotCostComp"},
                                        {"UIFCont", "numUIFCont"},     {"UIFContCC", "numCCUIFCont"}, {"SkillLevy", "numCCSkillLev"},
                                        {"PenDeduct", "numPenDeduct"}, {"MedDeduct", "numMedDeduct"}};

// changedAmount and changedValue are one number in two forms, the keys typed and the value
// expected in NetMonSal; change them together.
PrintCase SalaryPackageCase(const char* amount, const char* changedAmount, double changedValue)
{
    return {QStringLiteral("Text1"),
            {{"numAge", "40"}, {"numNetMonSalReq", amount}, {"numMedAidCont", "500"}},
            {"numNetMonSalReq", changedAmount},
            "NetMonSal",
            changedValue,
            SalaryPackageResults};
}

// Joined to the monthly, weekly and daily results; the annual case does without these three.
const QList<Shown> ContributionResults{{"UIFEMPENum", "numMAns1"}, {"UIFEMPRNum", "numMAns2"}, {"SDLNum", "numMAns3"}};

// Gives the inputs and expected pairs for a window name, way included. The monthly and daily tests
// match by prefix so that the Afrikaans rows share the English figures.
PrintCase Case(const QString& window)
{
    if (window == QLatin1String("frmTavrinMon") || window == QLatin1String("frmMorvelMon"))
        return SalaryPackageCase("20000", "25000", 25000);
    // The annual windows take twelve times the monthly amounts: 12 x 20000 = 240000 and 12 x 25000
    // = 300000.
    if (window == QLatin1String("frmTavrinAnn") || window == QLatin1String("frmMorvelAnn"))
        return SalaryPackageCase("240000", "300000", 300000);
    // The index in brackets is part of the field's name, as in "numAns(0)".
    if (window == QLatin1String("frmAnnual"))
        return {QStringLiteral("Text1"),
                {{"silgEdit1", "40"}, {"silgEdit2", "200000"}, {"silgEdit8", "30000"}},
                {"silgEdit2", "250000"},
                "SalNum",
                250000,
                {{"SITENum", "numAns(0)"}, {"PAYENum", "numAns(1)"}, {"TotalNum", "numAns(2)"}}};
    // QList<Shown> is spelled out because a bare braced list cannot stand on the left of +.
    if (window.startsWith(QLatin1String("frmMonthly")))
        return {QStringLiteral("Text1"),
                {{"silgEdit9", "40"}, {"silgEdit10", "20000"}, {"silgEdit13", "3001"}},
                {"silgEdit10", "25000"},
                "SalNum",
                25000,
                QList<Shown>{{"TotalNum", "numMAns"}, {"TravTwo", "numMTAAns"}} + ContributionResults};
    if (window == QLatin1String("frmWeekly"))
        return {QStringLiteral("Text1"),
                {{"silgEdit14", "40"}, {"sidbEdit2", "5000"}},
                {"sidbEdit2", "6000.50"},
                "SalNum",
                6000.5,
                QList<Shown>{{"TotalNum", "sidbEdit1"}} + ContributionResults};
    // The two sidbEdit fields swap roles against the weekly window: here sidbEdit1 is typed and
    // sidbEdit2 shows the total, there it is the other way round.
    if (window.startsWith(QLatin1String("frmDaily")))
        return {QStringLiteral("Text1"),
                {{"silgEdit23", "40"}, {"sidbEdit1", "1000"}},
                {"sidbEdit1", "1200.25"},
                "SalNum",
                1200.25,
                QList<Shown>{{"TotalNum", "sidbEdit2"}} + ContributionResults};
    if (window == QLatin1String("frmCarAll1 deemed"))
        return {QStringLiteral("Text3"),
                {{"silgEdit1", "200000"}, {"silgEdit2", "60000"}, {"silgEdit3", "40000"}, {"silgEdit4", "10000"}, {"silgEdit5", "15000"}},
                {"silgEdit5", "12000"},
                "mta07",
                12000,
                {{"tadeduction", "numDeductionClaim"},
                 {"MBD", "numBusinessDistance"},
                 {"mpd", "numPrivateDistance"},
                 {"MTD", "numTotalDistance"},
                 {"cv", "numFixedCost"},
                 {"fce", "numFixedCostPerKm"},
                 {"fc", "numFuelRate"},
                 {"mc", "numMaintenanceRate"},
                 {"tatc", "numTotalRate"}}};
    // The actual way fills some of the same columns as the deemed one (tadeduction, MBD, mpd, MTD)
    // but shows them in the numActual fields, so the pairs cannot be shared between the two.
    if (window == QLatin1String("frmCarAll1 actual"))
        return {QStringLiteral("Text3"),
                {{"silgEdit2", "60000"}, {"silgEdit3", "40000"}, {"silgEdit4", "10000"}, {"silgEdit5", "15000"}, {"silgEdit6", "20000"}, {"silgEdit7", "5000"}},
                {"silgEdit6", "26000"},
                "mta08",
                26000,
                {{"tadeduction", "numActualDeductionClaim"},
                 {"totcost", "numActualTotalCosts"},
                 {"pu", "numActualPrivateUse"},
                 {"MBD", "numActualBusinessKm"},
                 {"mpd", "numActualPrivateKm"},
                 {"MTD", "numActualTotalKm"}}};
    if (window == QLatin1String("frmCarComparison"))
        return {QStringLiteral("Text2"),
                {{"silgEdit1", "300000"}, {"silgEdit3", "200000"}, {"silgEdit9", "60000"}, {"silgEdit10", "40000"}, {"silgEdit11", "10000"}, {"silgEdit12", "15000"}},
                {"silgEdit3", "250000"},
                "CarVal",
                250000,
                {{"PTComit", "silgEdit2"},
                 {"TaxAmount", "silgEdit4"},
                 {"TaxAmount2", "silgEdit5"},
                 {"TaxComit1", "silgEdit6"},
                 {"TaxComit2", "silgEdit7"},
                 {"TaxComit3", "silgEdit19"}}};
    if (window == QLatin1String("frmCompCar"))
        return {QStringLiteral("Text2"),
                {{"silgEdit1", "200000"}, {"silgEdit3", "12"}},
                {"silgEdit1", "300000"},
                "FBCC1",
                300000,
                {{"FBANS1", "sidbEdit1(0)"}, {"FBANS2", "sidbEdit1(1)"}}};
    // The second salary leaves a benefit below the rent, which shows as 0.
    if (window == QLatin1String("frmCompHouse"))
        return {QStringLiteral("Text2"),
                {{"silgEdit1", "200000"}, {"silgEdit2", "3"}, {"silgEdit3", "5000"}, {"silgEdit4", "12"}},
                {"silgEdit1", "40000"},
                "Salary",
                40000,
                {{"Amount", "sidbEdit1"}}};
    return {};  // no case: the test fails
}

// The figures of a printout's text: what stands between blanks, a figure's thousands kept
// together by their no-break spaces.
QStringList PrintedFigures(const QString& text)
{
    // Splits the text at blanks in one pass. With a no-break space in "12 345", the text "R 12 345
    // 6" gives "R", "12 345" and "6".
    QStringList figures;
    QString figure;
    // The blank added at the end closes a figure that runs up to the last character; without it
    // that figure would be lost.
    for (const QChar c : text + u' ') {
        // This needs text from toRawText: toPlainText turns no-break spaces into ordinary ones,
        // and a figure would then break at its thousands.
        if (!c.isPrint() || (c.isSpace() && c != QChar(0x00A0))) {  // blanks, and the page's frame marks
            // Several blanks in a row must not give empty entries.
            if (!figure.isEmpty())
                figures << figure;
            figure.clear();
        } else {
            figure += c;
        }
    }
    return figures;
}

}  // namespace

// The test tables carry these types in QVariant, Typing as the element of a list. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(SalaryPackageKind)
Q_DECLARE_METATYPE(Typing)

// Print prints the calculation of the inputs on screen: whatever was typed since the last
// Calculate is calculated, and the record carries the figures the window then shows.
class PrintShownCalculationTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every data row, not once for the class, so a record
    // written by one row is not what the next one starts from.
    void init() { folder_ = std::make_unique<TempDataFolder>(); }
    void cleanup()
    {
        // The previews are closed first, while the data folder still exists.
        ClosePreviews();
        folder_.reset();
    }

    void recordCarriesTheFiguresShownForItsInputs_data()
    {
        QTest::addColumn<QString>("window");
        // Every window of the calculator list; some in more than one way.
        const QHash<QString, QStringList> ways{{"frmMonthly", {"", " Afrikaans"}},
                                               {"frmDaily", {" Afrikaans"}},
                                               {"frmCarAll1", {" deemed", " actual"}}};
        // The rows come from the program's own list, so a window added there without a case here
        // fails instead of being left out. A name not in ways gets one row with nothing added;
        // "frmCarAll1" gets two rows and none under its bare name.
        for (const QString& name : CalculatorWindowNames())
            for (const QString& way : ways.value(name, {QString()}))
                QTest::newRow(qPrintable(name + way)) << name + way;
    }
    // Calculates once, changes one input, prints, and then holds the record against the window,
    // the page against the record, and the window against a fresh Calculate.
    void recordCarriesTheFiguresShownForItsInputs()
    {
        QFETCH(QString, window);
        const PrintCase printCase = Case(window);
        QVERIFY2(!printCase.results.isEmpty(), "no case prints this window");
        // The table belongs to the window, not to the way: "frmCarAll1 deemed" looks up
        // "frmCarAll1".
        const QString table = ListedReportTable(window.section(u' ', 0, 0));
        MessageRecorder messages;
        // Declared before the calculator, so it is destroyed after the window that was made from
        // it.
        Stores stores;
        const std::unique_ptr<QWidget> calculator = MakeWindow(window, stores);
        QVERIFY(ShowActive(*calculator));
        if (window == QLatin1String("frmCarAll1 actual"))
            Child<QAbstractButton>(*calculator, QStringLiteral("Option4"))->click();  // "&Yes", a record kept
        for (const Typing& typing : printCase.calculated)
            Type(*calculator, QLatin1String(typing.field), QLatin1String(typing.keys));
        Click(*calculator, QStringLiteral("cmdCalculate"));
        // The texts of the first calculation, kept to show later that the changed input moved at
        // least one of them.
        QMap<QString, QString> calculated;
        for (const Shown& shown : printCase.results)
            calculated.insert(QLatin1String(shown.windowField), Child<QLineEdit>(*calculator, QLatin1String(shown.windowField))->text());

        // No Calculate may be clicked between this and cmdPrint: that the print calculates by
        // itself is the point of the test.
        Type(*calculator, QLatin1String(printCase.changed.field), QLatin1String(printCase.changed.keys));
        Click(*calculator, QStringLiteral("cmdPrint"));
        Type(*calculator, printCase.nameBox, QStringLiteral("J Smith"));
        if (window.endsWith(QLatin1String(" Afrikaans")))
            Click(*calculator, QStringLiteral("Option2"));  // "&Afrikaans print"
        Click(*calculator, QStringLiteral("cmdVR"));
        // Checked before the preview, so that a refused print fails with the text of its message.
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        // This also guards the calls of first() below, which must not be made on an empty list; a
        // failed QCOMPARE leaves the test function.
        QCOMPARE(OpenPreviews().size(), 1);
        QVERIFY(OpenPreviews().first()->document().toPlainText().contains(QStringLiteral("J Smith")));

        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(db.field(table, QLatin1String(printCase.recordInput)).toDouble(), printCase.changedValue);
        bool anyChanged = false;
        for (const Shown& shown : printCase.results) {
            const auto* field = Child<NumberField>(*calculator, QLatin1String(shown.windowField));
            const double recorded = db.field(table, QLatin1String(shown.recordField)).toDouble();
            // The record is put through the window's own format with the field's decimals and
            // compared as text, since it may hold more digits than the field shows.
            QVERIFY2(NumberField::format(recorded, field->decimals()) == field->text(),
                     qPrintable(QStringLiteral("%1 %2 shows %3").arg(QLatin1String(shown.recordField)).arg(recorded).arg(field->text())));
            anyChanged = anyChanged || field->text() != calculated.value(QLatin1String(shown.windowField));
        }
        QVERIFY2(anyChanged, "the changed input changes a result");  // else the case proves nothing

        // The page prints each figure with the decimals the window shows it with.
        const QStringList page = PrintedFigures(OpenPreviews().first()->document().toRawText());
        // The list is searched for whole entries. A search in the plain text would accept 500
        // where the page only prints 1 500.
        for (const Shown& shown : printCase.results) {
            const auto* field = Child<NumberField>(*calculator, QLatin1String(shown.windowField));
            const QString figure = FormatReportAmount(db.field(table, QLatin1String(shown.recordField)).toDouble(), field->decimals());
            QVERIFY2(page.contains(figure), qPrintable(QStringLiteral("%1 is not printed as %2 (the window shows %3)")
                                                           .arg(QLatin1String(shown.recordField), figure, field->text())));
        }

        // What was shown when it printed is the calculation of the inputs it printed.
        QMap<QString, QString> printed;
        // Taken after the print and before the next Calculate, which would overwrite the fields.
        for (const Shown& shown : printCase.results)
            printed.insert(QLatin1String(shown.windowField), Child<QLineEdit>(*calculator, QLatin1String(shown.windowField))->text());
        // The inputs have not changed since the print, so calculating again must leave each result
        // text as it was.
        Click(*calculator, QStringLiteral("cmdCalculate"));
        for (const Shown& shown : printCase.results)
            QCOMPARE(Child<QLineEdit>(*calculator, QLatin1String(shown.windowField))->text(), printed.value(QLatin1String(shown.windowField)));
    }

    // "Include the working" adds the working of the print's own calculation (of the inputs on
    // screen, not of the last Calculate) as a page after the printout, in the printout's
    // language, in the viewer and in what it exports; unticked, the printout is as it was.
    void workingPrintsAfterThePrintout_data() { recordCarriesTheFiguresShownForItsInputs_data(); }
    void workingPrintsAfterThePrintout()
    {
        QFETCH(QString, window);
        const PrintCase printCase = Case(window);
        const bool afrikaans = window.endsWith(QLatin1String(" Afrikaans"));
        MessageRecorder messages;
        Stores stores;
        const std::unique_ptr<QWidget> calculator = MakeWindow(window, stores);
        // A plain pointer into the window that calculator owns; the cast gives null for a window
        // that is no CalculatorWindow, which the next line catches.
        auto* steps = qobject_cast<CalculatorWindow*>(calculator.get());
        QVERIFY(steps && ShowActive(*calculator));
        if (window == QLatin1String("frmCarAll1 actual"))
            Child<QAbstractButton>(*calculator, QStringLiteral("Option4"))->click();
        for (const Typing& typing : printCase.calculated)
            Type(*calculator, QLatin1String(typing.field), QLatin1String(typing.keys));
        Click(*calculator, QStringLiteral("cmdCalculate"));
        QStringList calculatedRules;
        for (const WorkingStep& step : steps->working().steps())
            calculatedRules << QString::fromStdString(step.rule.in(afrikaans));
        Type(*calculator, QLatin1String(printCase.changed.field), QLatin1String(printCase.changed.keys));

        // Prints once, with or without the working, and returns the preview, or null unless
        // exactly one is open. It closes the earlier previews first, so a pointer from one call
        // must not be used after the next call.
        const auto view = [&](bool withWorking) -> ReportPreview* {
            ClosePreviews();
            Click(*calculator, QStringLiteral("cmdPrint"));
            auto* box = Child<QCheckBox>(*calculator, QStringLiteral("chkWorking"));
            // A click toggles the box, so it is clicked only when its state differs from the one
            // wanted.
            if (box->isChecked() != withWorking)
                box->click();
            Type(*calculator, printCase.nameBox, QStringLiteral("J Smith"));
            if (afrikaans)
                Click(*calculator, QStringLiteral("Option2"));  // "&Afrikaans print"
            Click(*calculator, QStringLiteral("cmdVR"));
            return OpenPreviews().size() == 1 ? OpenPreviews().first() : nullptr;
        };
        const ReportPreview* plain = view(false);
        QVERIFY2(plain && messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QString printout = plain->document().toPlainText();
        // Blank ends are cut off so that the printout can be matched as the beginning of the
        // longer text, where the working follows it.
        while (printout.endsWith(u' ') || printout.endsWith(u'\n'))
            printout.chop(1);
        // Text and page count are copied now because the next view call closes this preview.
        const int printoutPages = plain->pageCount();
        const QString heading = afrikaans ? QStringLiteral("Berekening") : QStringLiteral("Working");
        // The heading must not stand on a line of its own in the printout itself, or finding it
        // later would not prove a working page.
        QVERIFY(!printout.contains(QStringLiteral("\n") + heading + u'\n'));

        const ReportPreview* preview = view(true);
        QVERIFY2(preview && messages.messages.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(preview->pageCount() > printoutPages);                                 // a long working goes on over more pages
        const QString text = preview->document().toPlainText().remove(QChar(0x00AD));  // the soft hyphens of long words
        QVERIFY2(text.startsWith(printout), "the printout's own pages come first");
        // The search starts behind the printout's own text, and from here on "at" marks how far
        // the working has been matched.
        qsizetype at = text.indexOf(QStringLiteral("\n") + heading + u'\n', printout.size());
        QVERIFY(at > 0);
        // The working page carries the name again, after its heading.
        QVERIFY(text.indexOf(QStringLiteral("J Smith"), at) > at);
        bool anyNew = false;
        QVERIFY(!steps->working().empty());
        // The working page writes as its printout does: rand to the cent, and on the Afrikaans
        // printout its abbreviations and its decimal point.
        const auto asPrinted = [afrikaans](const std::string& text) {
            QString printed = QString::fromStdString(text);
            // The word boundaries leave longer words alone, and a comma is replaced only between
            // two digits: "WVF 12,50" becomes "U.I.F. 12.50", while the comma in "a, b" stays.
            if (afrikaans)
                printed.replace(QRegularExpression(QStringLiteral("\\bWVF\\b")), QStringLiteral("U.I.F."))
                    .replace(QRegularExpression(QStringLiteral("\\bSITE\\b")), QStringLiteral("SIBW"))
                    .replace(QRegularExpression(QStringLiteral("(?<=\\d),(?=\\d)")), QStringLiteral("."));
            return printed;
        };
        // Only the text from the heading on is examined, so the printout's own wording cannot fail
        // these checks.
        if (afrikaans) {
            const QString page = text.mid(at);
            QVERIFY(!page.contains(QRegularExpression(QStringLiteral("\\bWVF\\b|\\bSITE\\b|\\d,\\d"))));
            QVERIFY2(!page.contains(QRegularExpression(QStringLiteral("\\b(Monthly|Weekly|Daily|Annual|Working)\\b"))),
                     qPrintable(page.left(300)));
        }
        // Each search starts at the step found before, so the steps must stand on the page in the
        // order of the calculation, the rule directly on the line after its description.
        for (const WorkingStep& step : steps->working().steps()) {
            const QString what = asPrinted(step.what.shown(afrikaans));
            const QString rule = asPrinted(step.rule.shown(afrikaans));
            const QString amount = QString::fromStdString(FormatStepAmount(step, false));
            const qsizetype stepAt = text.indexOf(what + u'\n' + rule, at);
            QVERIFY2(stepAt >= at, qPrintable(what + u' ' + rule));
            // The amount is looked for behind the start of its own step, so an equal amount
            // printed earlier does not count.
            QVERIFY2(text.indexOf(amount, stepAt) > stepAt, qPrintable(what + u' ' + amount));
            at = stepAt;
            anyNew = anyNew || !calculatedRules.contains(rule);
        }
        QVERIFY2(anyNew, "the working printed is the print's calculation, with the input typed since");

        // Export writes what the viewer shows.
        QTemporaryDir folder;
        const QString html = folder.filePath(QStringLiteral("export.html"));
        // exportTo returns the error text, so an empty string means success.
        QCOMPARE(preview->exportTo(html, ReportPreview::ExportFormat::Html), QString());
        // Declared after the folder and therefore closed before the folder is deleted; some
        // platforms refuse to delete an open file.
        QFile file(html);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The forced page break shows that the exported file, too, starts a new page.
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("page-break-before: always")));
    }

    // When the calculation of the inputs on screen shows nothing, Print says why, shows no
    // panel and writes nothing: the store's last result (here another calculator's) stays out.
    void nothingShownPrintsNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("why");
        QTest::newRow("travel without km readings after a comparison") << "frmCarAll1 deemed" << NothingPrintedWithoutDeemedInputs;
        QTest::newRow("travel with business km 0 after a deemed claim") << "frmCarAll1 business km 0" << NothingPrintedWithoutDeemedInputs;
        QTest::newRow("comparison without a taxable income") << "frmCarComparison" << NothingPrintedWithoutTaxableIncome;
    }
    // Each row first brings about a state with nothing to show. The comparison row takes neither
    // branch below and prints with nothing typed at all.
    void nothingShownPrintsNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, why);
        MessageRecorder messages;
        Stores stores;
        const std::unique_ptr<QWidget> calculator = MakeWindow(window, stores);
        QVERIFY(ShowActive(*calculator));
        if (window == QLatin1String("frmCarAll1 deemed")) {
            // A comparison leaves its own figures in the shared result.
            stores.comparison = {300000, 200000};
            // A reference, so the values go into the store itself; the comparison needs them to
            // arrive at a claim.
            TravelSlot& slot = stores.travel.slot(3);
            slot.VehicleValue = 200000;
            slot.CloseKm = 25000;
            // This window is never shown: calculate() alone is enough to leave a claim in the
            // shared travel result.
            CarComparisonWindow comparison(stores.comparison, stores.travel);
            QVERIFY(comparison.calculate());
            // Without an old claim in the store the test would pass even if Print used stale
            // results.
            QVERIFY(stores.travel.Result.DeductionClaim > 0);
            Type(*calculator, QStringLiteral("silgEdit1"), QStringLiteral("200000"));
        } else if (window == QLatin1String("frmCarAll1 business km 0")) {
            // std::pair deduces const char* for both members whatever the length of the literals,
            // so the list has one element type.
            for (const auto& [field, keys] : {std::pair{"silgEdit1", "200000"}, std::pair{"silgEdit3", "40000"},
                                              std::pair{"silgEdit4", "10000"}, std::pair{"silgEdit5", "15000"}})
                Type(*calculator, QLatin1String(field), QLatin1String(keys));
            // A real claim comes first, then business km 0 is calculated and shows 0; Print has to
            // go by the second calculation.
            Click(*calculator, QStringLiteral("cmdCalculate"));
            QVERIFY(stores.travel.Result.DeductionClaim > 0);
            Type(*calculator, QStringLiteral("silgEdit5"), QStringLiteral("0"));
            Click(*calculator, QStringLiteral("cmdCalculate"));
            QCOMPARE(Child<QLineEdit>(*calculator, QStringLiteral("numDeductionClaim"))->text(), QStringLiteral("0"));
        }
        const QString table = ListedReportTable(window.section(u' ', 0, 0));
        // The fixture is a temporary that ends with this statement; a new one after the print
        // reads what is stored by then.
        const QVariant before = ReportDbFixture(ReportDbPath()).field(table, QStringLiteral("TPName"));

        Click(*calculator, QStringLiteral("cmdPrint"));
        // Exactly one message is expected, and the check also makes the calls of first() below
        // valid.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().icon, QMessageBox::Information);
        QCOMPARE(messages.messages.first().title, QStringLiteral("Tavrin 2011"));
        QCOMPARE(messages.lastText(), why);
        QVERIFY(!Child(*calculator, QStringLiteral("Frame1"))->isVisible());
        QVERIFY(OpenPreviews().isEmpty());
        QCOMPARE(ReportDbFixture(ReportDbPath()).field(table, QStringLiteral("TPName")), before);
    }

    // A salary package run that fails or has no amount to work on shows the last run's figures
    // again; Print says why nothing is printed (a refusal has said so already), shows no panel
    // and writes nothing.
    void failedCalculationPrintsNothing_data()
    {
        QTest::addColumn<SalaryPackageKind>("kind");
        QTest::addColumn<QList<Typing>>("first");  // calculated before the failing run
        QTest::addColumn<QList<Typing>>("failing");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("lastTax");  // what the window shows again
        // Nothing is calculated beforehand, so the last figure is 0.00. The allowance of 5000
        // exceeds the net of 1000, and the reason comes from the calculation's own refusal; the
        // other two rows expect Print's own text.
        QTest::newRow("gross-up: benefits above the net")
            << SalaryPackageKind::TavrinMon << QList<Typing>{} << QList<Typing>{{"numNetMonSalReq", "1000"}, {"numTravAll", "5000"}}
            << "Fringe benefits more than salary required!"
            << "0.00";
        // 59056.20 is the tax of the first run on 240000, which must show again after the run on
        // 0.
        QTest::newRow("gross-up annual: net to 0")
            << SalaryPackageKind::TavrinAnn << QList<Typing>{{"numAge", "40"}, {"numNetMonSalReq", "240000"}}
            << QList<Typing>{{"numNetMonSalReq", "0"}} << NothingPrintedWithoutAmount(true) << "59056.20";
        QTest::newRow("forward monthly: package to 0")
            << SalaryPackageKind::MorvelMon << QList<Typing>{{"numNetMonSalReq", "30000"}} << QList<Typing>{{"numNetMonSalReq", "0"}}
            << NothingPrintedWithoutAmount(false) << "6636.67";
    }
    void failedCalculationPrintsNothing()
    {
        QFETCH(SalaryPackageKind, kind);
        QFETCH(QList<Typing>, first);
        QFETCH(QList<Typing>, failing);
        QFETCH(QString, why);
        MessageRecorder messages;
        // The salary package windows take only their kind, so no Stores is needed here.
        SalaryPackageWindow window(kind);
        QVERIFY(ShowActive(window));
        for (const Typing& typing : first)
            Type(window, QLatin1String(typing.field), QLatin1String(typing.keys));
        // Clicked even when nothing was typed first. It must bring no message, since the count
        // after Print is one in total.
        Click(window, QStringLiteral("cmdCalculate"));
        // Left uncalculated, so that the failing run happens inside Print.
        for (const Typing& typing : failing)
            Type(window, QLatin1String(typing.field), QLatin1String(typing.keys));
        const QStringList fields{"MonAnn", "NetMonSal", "TaxDeduct", "GSal"};
        // Read after the first Calculate and before Print, so a difference later can only come
        // from the print.
        QVariantList before;
        for (const QString& field : fields)
            before << ReportDbFixture(ReportDbPath()).field(QStringLiteral("SalPackage"), field);
        Click(window, QStringLiteral("cmdPrint"));
        // In the refused row this one message is the refusal, so Print must not add a second.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.lastText(), why);
        QCOMPARE(messages.messages.first().title, QStringLiteral("Tavrin 2011"));
        // QTEST fetches the column lastTax by itself, which is why there is no QFETCH for it.
        QTEST(Child<QLineEdit>(window, QStringLiteral("numTaxDeduct"))->text(), "lastTax");
        QVERIFY(!Child(window, QStringLiteral("Frame1"))->isVisible());
        QVERIFY(OpenPreviews().isEmpty());
        for (qsizetype i = 0; i < fields.size(); ++i)
            QCOMPARE(ReportDbFixture(ReportDbPath()).field(QStringLiteral("SalPackage"), fields[i]), before[i]);
    }

    // The fields stay open while the panel shows: what is typed there is calculated at the
    // print, and a calculation that then shows nothing prints nothing.
    void inputsChangedWhileThePanelShowsAreCalculated()
    {
        MessageRecorder messages;
        Stores stores;
        CompanyCarWindow window(stores.car);
        QVERIFY(ShowActive(window));
        Type(window, QStringLiteral("silgEdit1"), QStringLiteral("200000"));
        Type(window, QStringLiteral("silgEdit3"), QStringLiteral("12"));
        Click(window, QStringLiteral("cmdPrint"));
        // Typed after the panel opened with 200000 in the field; cmdVR has to calculate again and
        // not use what cmdPrint found.
        Type(window, QStringLiteral("silgEdit1"), QStringLiteral("100000"));
        Click(window, QStringLiteral("cmdVR"));
        const ReportDbFixture db(ReportDbPath());
        QCOMPARE(db.field(QStringLiteral("compcar"), QStringLiteral("FBCC1")).toDouble(), 100000.0);
        // The record and the window must both show 30000, the result for 100000.
        QCOMPARE(db.field(QStringLiteral("compcar"), QStringLiteral("FBANS1")).toDouble(), 30000.0);
        QCOMPARE(Child<QLineEdit>(window, QStringLiteral("sidbEdit1(0)"))->text(), QStringLiteral("30000"));

        CarComparisonWindow comparison(stores.comparison, stores.travel);
        QVERIFY(ShowActive(comparison));
        Type(comparison, QStringLiteral("silgEdit1"), QStringLiteral("300000"));
        // With an income of 300000 there is something to show, so the panel opens; the 0 typed
        // below takes that away before the print.
        Click(comparison, QStringLiteral("cmdPrint"));
        // A marker: if this name turned up in the record, the refused print would have written it.
        Type(comparison, QStringLiteral("Text2"), QStringLiteral("Nobody"));
        Type(comparison, QStringLiteral("silgEdit1"), QStringLiteral("0"));
        Click(comparison, QStringLiteral("cmdVR"));
        QCOMPARE(messages.lastText(), NothingPrintedWithoutTaxableIncome);
        QVERIFY(db.field(QStringLiteral("CarComparison"), QStringLiteral("TPName")).toString() != QStringLiteral("Nobody"));
    }

private:
    // Owned from init to cleanup, and null between rows.
    std::unique_ptr<TempDataFolder> folder_;
};

// Supplies main with an application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(PrintShownCalculationTest)
#include "tst_printshowncalculation.moc"
