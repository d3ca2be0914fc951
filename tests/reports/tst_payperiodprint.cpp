// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTestSupport.h"
#include "payperiod/PayPeriodRecords.h"
#include "printing/RecordPrint.h"
#include "printing/ReportEngine.h"
#include "printing/ReportPreview.h"
#include "reports/ReportRendering.h"
#include "stores/ProgramPaths.h"
#include "support/TestSupport.h"
#include "taxyear/TaxYear.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

// Prints fixed sample values for the annual, monthly, weekly and daily pay periods and checks the
// record written to the report database, the preview window and the rendered page, in English and
// Afrikaans. The values go through a Printout to PrintRecord and the shared report engine, and the
// tests read the result back with ReportDbFixture. Sample turns a table's name into two functions,
// one that builds the record and one that prints it, so that one test body can serve all four
// kinds. Tests that print first make a TempDataFolder, and a MessageRecorder before the print
// shows whether it failed.
PayPeriodInputs SampleInputs(const char* name)
{
    PayPeriodInputs in;
    // Over 65, so the medical amount below counts and reaches the record;
    // medicalLineIsTheAmountCounted shows that it becomes 0 at 40.
    in.Age = 67;
    // The half rand shows that cents survive: the page must read R 250 000.50.
    in.Salary = 250000.5;
    in.Commissions = 12000.25;
    in.Bonus = 20000;
    in.TravelAllowance = 1234;
    in.Medical = 6000;
    in.Pension = 15000;
    in.RetirementAnnuity = 3500;
    in.EmployeeName = name;
    return in;
}

// The results are set by hand rather than worked out, since the tests are about what the record
// carries and not about the tax. An empty name serves the test of a printout without an employee.
AnnualValues SampleAnnual(const char* name = "J Smith")
{
    AnnualValues v;
    v.In = SampleInputs(name);
    v.StartDate = CurrentTaxYear().YearStart;
    // Not the year's last day, so a record that took the tax year's end in place of this value
    // would be found out.
    v.EndDate = CurrentTaxYear().YearEnd - 28;  // 31/01/2011
    v.Site = 8123.45;
    v.Paye = 41234.56;
    // The sum of the two above: 8 123.45 + 41 234.56 = 49 358.01.
    v.Total = 49358.01;
    return v;
}

// Runs over the first month of the tax year: the start plus 30 days is 31/03/2010, which
// monthlyWeeklyAndDailyValues expects as a text.
MonthlyValues SampleMonthly()
{
    MonthlyValues v;
    v.In = SampleInputs("J Smith");
    v.StartDate = CurrentTaxYear().YearStart;
    v.EndDate = CurrentTaxYear().YearStart + 30;
    v.TaxableTravel = 987.2;  // 0.8 of 1 234, the window shows 987
    v.Tax = 3407.5;
    // Employee, employer and S.D.L., in that order. The first two differ by one cent so that a
    // mix-up of their fields shows.
    v.Contributions = {124.78, 124.79, 250.01};
    return v;
}

// Has day counts where the annual and monthly values have dates. The two counts differ, 5 and 4,
// so that swapped fields would be noticed.
WeeklyValues SampleWeekly()
{
    WeeklyValues v;
    v.In = SampleInputs("J Smith");
    v.NormalWorkWeek = 5;
    v.ThisWorkWeek = 4;
    v.Tax = 162.69;
    v.Contributions = {20, 20.5, 40.25};
    return v;
}

// Has neither dates nor day counts, only the tax and the contributions.
DailyValues SampleDaily()
{
    DailyValues v;
    v.In = SampleInputs("J Smith");
    v.Tax = 32.54;
    v.Contributions = {4, 4.01, 8.02};
    return v;
}

// Writes the printout's record and runs the main window's report engine, as a window's Print does.
void Print(const Printout& printout)
{
    PrintRecord(printout, SharedReportEngine(), nullptr, nullptr);
}

