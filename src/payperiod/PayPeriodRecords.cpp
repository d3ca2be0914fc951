// SPDX-License-Identifier: GPL-3.0-or-later
#include "PayPeriodRecords.h"

#include "calculators/CalculatorList.h"
#include "payperiod/PayPeriodDescriptions.h"
#include "payperiod/ShownPayPeriodFigures.h"
#include "taxyear/DaySerial.h"

namespace {

// A label in English and in Afrikaans.
struct Label {
    // Both strings are read as Latin-1 by pick, so an accented letter has to be written as its
    // single Latin-1 byte; as UTF-8 it would come out as two characters.
    const char* english;
    const char* afrikaans;
};

// The labels that are not the same in all four records.
struct RecordLabels {
    Label heading;
    // Only the label lives here. WriteHead ends with it, and each record then writes the travel
    // amount itself, because the amount's field is RecBefNum in three records and TravOne in the
    // monthly one.
    Label travel;
    Label startLine;  // annual, monthly and weekly records
    Label endLine;
    Label total;
};

// Appends fields in the order written, labels in the record's language, the window's figures
// with the decimals its description shows them with.
class RecordWriter {
public:
    // The description is kept by reference for figure to look up decimals in, so it has to outlive
    // the writer.
    RecordWriter(ReportLanguage language, const CalculatorDescription& description) : language_(language), description_(description) {}

    QString pick(Label label) const
    {
        // Any language other than Afrikaans gives the English text.
        return QString::fromLatin1(language_ == ReportLanguage::Afrikaans ? label.afrikaans : label.english);
    }
    void text(const char* field, const QString& value) { record_.append({QString::fromLatin1(field), value}); }
    void label(const char* field, Label label) { text(field, pick(label)); }
    // A number goes out without decimals of its own, which suits the entered amounts. Calculated
    // amounts go through figure instead, so that the record carries the decimals to show them
    // with.
    void number(const char* field, double value) { record_.append({QString::fromLatin1(field), value}); }
    void figure(const char* field, double value, const char* output)
    {
        // output has to be the name of a figure in the description this writer was built with,
        // since the decimals are looked up under it. The record's field name is separate: SDLNum,
        // for instance, takes its decimals from Sdl.
        record_.append({QString::fromLatin1(field), value, OutputDecimals(description_, output)});
    }
    // fromValue<qint16> keeps the variant a 16-bit integer; handing the number straight to
    // QVariant would widen it to int.
    void age(std::int16_t years) { record_.append({QStringLiteral("AgeNum"), QVariant::fromValue<qint16>(years)}); }
    // Moves the fields out and leaves the writer without them, so this is the last call made on a
    // writer.
    ReportRecord take() { return std::move(record_); }

private:
    ReportLanguage language_;
    const CalculatorDescription& description_;
    ReportRecord record_;
};

// Each line's label and, after it, its value.
void WriteHead(RecordWriter& out, const RecordLabels& labels, const PayPeriodInputs& in)
{
    out.label("TypeAM", labels.heading);
    // Prefix and name share one field: the name Jan gives " For : Jan" in English and "Vir : Jan"
    // in Afrikaans. The leading space belongs to the English text only.
    out.text("Employee", out.pick({" For : ", "Vir : "}) + QString::fromStdString(in.EmployeeName));
    out.label("Age", {"Age : ", "Ouderdom : "});
    out.age(in.Age);
    out.label("Sal", {"Remuneration/salary", "Besoldiging"});
    out.number("SalNum", in.Salary);
    out.label("DirFees", {"Commissions", "Kommissie"});
    out.number("DirFeesNum", in.Commissions);
    // The label comes last and has no value yet. The caller has to write the travel amount
    // straight after WriteHead, before WriteDeductions, or the label would be followed by the
    // bonus.
    out.label("TravAll", labels.travel);
}

// The medical amount is the one the tax was worked on (nothing under 65).
void WriteDeductions(RecordWriter& out, const PayPeriodInputs& in, double medicalCounted)
{
    out.label("Bonus", {"Bonus", "Bonus"});
    out.number("BonusNum", in.Bonus);
    out.label("MedExp", {"Medical expenses", "Mediese onkoste"});
    out.number("MedExpNum", medicalCounted);
    out.label("PenCont", {"Allowable pension contributions", "Toelaatbare pension bydrae"});
    out.number("PenContNum", in.Pension);
    out.label("RACont", {"Allowable R/A contributions", "Toelaatbare U/T bydrae"});
    out.number("RAContNum", in.RetirementAnnuity);
}

// Takes finished text rather than serials, so the same four fields can hold two dates (annual and
// monthly) or two day counts (weekly). The daily record doesn't call it and so has none of these
// fields.
void WritePeriod(RecordWriter& out, const RecordLabels& labels, const QString& start, const QString& end)
{
    out.label("SDate", labels.startLine);
    out.text("SDateNum", start);
    out.label("EDate", labels.endLine);
    out.text("EDateNum", end);
}

// output: the tax's figure in the window's description.
void WriteTotal(RecordWriter& out, const RecordLabels& labels, double tax, const char* output = "Tax")
{
    out.label("Total", labels.total);
    // The default "Tax" fits the monthly, weekly and daily descriptions. The annual record passes
    // "Total", the name its own total goes by in AnnualSequence.
    out.figure("TotalNum", tax, output);
}

// For the monthly, weekly and daily records, whose values hold contributions; AnnualValues has
// none. The output names are the same ones the sequences give these figures.
void WriteContributions(RecordWriter& out, const ShownPeriodFigures& shown)
{
    out.label("UIFEMPE", {"U.I.F. contribution employee", "U.I.F. bydrae werknemer"});
    out.figure("UIFEMPENum", shown.EmployeeUif, "UifEmployee");
    out.label("UIFEMPR", {"U.I.F. contribution employer", "U.I.F. bydrae werkgewer"});
    out.figure("UIFEMPRNum", shown.EmployerUif, "UifEmployer");
    out.label("SDL", {"S.D.L.", "S.D.L."});
    out.figure("SDLNum", shown.SkillsLevy, "Sdl");
}

void WriteClosing(RecordWriter& out)
{
    // A label with no value after it, which each record writes as its last field.
    out.label("EOE", {"(E.& O.E.)", "(B.& F.W.)"});
}

QString DateText(int serial)
{
    return QString::fromStdString(FormatDaySerial(serial));
}

// A day count as the window shows it: "7", or "4.5" should a part day ever be entered.
QString DayCountText(double days)
{
    // The 'g' format drops trailing zeros, so 7.0 gives "7" and not "7.000000". Fifteen
    // significant digits also hide binary rounding: 0.1 + 0.2 gives "0.3". The decimal sign is a
    // point whatever the system's locale.
    return QString::number(days, 'g', 15);
}

// The labels below are shared: the dates by the annual and monthly records, Total by every record
// but the daily one, TravelShort by the monthly and daily ones. Changing one here changes each
// record that uses it.
constexpr Label StartDate{"Start date", "Begin datum"};
constexpr Label EndDate{"End date", "Eind datum"};
constexpr Label Total{"Total", "Total"};
constexpr Label TravelShort{"Travel allowance ", "Reistoelae "};

}  // namespace

