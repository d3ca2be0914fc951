// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingPage.h"

#include "stores/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <kainjow/mustache.hpp>

namespace {

// A figure of a rule never breaks over two lines: "R", its thousands and its digits are held
// together by no-break spaces, as the printouts' amounts are.
std::string Unbroken(const std::string& rule)
{
    static const QRegularExpression inFigure(QStringLiteral("(?<=R|\\d) (?=\\d)"));
    return QString::fromStdString(rule).replace(inFigure, QString(QChar(0x00A0))).toStdString();
}

// The narrow step column breaks an Afrikaans compound where its parts join ("Vaardigheids-
// ontwikkelings-heffing"), not wherever the column ends: a soft hyphen after each linking
// "-heids" or "-ings" of a long word, shown only where the line breaks.
std::string Hyphenated(const std::string& step, bool afrikaans)
{
    if (!afrikaans)
        return step;
    static const QRegularExpression longWord(QStringLiteral("\\p{L}{20,}"));
    static const QRegularExpression junction(QStringLiteral("(?<=heids|ings)(?=\\p{L}{4})"));
    QString text = QString::fromStdString(step);
    for (auto words = longWord.globalMatch(text); words.hasNext();) {
        const QRegularExpressionMatch word = words.next();
        const QString hyphenated = word.captured().replace(junction, QString(QChar(0x00AD)));
        text.replace(word.capturedStart(), word.capturedLength(), hyphenated);
        words = longWord.globalMatch(text, word.capturedStart() + hyphenated.size());
    }
    return text.toStdString();
}

// The Afrikaans printouts write the abbreviations "U.I.F." and "SIBW" and amounts with a decimal
// point, as their first page does: the working printed after them says the same.
std::string AsThePrintoutWrites(const std::string& text, bool afrikaans)
{
    if (!afrikaans)
        return text;
    static const QRegularExpression uif(QStringLiteral("\\bWVF\\b"));
    static const QRegularExpression site(QStringLiteral("\\bSITE\\b"));
    static const QRegularExpression decimalComma(QStringLiteral("(?<=\\d),(?=\\d)"));
    return QString::fromStdString(text)
        .replace(uif, QStringLiteral("U.I.F."))
        .replace(site, QStringLiteral("SIBW"))
        .replace(decimalComma, QStringLiteral("."))
        .toStdString();
}

// An amount with fewer than two decimals ends in blanks as wide as the decimals it lacks, so that
// the right-aligned column lines up on its units, as on the printouts.
std::string Aligned(const std::string& amount, bool afrikaans)
{
    const std::size_t point = amount.find(afrikaans ? ',' : '.');
    const std::size_t decimals = point == std::string::npos ? 0 : amount.size() - point - 1;
    if (decimals >= 2)
        return amount;
    const char* punctuationSpace = "\u2008";
    const char* figureSpace = "\u2007";
    std::string padded = amount + (decimals == 0 ? punctuationSpace : "");
    for (std::size_t i = decimals; i < 2; ++i)
        padded += figureSpace;
    return padded;
}

}  // namespace

ReportFill RenderWorkingPage(const Working& working, const QString& report, const QString& employee, ReportLanguage language, const QString& printDate)
{
    using kainjow::mustache::data;
    const QString path = QDir(ProgramFolder()).filePath(QLatin1String(WorkingPageTemplate));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, ReportTemplateProblem(path, file.exists() ? file.errorString() : QStringLiteral("the file does not exist"))};

    const bool afrikaans = language == ReportLanguage::Afrikaans;
    data sections{data::type::list};
    data section;
    data steps{data::type::list};
    const WorkingSection* current = nullptr;
    bool shaded = false;
    for (const WorkingStep& step : working.steps()) {
        if (!current || *current != step.section) {
            if (current) {
                section.set("Steps", steps);
                sections.push_back(section);
            }
            section = data();
            section.set("Section", SectionName(step.section, afrikaans));
            steps = data{data::type::list};
            current = &step.section;
            shaded = false;
        }
        data row;
        row.set("Step", Unbroken(Hyphenated(AsThePrintoutWrites(step.what.shown(afrikaans), afrikaans), afrikaans)));
        row.set("Rule", Unbroken(AsThePrintoutWrites(step.rule.shown(afrikaans), afrikaans)));
        // The printouts' own amounts have a decimal point in both languages.
        row.set("Amount", Aligned(FormatStepAmount(step, false), false));
        row.set("Shaded", data(shaded));
        shaded = !shaded;
        steps.push_back(row);
    }
    if (current) {
        section.set("Steps", steps);
        sections.push_back(section);
    }

    data fields;
    fields.set("Report", report.toStdString());
    fields.set("Employee", employee.toStdString());
    fields.set("PrintDate", printDate.toStdString());
    fields.set("Afrikaans", data(afrikaans));
    fields.set("Sections", sections);
    kainjow::mustache::mustache page(QString::fromUtf8(file.readAll()).toStdString());
    const std::string html = page.is_valid() ? page.render(fields) : std::string();
    if (!page.is_valid())
        return {{}, ReportTemplateProblem(path, QString::fromStdString(page.error_message()))};
    return {QString::fromStdString(html), {}};
}

QString WorkingPageReport(const QString& printTitle, const ReportRecord& record, ReportLanguage language)
{
    const QString report = printTitle.section(QStringLiteral(" - "), 0, 0);
    if (language != ReportLanguage::Afrikaans)
        return report;
    for (const ReportField& field : record)
        if (field.name == QLatin1String("TypeAM"))
            return field.value.toString().trimmed();
    return report;
}

QString WithWorkingPage(const QString& printoutHtml, const QString& workingPage)
{
    // Inside the printout's body, so that the page takes the printout's fonts.
    const qsizetype bodyEnd = printoutHtml.lastIndexOf(QLatin1String("</body>"), -1, Qt::CaseInsensitive);
    QString html = printoutHtml;
    html.insert(bodyEnd < 0 ? html.size() : bodyEnd, workingPage);
    return html;
}