// One kind of printout in a form the data-driven tests can use without knowing its type. Both
// functions work from the same sample values, so the record from one can be held against what the
// other printed.
struct Report {
    QString table;
    std::function<ReportRecord(ReportLanguage)> record;
    std::function<void(ReportLanguage, ReportDestination)> print;
};

// The three names are tested in turn and anything else falls through to the daily printout. A new
// table therefore needs a branch of its own, or it would get the daily record under its name.
Report Sample(const QString& table)
{
    if (table == QLatin1String("IRP5Ann"))
        return {table, [](ReportLanguage l) { return AnnualRecord(CurrentTaxYear(), SampleAnnual(), l); },
                [](ReportLanguage l, ReportDestination d) { Print(AnnualPrintout(CurrentTaxYear(), SampleAnnual(), l, d)); }};
    if (table == QLatin1String("IRP5Mon"))
        return {table, [](ReportLanguage l) { return MonthlyRecord(CurrentTaxYear(), SampleMonthly(), l); },
                [](ReportLanguage l, ReportDestination d) { Print(MonthlyPrintout(CurrentTaxYear(), SampleMonthly(), l, d)); }};
    if (table == QLatin1String("IRP5Week"))
        return {table, [](ReportLanguage l) { return WeeklyRecord(CurrentTaxYear(), SampleWeekly(), l); },
                [](ReportLanguage l, ReportDestination d) { Print(WeeklyPrintout(CurrentTaxYear(), SampleWeekly(), l, d)); }};
    return {table, [](ReportLanguage l) { return DailyRecord(CurrentTaxYear(), SampleDaily(), l); },
            [](ReportLanguage l, ReportDestination d) { Print(DailyPrintout(CurrentTaxYear(), SampleDaily(), l, d)); }};
}

// Each paragraph of the page ends in a newline here, which lets a test ask whether a text stands
// at the end of its line.
QString PlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

}  // namespace