// Expects values that AnnualSequence has already calculated into, because no tax is worked out
// here. The record and the sequence both take their figures from ShowAnnualFigures, which keeps
// the printout in step with the window.
ReportRecord AnnualRecord(const TaxYear& year, const AnnualValues& values, ReportLanguage language)
{
    const RecordLabels labels{{"Annual Check", "Jaarlikse Inkomste"}, {"Travel allowance received", "Reistoelae ontvang"}, StartDate, EndDate, Total};
    const ShownAnnualFigures shown = ShowAnnualFigures(year, values);
    RecordWriter out(language, AnnualDescription());
    WriteHead(out, labels, values.In);
    // Completes the travel line that WriteHead left open.
    out.number("RecBefNum", values.In.TravelAllowance);
    WriteDeductions(out, values.In, shown.MedicalCounted);
    WritePeriod(out, labels, DateText(values.StartDate), DateText(values.EndDate));
    out.label("SITE", {"SITE", "SIBW"});
    // SITE and PAYE are written apart, before their total, each under its own name in the annual
    // description. The other records have a single tax figure and go straight to the total.
    out.figure("SITENum", shown.Site, "SITE");
    out.label("PAYE", {"PAYE", "LBS"});
    out.figure("PAYENum", shown.Paye, "PAYE");
    WriteTotal(out, labels, shown.Total, "Total");
    WriteClosing(out);
    return out.take();
}

// The values have to come from MonthlySequence: the tax, the contributions and the taxed travel
// share are only read here.
ReportRecord MonthlyRecord(const TaxYear& year, const MonthlyValues& values, ReportLanguage language)
{
    const RecordLabels labels{{"Monthly Check", "Maandelikse Inkomste"}, TravelShort, StartDate, EndDate, Total};
    // No working is passed, whereas MonthlySequence passes its own to the same function.
    const ShownPeriodFigures shown = ShowMonthlyFigures(year, values);
    RecordWriter out(language, MonthlyDescription());
    WriteHead(out, labels, values.In);
    out.number("TravOne", values.In.TravelAllowance);
    // The monthly record has a second travel value, the taxed share. It is handed over unrounded
    // together with the decimals for TravelTaxable, while MonthlySequence gives the window the
    // whole-rand figure.
    out.figure("TravTwo", values.TaxableTravel, "TravelTaxable");
    WriteDeductions(out, values.In, shown.MedicalCounted);
    WritePeriod(out, labels, DateText(values.StartDate), DateText(values.EndDate));
    WriteTotal(out, labels, shown.Tax);
    WriteContributions(out, shown);
    WriteClosing(out);
    return out.take();
}

