// SPDX-License-Identifier: GPL-3.0-or-later
// No printout template and no text of the program states a figure of the tax year of its own:
// each takes it from TaxYear, so that changing TaxYear.h changes every text that shows it.
// The figures are listed from TaxYear and formatted in each way a person would read them.
#include "taxyear/DaySerial.h"
#include "taxyear/TaxYear.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <tuple>

namespace {

// Searches the report templates, the help page and the C++ sources for text that spells out a
// value held in CurrentTaxYear(). YearFigures() turns the year's values into the spellings a
// reader may meet, and FiguresIn() looks for them in a piece of text. TemplateWords() and
// StringLiterals() first reduce HTML or C++ to the text worth searching. The template and source
// tests expect to find nothing, while the help test compares what it finds with a list kept by
// hand. The spellings are built on the first search and shared by the later ones, and the files
// are looked up under SourceDir, which the build supplies.
const QString SourceDir = QStringLiteral(TAVRIN_SOURCE_DIR);

struct Figure {
    QString text;  // as a person reads it
    // A TaxYear member name, or two joined by ", " when the text depends on both. The help test
    // splits it at that separator.
    QString from;  // the TaxYear figure it states
};

QString Plain(double value)
{
    // Six fixed decimals guarantee a point, so the trailing zeros removed are those of the
    // fraction: 3500 becomes "3500.000000" and then "3500", not "35". Rounding to six places also
    // drops the binary noise of a fraction multiplied by 100.
    return QString::number(value, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// Cents are cut off, not rounded, so the grouped form is the whole rand part; FiguresIn() lets a
// decimal point follow it.
QString Grouped(double value, QChar separator)
{
    QString whole = QString::number(std::floor(value), 'f', 0);
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes "1234 567", then "1 234 567". With three digits or fewer the loop does not run.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, separator);
    return whole;
}

// Collects the spellings, with one method for each kind of value. The same text may be added twice
// (below 1000 the grouped forms are all alike), which at worst repeats it in a failure message.
struct Figures {
    QList<Figure> list;

    void add(const QString& text, const char* from) { list.append({text, QString::fromLatin1(from)}); }

    // An amount: with "R" always; bare from a thousand up (a smaller bare number is too common).
    void rand(double value, const char* from)
    {
        // For 3500 the digits are "3 500" with a plain space, the same with a no-break space,
        // "3,500" and "3500". Plain() also keeps any decimals.
        for (const QString& digits : {Grouped(value, u' '), Grouped(value, QChar(0x00A0)), Grouped(value, u','), Plain(value)}) {
            add(QStringLiteral("R ") + digits, from);
            add(QStringLiteral("R") + digits, from);
            if (value >= 1000)
                add(digits, from);
        }
    }
    // Lists the bare digits whatever their size, unlike rand(), so a small value passed here would
    // match ordinary numbers in the texts.
    void count(double value, const char* from)
    {
        for (const QString& digits : {Grouped(value, u' '), Grouped(value, QChar(0x00A0)), Grouped(value, u','), Plain(value)})
            add(digits, from);
    }
    // Takes the value in percent, so callers multiply a fraction by 100 first: 0.025 arrives as
    // 2.5 and gives "2.5%", "2,5%", "2.5 percent", "2,5 persent" and so on.
    void percent(double value, const char* from)
    {
        const QString point = Plain(value);
        for (const QString& digits : {point, QString(point).replace(u'.', u',')})
            for (const char* sign : {"%", " %", " percent", " persent"})
                add(digits + QLatin1String(sign), from);
    }
    // The number alone, with a decimal point and with a decimal comma, and no unit to tell it from
    // another number.
    void rate(double value, const char* from)
    {
        const QString point = Plain(value);
        add(point, from);
        add(QString(point).replace(u'.', u','), from);
    }
    // A figure named with its unit or the words around it ("365 days", "age 65").
    void worded(double value, std::initializer_list<const char*> patterns, const char* from)
    {
        // The patterns are read as UTF-8 because some hold signs outside ASCII, such as ÷ and ×.
        for (const char* pattern : patterns)
            add(QString::fromUtf8(pattern).arg(Plain(value)), from);
    }
};

QString LongDate(int serial, bool afrikaans)
{
    static const char* const english[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    static const char* const afrikaansNames[] = {"Januarie", "Februarie", "Maart",     "April",   "Mei",      "Junie",
                                                 "Julie",    "Augustus",  "September", "Oktober", "November", "Desember"};
    // Months count from 1 and the name tables from 0, hence the "- 1" below: month 3 takes entry
    // 2, "March" or "Maart".
    const CalendarDate date = DateFromDaySerial(serial);
    return QStringLiteral("%1 %2 %3").arg(date.day).arg(QLatin1String((afrikaans ? afrikaansNames : english)[date.month - 1])).arg(date.year);
}

QList<Figure> YearFigures()
{
    Figures f;
    for (const IncomeTaxBand& band : CurrentTaxYear().IncomeTaxBands) {
        // Zero bounds and a zero base tax are passed over, or "R 0" would count as a figure of the
        // year.
        for (const double edge : {band.lowerBound, band.upperBound, band.baseTax})
            if (edge > 0)
                f.rand(edge, "IncomeTaxBands");
        // The band's rate is already in percent; the rates further down are fractions and are
        // multiplied by 100.
        f.percent(band.ratePercent, "IncomeTaxBands");
    }
    f.rand(CurrentTaxYear().PrimaryRebate, "PrimaryRebate");
    f.rand(CurrentTaxYear().SecondaryRebate, "SecondaryRebate");
    f.rand(CurrentTaxYear().SeniorRebate, "SeniorRebate");
    // A bare 65 could be anything, so the age is listed only within the words that make it an age.
    f.worded(CurrentTaxYear().SeniorAge,
             {"age %1", "%1 or older", "%1 and older", "%1 or over", "over %1", "under %1", "%1 jaar", "onder %1", "%1+"}, "SeniorAge");
    f.rand(CurrentTaxYear().MedCapMain, "MedCapMain");
    f.worded(CurrentTaxYear().MedCapMainMaxMembers, {"maximum of %1", "%1 members", "%1 lede"}, "MedCapMainMaxMembers");
    f.rand(CurrentTaxYear().MedCapExtra, "MedCapExtra");
    f.rand(CurrentTaxYear().RaLimitA, "RaLimitA");
    f.rand(CurrentTaxYear().RaLimitB, "RaLimitB");
    f.percent(CurrentTaxYear().RaLimitRate * 100, "RaLimitRate");
    f.percent(CurrentTaxYear().TravelTaxableShare * 100, "TravelTaxableShare");
    f.percent(CurrentTaxYear().CarBenefitRate * 100, "CarBenefitRate");
    f.percent(CurrentTaxYear().CarFuelReduction * 100, "CarFuelReduction");
    f.percent(CurrentTaxYear().CarMaintReduction * 100, "CarMaintReduction");
    f.percent(CurrentTaxYear().SecondCarBenefitRate * 100, "SecondCarBenefitRate");
    f.worded(CurrentTaxYear().DaysInYear, {"%1 days", "%1 dae", "÷ %1", "× %1"}, "DaysInYear");
    f.worded(CurrentTaxYear().MonthsInYear, {"%1 months", "%1 maande"}, "MonthsInYear");
    f.worded(CurrentTaxYear().WeeksInYear, {"%1 weeks", "%1 weke", "÷ %1", "× %1"}, "WeeksInYear");
    f.worded(CurrentTaxYear().WorkDaysInYear, {"%1 days", "%1 working days", "%1 dae", "%1 werksdae", "÷ %1", "× %1"}, "WorkDaysInYear");
    f.worded(CurrentTaxYear().UifDaysInYear, {"%1 days", "%1 dae"}, "UifDaysInYear");
    f.rand(CurrentTaxYear().SiteCeiling, "SiteCeiling");
    f.count(CurrentTaxYear().PrivateKmPerYear, "PrivateKmPerYear");
    f.count(CurrentTaxYear().BusinessKmCapPerYear, "BusinessKmCapPerYear");
    f.count(CurrentTaxYear().CappedTotalKmPerYear, "CappedTotalKmPerYear");
    f.count(CurrentTaxYear().ShortPeriodCappedTotalKm, "ShortPeriodCappedTotalKm");
    for (const DeemedCostRow& row : CurrentTaxYear().DeemedCostTable) {
        // An edge that is not finite stands for no amount that a text could print.
        if (std::isfinite(row.UpperEdge))
            f.rand(row.UpperEdge, "DeemedCostTable");
        f.rand(row.FixedCost, "DeemedCostTable");
        f.rate(row.FuelRate, "DeemedCostTable");
        f.rate(row.MaintenanceRate, "DeemedCostTable");
    }
    f.rand(CurrentTaxYear().HouseSalaryExemption, "HouseSalaryExemption");
    f.percent(CurrentTaxYear().HouseRate * 100, "HouseRate");
    f.percent(CurrentTaxYear().HouseRateLarger * 100, "HouseRateLarger");
    f.percent(CurrentTaxYear().HouseRateFurnishedAndPower * 100, "HouseRateFurnishedAndPower");
    // The limit is "above" a number of rooms, the texts may say "or more": above 3 is the same as
    // 4 or more, so both wordings are listed.
    const double largerRooms = CurrentTaxYear().HouseLargerAboveRooms + 1;
    f.worded(largerRooms, {"%1 or more rooms", "%1 of meer kamers"}, "HouseLargerAboveRooms");
    f.worded(CurrentTaxYear().HouseLargerAboveRooms, {"more than %1 rooms", "meer as %1 kamers"}, "HouseLargerAboveRooms");
    // The number written as a word fits a limit of 3 only. For another limit no spelled-out form
    // is listed.
    if (largerRooms == 4) {
        f.add(QStringLiteral("four or more rooms"), "HouseLargerAboveRooms");
        f.add(QStringLiteral("vier of meer kamers"), "HouseLargerAboveRooms");
    }

    // The casts and the decay of the names to const char* give both pairs one type, which the
    // braced list needs.
    for (const auto& [serial, name] :
         {std::pair{int(CurrentTaxYear().YearStart), "YearStart"}, std::pair{int(CurrentTaxYear().YearEnd), "YearEnd"}}) {
        const CalendarDate date = DateFromDaySerial(serial);
        f.add(QString::fromStdString(FormatDaySerial(serial)), name);
        // Day and month without leading zeros; the next line has the year first and both padded.
        // Day serial 40238 gives "1/3/2010" and "2010-03-01", then "1 March 2010" and "1 Maart
        // 2010".
        f.add(QStringLiteral("%1/%2/%3").arg(date.day).arg(date.month).arg(date.year), name);
        f.add(QStringLiteral("%1-%2-%3").arg(date.year).arg(date.month, 2, 10, QLatin1Char('0')).arg(date.day, 2, 10, QLatin1Char('0')), name);
        f.add(LongDate(serial, false), name);
        f.add(LongDate(serial, true), name);
    }
    const int startYear = DateFromDaySerial(CurrentTaxYear().YearStart).year;
    const int endYear = DateFromDaySerial(CurrentTaxYear().YearEnd).year;
    for (const char* between : {"/", "-", " - ", "–"}) {
        f.add(QStringLiteral("%1%2%3").arg(startYear).arg(QString::fromUtf8(between)).arg(endYear), "YearStart, YearEnd");
        // The end year's last two digits, padded so that a year such as 2005 gives "05": 2010 and
        // 2011 become "2010/11".
        f.add(QStringLiteral("%1%2%3").arg(startYear).arg(QString::fromUtf8(between)).arg(endYear % 100, 2, 10, QLatin1Char('0')),
              "YearStart, YearEnd");
    }
    return f.list;
}

// The figures a text states, each as "“text” (TaxYear::from)". A figure counts only as a whole:
// not within a longer number ("13 500" does not state 3 500, "0.4%" not 4%).
QStringList FiguresIn(const QString& text)
{
    // Built once, since the list is long and the search runs for each string literal of the
    // sources. The year's values are read at that first call.
    static const QList<Figure> figures = YearFigures();
    QStringList found;
    for (const Figure& figure : figures) {
        // Refuses a digit, point or comma right before the figure, and a digit followed by a
        // separator: "140 000" is not found in "1 140 000", nor "4%" in "0.4%". A text that starts
        // with "R" or a word needs no such guard. front() and back() need a text that is not
        // empty.
        const QString digitBefore = figure.text.front().isDigit() ? QStringLiteral("(?<![\\d.,])(?<!\\d[ \\x{a0},])") : QString();
        // A cheap plain search spares building a regular expression for the many figures that are
        // not there. It must ignore case as the pattern does, or it would drop matches.
        if (!text.contains(figure.text, Qt::CaseInsensitive))
            continue;
        // Refuses a further digit, and a separator with three digits after it: "R 670" is not
        // found in "R 670 000". A point may follow, so "R 3 500.00" still states 3 500.
        const QString digitAfter = figure.text.back().isDigit() ? QStringLiteral("(?![\\d])(?![ \\x{a0},]\\d{3})") : QString();
        // The text is escaped because figures hold characters with a meaning in a pattern, such as
        // the point in "2.5%" and the plus in "65+".
        const QRegularExpression pattern(digitBefore + QRegularExpression::escape(figure.text) + digitAfter,
                                         QRegularExpression::CaseInsensitiveOption);
        // The help test reads the member names back out of the closing "(TaxYear::...)", so the
        // two formats must change together.
        if (pattern.match(text).hasMatch())
            found << QStringLiteral("\u201c%1\u201d (TaxYear::%2)").arg(figure.text, figure.from);
    }
    return found;
}

// What a template prints as its own words: no tags, comments, mustache tags or character references.
QString TemplateWords(const QString& html)
{
    // Comments come first among the alternatives: taken as a tag, a comment holding ">" would end
    // there and leave its rest as words. The option lets a comment run over several lines.
    static const QRegularExpression markup(QStringLiteral("<!--.*?-->|<[^>]*>|\\{\\{[^}]*\\}\\}|&#?\\w+;"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // A space, not nothing, so that neighbouring cells stay apart: "7</td><td>15%" would otherwise
    // become "715%" and hide the 15%.
    return QString(html).replace(markup, QStringLiteral(" "));
}

struct Literal {
    // Counted from 1; for joined literals, the line where the first one starts.
    int line;
    QString text;
};

// The string literals of a C++ source, adjacent ones joined, comments and character literals left out.
QList<Literal> StringLiterals(const QString& source)
{
    // Walks the source once, character by character. Each branch leaves "at" on the last character
    // it used, and the loop's own step moves past it. The source is expected to be well formed,
    // with its comments and raw strings closed.
    QList<Literal> literals;
    int line = 1;
    // True from the end of a string until a character that is neither space nor comment, so
    // strings split over several lines read as one text. A comma or an operator between them keeps
    // them apart.
    bool joinNext = false;
    for (qsizetype at = 0; at < source.size(); ++at) {
        const QChar c = source.at(at);
        if (c == u'\n') {
            ++line;
        } else if (source.mid(at, 2) == QLatin1String("//")) {
            // Stops just before the line end, so that the next round counts it. When the comment
            // ends the file, indexOf() gives -1, "at" becomes -2 and the scan is over.
            at = source.indexOf(u'\n', at) - 1;
            if (at < 0)
                break;
        } else if (source.mid(at, 2) == QLatin1String("/*")) {
            const qsizetype end = source.indexOf(QLatin1String("*/"), at + 2);
            line += source.mid(at, end - at).count(u'\n');
            at = end + 1;
        } else if (c == u'"' && at > 0 && source.at(at - 1) == u'R') {
            // A raw string: R"delimiter( ... )delimiter"
            const qsizetype open = source.indexOf(u'(', at);
            // The characters between the quote and the bracket are the delimiter, which the end
            // must repeat: R"x(a)x" closes at )x" and holds "a". Quotes and backslashes inside are
            // plain text, so this branch has to come before the one for ordinary quotes.
            const QString close = u')' + source.mid(at + 1, open - at - 1) + u'"';
            const qsizetype end = source.indexOf(close, open);
            const QString text = source.mid(open + 1, end - open - 1);
            if (joinNext)
                literals.last().text += text;
            else
                literals.append({line, text});
            joinNext = true;
            // Added after the literal is stored, so that it keeps the line it starts on.
            line += text.count(u'\n');
            at = end + close.size() - 1;
        } else if (c == u'"' || c == u'\'') {
            // Character literals are read the same way and then dropped; skipping them unread
            // would let '"' open a string.
            QString text;
            const int startLine = line;
            for (++at; at < source.size() && source.at(at) != c; ++at) {
                // Takes the backslash together with the character after it, so an escaped quote
                // does not end the literal. Escapes stay as written and are not decoded.
                if (source.at(at) == u'\\')
                    text += source.at(at++);
                text += source.at(at);
            }
            if (c == u'"') {
                if (joinNext)
                    literals.last().text += text;
                else
                    literals.append({startLine, text});
                joinNext = true;
            }
            continue;
        } else if (!c.isSpace()) {
            joinNext = false;
        }
    }
    return literals;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    // An unreadable file ends the run: taken as empty, it would state no figures and pass.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s could not be read", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// The first test checks the search on known phrases; the others rely on it. Qt Test fills each
// test's rows from the function of the same name ending in _data, and runs the test once for each
// row.
class LiteralFiguresTest : public QObject {
    Q_OBJECT
private slots:
    // The search itself: it finds a figure in each form a person reads it, and only as a whole.
    void figuresFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("states");
        // The phrases expected to match quote the present year's values, so they have to follow
        // when those values change.
        QTest::newRow("rand") << "A: R 3 500 less pension" << true;
        QTest::newRow("rand without a space") << "(R670pm each)" << true;
        QTest::newRow("rand with cents") << "ie: R 3 500.00" << true;
        QTest::newRow("bare thousands") << "less 20 000 a year" << true;
        QTest::newRow("percent") << "C: 15% of income" << true;
        QTest::newRow("percent with a decimal comma") << "2,5% van die waarde" << true;
        QTest::newRow("heading") << "Tax year 1 March 2010 to 28 February 2011" << true;
        QTest::newRow("Afrikaans date") << "1 Maart 2010" << true;
        QTest::newRow("typed date") << "a date between 01/03/2010 and" << true;
        QTest::newRow("years") << "2010/2011" << true;
        QTest::newRow("short years") << "the 2010/11 tax year" << true;
        QTest::newRow("age") << "Rebates (age 65 or older)" << true;
        QTest::newRow("rooms") << "with four or more rooms" << true;
        QTest::newRow("within a longer number") << "R 13 501 and 120 001" << false;
        QTest::newRow("a percent within a decimal") << "0.4% and 115%" << false;
        // A year alone is not listed as a figure, only the pair of years or a full date.
        QTest::newRow("the program's name") << "Tavrin 2011" << false;
        // The 15% sits in a tag's attribute and goes with the tag, before the search sees it.
        QTest::newRow("a template's widths") << TemplateWords(QStringLiteral("<td width=\"15%\">{{Salary}}</td>&#x2008;")) << false;
    }
    void figuresFound()
    {
        QFETCH(QString, text);
        QFETCH(bool, states);
        QCOMPARE(!FiguresIn(text).isEmpty(), states);
    }

    void templates_data()
    {
        QTest::addColumn<QString>("path");
        const QDir templates(SourceDir + QStringLiteral("/templates"));
        const QStringList names = templates.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name);
        // A lower limit on the count, so that a moved folder or a changed suffix does not quietly
        // leave templates unchecked.
        QVERIFY(names.size() >= 11);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << templates.filePath(name);
    }
    void templates()
    {
        QFETCH(QString, path);
        const QStringList found = FiguresIn(TemplateWords(ReadText(path)));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 states %2").arg(path, found.join(QStringLiteral(", ")))));
    }

    // The help is prose written for the year, worked examples included, and states the year's
    // figures in its own words. The figures it was written with are listed here: a change to
    // TaxYear.h fails until help/tavrin2011.html and this list say the same, and the list must
    // name every figure of the year the help states (a scan cannot see a figure the year no
    // longer has).
    void helpWrittenForTheYear()
    {
        // Checks two things: that the help's values, typed in below, equal those of TaxYear, and
        // that the members listed are just those whose figures a search of the help finds.
        const TaxYear& year = CurrentTaxYear();
        const IncomeTaxBand& firstBand = year.IncomeTaxBands.front();
        // The values are compared exactly and in TaxYear's own units: a rate is 0.15 here although
        // the help prints 15%, and a date is its day serial. The table must have at least five
        // rows for the last entry.
        const QList<std::tuple<const char*, double, double>> written{
            // member, the figure the help states, TaxYear's
            {"IncomeTaxBands", 140000, firstBand.upperBound},
            {"IncomeTaxBands", 18, firstBand.ratePercent},
            {"PrimaryRebate", 10260, year.PrimaryRebate},
            {"SeniorRebate", 15935, year.SeniorRebate},
            {"SeniorAge", 65, year.SeniorAge},
            {"MedCapMain", 670, year.MedCapMain},
            {"MedCapExtra", 410, year.MedCapExtra},
            {"RaLimitA", 3500, year.RaLimitA},
            {"RaLimitB", 1750, year.RaLimitB},
            {"RaLimitRate", 0.15, year.RaLimitRate},
            {"TravelTaxableShare", 0.8, year.TravelTaxableShare},
            {"CarBenefitRate", 0.025, year.CarBenefitRate},
            {"SecondCarBenefitRate", 0.04, year.SecondCarBenefitRate},
            {"CarFuelReduction", 0.0022, year.CarFuelReduction},
            {"CarMaintReduction", 0.0018, year.CarMaintReduction},
            {"HouseSalaryExemption", 20000, year.HouseSalaryExemption},
            {"HouseRate", 0.15, year.HouseRate},
            {"HouseRateLarger", 0.17, year.HouseRateLarger},
            {"HouseRateFurnishedAndPower", 0.18, year.HouseRateFurnishedAndPower},
            {"HouseLargerAboveRooms", 3, year.HouseLargerAboveRooms},
            {"PrivateKmPerYear", 18000, year.PrivateKmPerYear},
            {"BusinessKmCapPerYear", 14000, year.BusinessKmCapPerYear},
            {"SiteCeiling", 540, year.SiteCeiling},
            {"MonthsInYear", 12, year.MonthsInYear},
            {"WeeksInYear", 52, year.WeeksInYear},
            {"WorkDaysInYear", 261, year.WorkDaysInYear},
            {"YearStart", 40238, year.YearStart},
            {"YearEnd", 40602, year.YearEnd},
            // The car example's R 200 000 is also a deemed-cost band's edge; the help states no
            // other figure of the table.
            {"DeemedCostTable", 200000, year.DeemedCostTable[4].UpperEdge},
        };
        // Each member once, although IncomeTaxBands has two entries above.
        QStringList listed;
        for (const auto& [member, helpFigure, yearFigure] : written) {
            QVERIFY2(helpFigure == yearFigure,
                     qPrintable(
                         QStringLiteral("help/tavrin2011.html states %1 as %2; TaxYear.h has %3").arg(QLatin1String(member)).arg(helpFigure).arg(yearFigure)));
            if (!listed.contains(QLatin1String(member)))
                listed << QLatin1String(member);
        }

        QStringList stated;
        static const QRegularExpression named(QStringLiteral("\\(TaxYear::(.*)\\)$"));
        // One text can stand for several members: "15%" is found for both RaLimitRate and
        // HouseRate, and a pair of years names YearStart and YearEnd.
        for (const QString& found : FiguresIn(TemplateWords(ReadText(SourceDir + QStringLiteral("/help/tavrin2011.html")))))
            for (const QString& name : named.match(found).captured(1).split(QStringLiteral(", ")))
                if (!stated.contains(name))
                    stated << name;
        // Sorted on both sides, so the comparison is of the names and not of their order. It fails
        // for a member stated but not listed as well as for one listed but not stated.
        stated.sort();
        listed.sort();
        QCOMPARE(stated, listed);
    }

    // Every text of the program: panels, messages, records, windows, the command line's and the
    // desktop's help. TaxYear.h alone holds the figures.
    void sourceTexts_data()
    {
        QTest::addColumn<QString>("path");
        QDirIterator files(SourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QStringList paths;
        while (files.hasNext())
            paths << files.next();
        // The iterator promises no order; sorting keeps the rows the same from run to run.
        paths.sort();
        const QString yearFile = SourceDir + QStringLiteral("/src/taxyear/TaxYear.h");
        // The one file allowed to hold the figures is left out. Requiring exactly one removal
        // makes the test fail if that file is moved or renamed.
        QVERIFY(paths.removeAll(yearFile) == 1);
        // Guards against a search that reaches too few sources, as the count of templates does.
        QVERIFY(paths.size() > 100);
        for (const QString& path : paths)
            QTest::newRow(qPrintable(QDir(SourceDir).relativeFilePath(path))) << path;
    }
    void sourceTexts()
    {
        QFETCH(QString, path);
        QStringList found;
        // Numbers in the code itself are not looked at, and each literal is searched on its own,
        // so a figure put together from separate literals at run time is not seen.
        for (const Literal& literal : StringLiterals(ReadText(path)))
            for (const QString& figure : FiguresIn(literal.text))
                found << QStringLiteral("line %1: %2").arg(literal.line).arg(figure);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 states %2").arg(path, found.join(QStringLiteral("; ")))));
    }
};

// The tests read files and compare text, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(LiteralFiguresTest)
#include "tst_literalfigures.moc"