// Apart from medicalLineIsTheAmountCounted, which looks at records alone, the tests send a
// printout to a preview window and so need a GUI.
class PayPeriodPrintTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row, also after a failed one. A preview
    // left open would upset the next test that expects exactly one.
    void cleanup() { ClosePreviews(); }

    // Every field of the table, and only those, in the order of the printout's lines.
    void recordWritesEveryFieldOfItsTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<PayPeriodReport>("kind");
        const QString end = QStringLiteral(" - To export printout click on the suitcase button or goto Help");
        QTest::newRow("annual") << "IRP5Ann"
                                << "Annual.rpt"
                                << "Annual" + end << PayPeriodReport::Annual;
        QTest::newRow("monthly") << "IRP5Mon"
                                 << "Monthly.rpt"
                                 << "Monthly" + end << PayPeriodReport::Monthly;
        QTest::newRow("weekly") << "IRP5Week"
                                << "Weekly.rpt"
                                << "Weekly" + end << PayPeriodReport::Weekly;
        QTest::newRow("daily") << "IRP5Day"
                               << "Daily.rpt"
                               << "Daily" + end << PayPeriodReport::Daily;
    }
    // Looks at one kind from three sides: the field names against the table's columns, the preview
    // that a print opens, and the request made for a window and for a printer.
    void recordWritesEveryFieldOfItsTable()
    {
        QFETCH(QString, table);
        QFETCH(QString, file);
        QFETCH(QString, title);
        TempDataFolder folder;
        const Report report = Sample(table);
        for (const ReportLanguage language : {ReportLanguage::English, ReportLanguage::Afrikaans}) {
            // Done for both languages, because the language may change a label's text but not
            // which fields are written.
            QCOMPARE(FieldNames(report.record(language)), Columns(ReportDbFixture(ReportDbPath()), table));
        }

        MessageRecorder messages;
        report.print(ReportLanguage::English, ReportDestination::Window);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        const QList<ReportPreview*> previews = OpenPreviews();
        // Exactly one, so that the title and text checked next belong to this print.
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first()->windowTitle(), title);
        QVERIFY(previews.first()->document().toPlainText().contains(QStringLiteral("J Smith")));

        QFETCH(PayPeriodReport, kind);
        // From here on only the requests are looked at; nothing more is printed. The kind must
        // lead to its own template in the program's folder.
        const ReportRequest viewing = PayPeriodRequest(CurrentTaxYear(), kind, ReportDestination::Window, ReportLanguage::English, QString());
        QCOMPARE(viewing.templatePath, QDir(ProgramFolder()).filePath(file));
        QCOMPARE(viewing.title, title);
        QCOMPARE(viewing.destination, ReportDestination::Window);
        const ReportRequest printing = PayPeriodRequest(CurrentTaxYear(), kind, ReportDestination::Printer, ReportLanguage::English, QString());
        // The title belongs to the preview window, so a request for the printer carries none.
        QCOMPARE(printing.title, QString());
        QCOMPARE(printing.destination, ReportDestination::Printer);
    }

    // The label texts of both languages, read back from the database.
    void labelsInBothLanguages_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<ReportLanguage>("language");
        QTest::addColumn<QStringList>("labels");  // field=text; | marks a trailing blank
        // The labels that the four kinds share. TravAll is not among them, as its wording differs
        // between the kinds, and the same goes for the Afrikaans list.
        const QStringList commonEnglish{"Employee= For : J Smith",
                                        "Age=Age :|",
                                        "Sal=Remuneration/salary",
                                        "DirFees=Commissions",
                                        "Bonus=Bonus",
                                        "MedExp=Medical expenses",
                                        "PenCont=Allowable pension contributions",
                                        "RACont=Allowable R/A contributions",
                                        "EOE=(E.& O.E.)"};
        const QStringList commonAfrikaans{"Employee=Vir : J Smith",
                                          "Age=Ouderdom :|",
                                          "Sal=Besoldiging",
                                          "DirFees=Kommissie",
                                          "Bonus=Bonus",
                                          "MedExp=Mediese onkoste",
                                          "PenCont=Toelaatbare pension bydrae",
                                          "RACont=Toelaatbare U/T bydrae",
                                          "EOE=(B.& F.W.)"};
        // Used by the monthly, weekly and daily rows; the annual printout has SITE and PAYE lines
        // in their place.
        const QStringList contributionsEnglish{"UIFEMPE=U.I.F. contribution employee", "UIFEMPR=U.I.F. contribution employer", "SDL=S.D.L."};
        const QStringList contributionsAfrikaans{"UIFEMPE=U.I.F. bydrae werknemer", "UIFEMPR=U.I.F. bydrae werkgewer", "SDL=S.D.L."};
        const auto English = ReportLanguage::English;
        const auto Afrikaans = ReportLanguage::Afrikaans;
        QTest::newRow("annual English") << "IRP5Ann" << English
                                        << commonEnglish + QStringList{"TypeAM=Annual Check", "TravAll=Travel allowance received",
                                                                       "SDate=Start date",    "EDate=End date",
                                                                       "SITE=SITE",           "PAYE=PAYE",
                                                                       "Total=Total"};
        QTest::newRow("annual Afrikaans") << "IRP5Ann" << Afrikaans << commonAfrikaans + QStringList{"TypeAM=Jaarlikse Inkomste",
                                                                                                     "TravAll=Reistoelae ontvang",
                                                                                                     "SDate=Begin datum",
                                                                                                     "EDate=Eind datum",
                                                                                                     "SITE=SIBW",
                                                                                                     "PAYE=LBS",
                                                                                                     "Total=Total"};
        QTest::newRow("monthly English") << "IRP5Mon" << English
                                         << commonEnglish + contributionsEnglish
                                                + QStringList{"TypeAM=Monthly Check", "TravAll=Travel allowance|", "SDate=Start date",
                                                              "EDate=End date", "Total=Total"};
        QTest::newRow("monthly Afrikaans") << "IRP5Mon" << Afrikaans
                                           << commonAfrikaans + contributionsAfrikaans
                                                  + QStringList{"TypeAM=Maandelikse Inkomste", "TravAll=Reistoelae|", "SDate=Begin datum",
                                                                "EDate=Eind datum", "Total=Total"};
        // SDate and EDate carry the labels of the two day counts here, where the annual and
        // monthly printouts use them for dates.
        QTest::newRow("weekly English") << "IRP5Week" << English
                                        << commonEnglish + contributionsEnglish
                                               + QStringList{"TypeAM=Weekly Check", "TravAll=Travel allowance|", "SDate=Normal work week",
                                                             "EDate=This work week", "Total=Total"};
        // TravAll has the annual printout's wording here and no trailing blank, unlike the monthly
        // and daily Afrikaans rows.
        QTest::newRow("weekly Afrikaans") << "IRP5Week" << Afrikaans
                                          << commonAfrikaans + contributionsAfrikaans
                                                 + QStringList{"TypeAM=Weeklikse Inkomste", "TravAll=Reistoelae ontvang",
                                                               "SDate=Normale werk week", "EDate=Hierdie werk week", "Total=Total"};
        // Total is labelled "Tax deduction" in this row alone; the Afrikaans daily row has "Total"
        // like the others.
        QTest::newRow("daily English") << "IRP5Day" << English
                                       << commonEnglish + contributionsEnglish
                                              + QStringList{"TypeAM=Daily Check", "TravAll=Travel allowance|", "Total=Tax deduction"};
        QTest::newRow("daily Afrikaans") << "IRP5Day" << Afrikaans
                                         << commonAfrikaans + contributionsAfrikaans
                                                + QStringList{"TypeAM=Daaglikse Inkomste", "TravAll=Reistoelae|", "Total=Total"};
    }
    // Prints once and then compares the listed fields with the database. The comparison is exact,
    // so blanks at either end of a label count.
    void labelsInBothLanguages()
    {
        QFETCH(QString, table);
        QFETCH(ReportLanguage, language);
        QFETCH(QStringList, labels);
        TempDataFolder folder;
        MessageRecorder messages;
        Sample(table).print(language, ReportDestination::Window);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        const ReportDbFixture db(ReportDbPath());
        for (const QString& pair : labels) {
            // The part before the first equals sign is the field and all that follows it is the
            // text. "Age=Age :|" thus gives the field Age and the text "Age :" with one blank
            // after it.
            const QString field = pair.section(u'=', 0, 0);
            const QString text = pair.section(u'=', 1).replace(u'|', u' ');
            QCOMPARE(db.field(table, field).toString(), text);
        }
    }

    // The annual record in English and then in Afrikaans: the numbers do not change.
    void annualValuesAreTheSameInBothLanguages()
    {
        // Prints the same values twice into the same table and reads the fields after each print,
        // before the next one replaces them.
        TempDataFolder folder;
        MessageRecorder messages;
        const ReportDbFixture db(ReportDbPath());
        QMap<QString, QVariant> english;
        for (const ReportLanguage language : {ReportLanguage::English, ReportLanguage::Afrikaans}) {
            Print(AnnualPrintout(CurrentTaxYear(), SampleAnnual(), language, ReportDestination::Window));
            QVERIFY(messages.messages.isEmpty());
            QMap<QString, QVariant> values;
            // The value fields only: the labels beside them are meant to differ between the
            // languages.
            for (const char* field : {"AgeNum", "SalNum", "DirFeesNum", "RecBefNum", "BonusNum", "MedExpNum", "PenContNum", "RAContNum",
                                      "SDateNum", "EDateNum", "SITENum", "PAYENum", "TotalNum"})
                values[QLatin1String(field)] = db.field(QStringLiteral("IRP5Ann"), QLatin1String(field));
            // English comes first in the loop, so its values are there to compare with when
            // Afrikaans follows.
            if (language == ReportLanguage::English)
                english = values;
            else
                QCOMPARE(values, english);
        }
        // The loop above shows only that both languages agree; these lines tie the values to the
        // sample, as both could be wrong in the same way.
        QCOMPARE(english["AgeNum"].toInt(), 67);
        QCOMPARE(english["SalNum"].toDouble(), 250000.5);
        QCOMPARE(english["DirFeesNum"].toDouble(), 12000.25);
        // The travel allowance of 1 234 goes into this field in the annual table; the monthly
        // table has TravOne and TravTwo for it.
        QCOMPARE(english["RecBefNum"].toDouble(), 1234.0);
        QCOMPARE(english["MedExpNum"].toDouble(), 6000.0);
        // The start of the tax year, stored as a text with the day first.
        QCOMPARE(english["SDateNum"].toString(), QStringLiteral("01/03/2010"));
        QCOMPARE(english["EDateNum"].toString(), QStringLiteral("31/01/2011"));
        QCOMPARE(english["SITENum"].toDouble(), 8123.45);
        QCOMPARE(english["PAYENum"].toDouble(), 41234.56);
        QCOMPARE(english["TotalNum"].toDouble(), 49358.01);
    }

    // The printout's medical line is the amount the tax was worked on: under 65 nothing, though
    // the window keeps the amount typed.
    void medicalLineIsTheAmountCounted()
    {
        // Reads the medical amount out of a record without printing it. A missing field gives -1,
        // because 0 is an expected answer and would hide the loss.
        const auto medical = [](const ReportRecord& record) {
            for (const ReportField& field : record)
                if (field.name == QLatin1String("MedExpNum"))
                    return field.value.toDouble();
            return -1.0;
        };
        // Only the age changes; the medical amount of 6 000 stays in the inputs, so a 0 in the
        // record comes from the age.
        PayPeriodInputs young = SampleInputs("J Smith");
        young.Age = 40;
        AnnualValues annual;
        annual.In = young;
        MonthlyValues monthly;
        monthly.In = young;
        WeeklyValues weekly;
        weekly.In = young;
        DailyValues daily;
        daily.In = young;
        QCOMPARE(medical(AnnualRecord(CurrentTaxYear(), annual, ReportLanguage::English)), 0.0);
        QCOMPARE(medical(MonthlyRecord(CurrentTaxYear(), monthly, ReportLanguage::English)), 0.0);
        QCOMPARE(medical(WeeklyRecord(CurrentTaxYear(), weekly, ReportLanguage::English)), 0.0);
        QCOMPARE(medical(DailyRecord(CurrentTaxYear(), daily, ReportLanguage::English)), 0.0);
        // 65 itself already counts, so the limit lies between 64 and 65 in whole years. The same
        // inputs now give the full 6 000.
        annual.In.Age = 65;
        QCOMPARE(medical(AnnualRecord(CurrentTaxYear(), annual, ReportLanguage::English)), 6000.0);
    }

    // The blanks are part of what is expected: the English label begins and ends with one, the
    // Afrikaans label only ends with one.
    void printingWithoutANameLeavesTheLabelOnly_data()
    {
        QTest::addColumn<ReportLanguage>("language");
        QTest::addColumn<QString>("employee");
        QTest::newRow("English") << ReportLanguage::English << " For : ";
        QTest::newRow("Afrikaans") << ReportLanguage::Afrikaans << "Vir : ";
    }
    // An empty name must leave the label as it is and must not raise a message.
    void printingWithoutANameLeavesTheLabelOnly()
    {
        QFETCH(ReportLanguage, language);
        QFETCH(QString, employee);
        TempDataFolder folder;
        MessageRecorder messages;
        Print(AnnualPrintout(CurrentTaxYear(), SampleAnnual(""), language, ReportDestination::Window));
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(ReportDbFixture(ReportDbPath()).field(QStringLiteral("IRP5Ann"), QStringLiteral("Employee")).toString(), employee);
    }

    // The three kinds write to three different tables, so all can be printed first and read
    // afterwards. The weekly one is printed in Afrikaans, so its values are also seen to hold in
    // that language.
    void monthlyWeeklyAndDailyValues()
    {
        TempDataFolder folder;
        MessageRecorder messages;
        Print(MonthlyPrintout(CurrentTaxYear(), SampleMonthly(), ReportLanguage::English, ReportDestination::Window));
        Print(WeeklyPrintout(CurrentTaxYear(), SampleWeekly(), ReportLanguage::Afrikaans, ReportDestination::Window));
        Print(DailyPrintout(CurrentTaxYear(), SampleDaily(), ReportLanguage::English, ReportDestination::Window));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.lastText()));
        const ReportDbFixture db(ReportDbPath());
        const auto number = [&db](const char* table, const char* field) {
            return db.field(QLatin1String(table), QLatin1String(field)).toDouble();
        };
        // The taxed share of the travel allowance goes in unrounded.
        QCOMPARE(number("IRP5Mon", "TravOne"), 1234.0);
        QCOMPARE(number("IRP5Mon", "TravTwo"), 987.2);
        QCOMPARE(db.field(QStringLiteral("IRP5Mon"), QStringLiteral("SDateNum")).toString(), QStringLiteral("01/03/2010"));
        QCOMPARE(db.field(QStringLiteral("IRP5Mon"), QStringLiteral("EDateNum")).toString(), QStringLiteral("31/03/2010"));
        QCOMPARE(number("IRP5Mon", "TotalNum"), 3407.5);
        // The three contributions must land in the fields for employee, employer and S.D.L. in the
        // order of the sample.
        QCOMPARE(number("IRP5Mon", "UIFEMPENum"), 124.78);
        QCOMPARE(number("IRP5Mon", "UIFEMPRNum"), 124.79);
        QCOMPARE(number("IRP5Mon", "SDLNum"), 250.01);
        // The day counts are texts.
        const QVariant normal = db.field(QStringLiteral("IRP5Week"), QStringLiteral("SDateNum"));
        // The type is checked apart from the value, since the number 5 would also turn into the
        // text "5" and pass the next line.
        QCOMPARE(normal.typeId(), QMetaType::QString);
        QCOMPARE(normal.toString(), QStringLiteral("5"));
        QCOMPARE(db.field(QStringLiteral("IRP5Week"), QStringLiteral("EDateNum")).toString(), QStringLiteral("4"));
        QCOMPARE(number("IRP5Week", "TotalNum"), 162.69);
        QCOMPARE(number("IRP5Week", "SDLNum"), 40.25);
        QCOMPARE(number("IRP5Day", "TotalNum"), 32.54);
        QCOMPARE(number("IRP5Day", "UIFEMPRNum"), 4.01);
        // The whole travel allowance, which the daily table keeps in the same field as the annual
        // one.
        QCOMPARE(number("IRP5Day", "RecBefNum"), 1234.0);
    }

    // One template serves both languages: the printout shows no word the record did not bring,
    // but for the template's own few words in the record's language.
    void everyWordOfThePrintoutComesFromTheRecord_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("file");
        QTest::addColumn<ReportLanguage>("language");
        // Pairs each table with its template and gives two rows for each pair, one per language.
        // The row's name is built from the template's file name.
        for (const auto& [table, file] : {std::pair{"IRP5Ann", "Annual.rpt"}, std::pair{"IRP5Mon", "Monthly.rpt"},
                                          std::pair{"IRP5Week", "Weekly.rpt"}, std::pair{"IRP5Day", "Daily.rpt"}}) {
            QTest::addRow("%s English", file) << table << file << ReportLanguage::English;
            QTest::addRow("%s Afrikaans", file) << table << file << ReportLanguage::Afrikaans;
        }
    }
    // Works by taking away: it renders the page, checks that the record's texts are on it, then
    // removes those and the template's own words. Any word still left came from somewhere else and
    // fails the test.
    void everyWordOfThePrintoutComesFromTheRecord()
    {
        QFETCH(QString, table);
        QFETCH(QString, file);
        QFETCH(ReportLanguage, language);
        TempDataFolder folder;
        MessageRecorder messages;
        const Report report = Sample(table);
        report.print(language, ReportDestination::Window);
        QVERIFY(messages.messages.isEmpty());
        // The same title for all four kinds, though it says "Monthly", so the page can only have
        // it from the caller.
        const QString title = QStringLiteral("Monthly - J Smith");
        // Renders the record straight to HTML, so that the page's text can be examined apart from
        // the preview window.
        const ReportFill fill = RenderReport(CurrentTaxYear(), QDir(ProgramFolder()).filePath(file), report.record(language), language, title);
        QVERIFY2(fill.error.isEmpty(), qPrintable(fill.error));
        // Amounts and labels may hold no-break spaces. They become plain blanks here and in the
        // amounts compared below, or equal texts would not match.
        QString text = PlainText(fill.html).replace(QChar(0x00A0), u' ');

        // The heading and the employee line stand apart on the page; the title is the printout's.
        const auto fieldText = [&](const char* name) {
            for (const ReportField& field : report.record(language))
                if (field.name == QLatin1String(name))
                    return field.value.toString();
            return QString();
        };
        const QString heading = fieldText("TypeAM");
        const QString employee = fieldText("Employee").trimmed();
        QTextDocument page;
        page.setHtml(fill.html);
        QCOMPARE(page.metaInformation(QTextDocument::DocumentTitle), title);
        // The newline after the heading shows that it ends its line; the next check makes sure
        // that the employee does not follow straight on.
        QVERIFY(text.contains(heading + u'\n') && text.contains(employee));
        QVERIFY(!text.contains(heading + employee));

        // Every text of the record is on the page (a page trims the blanks at either end of a line).
        const ReportRecord record = report.record(language);
        for (const ReportField& field : record) {
            // Numbers are left out here because the page shows them formatted; one amount is
            // checked by itself below.
            if (field.value.typeId() != QMetaType::QString)
                continue;
            QVERIFY2(text.contains(field.value.toString().trimmed()), qPrintable(field.name));
        }
        QVERIFY(text.contains(FormatReportAmount(250000.5).replace(QChar(0x00A0), u' ')));
        // simplified() turns line breaks and runs of blanks into single blanks, so label and
        // amount can be matched as one text. The label is English, so the check does not apply to
        // Afrikaans.
        QVERIFY(text.simplified().contains(QStringLiteral("Remuneration/salary R 250 000.50")) || language == ReportLanguage::Afrikaans);

        // Take away what the record brought and the template's own words; no word may be left over.
        const QStringList ownWords = language == ReportLanguage::Afrikaans
                                         ? QStringList{"WERKNEMERSBELASTING", "Datum gedruk", "Belasbare deel (80%)"}
                                         : QStringList{"EMPLOYEES' TAX", "Date printed", "Taxable part (80%)"};
        QVERIFY(text.simplified().contains(ownWords[1] + u' ' + ReportPrintDate()));  // the date printed, as on the others
        // Only the monthly printout has a line for the taxed share of the travel allowance, so the
        // words must be absent from the other three.
        QCOMPARE(text.contains(ownWords[2]), table == QLatin1String("IRP5Mon"));
        text.remove(ReportPrintDate());
        for (const QString& words : ownWords)
            text.remove(words);
        QStringList brought;
        // Builds each field's text as the page shows it: texts trimmed, numbers as amounts.
        for (const ReportField& field : record)
            brought << (field.value.typeId() == QMetaType::QString ? field.value.toString().trimmed()
                                                                   : FormatReportAmount(field.value.toDouble()).replace(QChar(0x00A0), u' '));
        // The longest pieces go first, or a short one could break up a longer one. The weekly day
        // count "5", for example, would cut into "R 250 000.50", which would then no longer be
        // found whole.
        std::sort(brought.begin(), brought.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (const QString& piece : brought)
            if (!piece.trimmed().isEmpty())
                text.replace(piece, QStringLiteral(" "));
        // Finds runs of Latin letters but passes over an R standing alone, the currency sign.
        // Leftover digits and punctuation do not count as words.
        const QRegularExpression word(QStringLiteral("\\b(?!R\\b)[A-Za-z]+"));
        // On failure the message shows what was left of the page, where the stray word can be
        // read.
        QVERIFY2(!word.match(text).hasMatch(), qPrintable(text.simplified()));
    }
};

// The previews are windows, so the test needs the full application that this main creates.
QTEST_MAIN(PayPeriodPrintTest)
#include "tst_payperiodprint.moc"