// Follows the annual field layout, but the start and end lines carry the normal and the worked
// days of the week instead of dates, hence their different labels.
ReportRecord WeeklyRecord(const TaxYear& year, const WeeklyValues& values, ReportLanguage language)
{
    const RecordLabels labels{{"Weekly Check", "Weeklikse Inkomste"},
                              {"Travel allowance ", "Reistoelae ontvang"},
                              {"Normal work week", "Normale werk week"},
                              {"This work week", "Hierdie werk week"},
                              Total};
    const ShownPeriodFigures shown = ShowWeeklyFigures(year, values);
    RecordWriter out(language, WeeklyDescription());
    WriteHead(out, labels, values.In);
    out.number("RecBefNum", values.In.TravelAllowance);
    WriteDeductions(out, values.In, shown.MedicalCounted);
    // The counts are passed as text because SDateNum and EDateNum hold text in the dated records
    // too.
    WritePeriod(out, labels, DayCountText(values.NormalWorkWeek), DayCountText(values.ThisWorkWeek));
    WriteTotal(out, labels, shown.Tax);
    WriteContributions(out, shown);
    WriteClosing(out);
    return out.take();
}

ReportRecord DailyRecord(const TaxYear& year, const DailyValues& values, ReportLanguage language)
{
    // The empty pairs stand for the start and end lines. They are never read, since WritePeriod
    // isn't called below. The total's label differs from the shared one in English only.
    const RecordLabels labels{{"Daily Check", "Daaglikse Inkomste"}, TravelShort, {}, {}, {"Tax deduction", "Total"}};
    const ShownPeriodFigures shown = ShowDailyFigures(year, values);
    RecordWriter out(language, DailyDescription());
    WriteHead(out, labels, values.In);
    out.number("RecBefNum", values.In.TravelAllowance);
    WriteDeductions(out, values.In, shown.MedicalCounted);
    WriteTotal(out, labels, shown.Tax);
    WriteContributions(out, shown);
    WriteClosing(out);
    return out.take();
}

ReportRequest PayPeriodRequest(const TaxYear& year, PayPeriodReport report, ReportDestination destination, ReportLanguage language,
                               const QString& employee)
{
    // Inside this function the name Printout means this local row type and hides the global
    // Printout that the functions further down return.
    struct Printout {
        // A pointer to the function, not the description itself, so that the table can be a
        // compile-time constant and only the chosen description is asked for.
        const CalculatorDescription& (*description)();
        const char* title;
    };
    // The rows stand in the order of PayPeriodReport, because the enum's value is the index:
    // Weekly is 2 and picks the third row. A new report needs its row at the matching place.
    static constexpr Printout printouts[] = {{AnnualDescription, "Annual - To export printout click on the suitcase button or goto Help"},
                                             {MonthlyDescription, "Monthly - To export printout click on the suitcase button or goto Help"},
                                             {WeeklyDescription, "Weekly - To export printout click on the suitcase button or goto Help"},
                                             {DailyDescription, "Daily - To export printout click on the suitcase button or goto Help"}};
    const Printout& printout = printouts[static_cast<int>(report)];
    ReportRequest request = MakeReportRequest(year, QString::fromUtf8(ReportTemplateOf(printout.description())),
                                              QString::fromLatin1(printout.title), destination, employee);
    // MakeReportRequest isn't given the language, so it is set on the finished request.
    request.language = language;
    return request;
}

// The employee name reaches the printout twice, inside the record and in the request's title. Both
// are taken from the same values, so they can't differ.
Printout AnnualPrintout(const TaxYear& year, const AnnualValues& values, ReportLanguage language, ReportDestination destination)
{
    return {QString::fromUtf8(ReportTableOf(AnnualDescription())), AnnualRecord(year, values, language),
            PayPeriodRequest(year, PayPeriodReport::Annual, destination, language, QString::fromStdString(values.In.EmployeeName))};
}

// Description, record function and report value all have to name the same window. A wrong record
// function wouldn't compile, because it takes its own type of values, but a wrong description or
// report value would, and would pair the record with another window's table or template.
Printout MonthlyPrintout(const TaxYear& year, const MonthlyValues& values, ReportLanguage language, ReportDestination destination)
{
    return {QString::fromUtf8(ReportTableOf(MonthlyDescription())), MonthlyRecord(year, values, language),
            PayPeriodRequest(year, PayPeriodReport::Monthly, destination, language, QString::fromStdString(values.In.EmployeeName))};
}

Printout WeeklyPrintout(const TaxYear& year, const WeeklyValues& values, ReportLanguage language, ReportDestination destination)
{
    return {QString::fromUtf8(ReportTableOf(WeeklyDescription())), WeeklyRecord(year, values, language),
            PayPeriodRequest(year, PayPeriodReport::Weekly, destination, language, QString::fromStdString(values.In.EmployeeName))};
}

Printout DailyPrintout(const TaxYear& year, const DailyValues& values, ReportLanguage language, ReportDestination destination)
{
    // As in the other three, the parts are given in the order table, record, request.
    return {QString::fromUtf8(ReportTableOf(DailyDescription())), DailyRecord(year, values, language),
            PayPeriodRequest(year, PayPeriodReport::Daily, destination, language, QString::fromStdString(values.In.EmployeeName))};
}
