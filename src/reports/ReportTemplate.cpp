// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTemplate.h"

#include "taxyear/MoneyRounding.h"
#include "taxyear/TaxYearText.h"

#include <QFile>
#include <QRegularExpression>

#include <kainjow/mustache.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Reads a report template, fills its mustache tags from a record and formats the numbers in it.
// LoadReportTemplate checks the opening comment and takes the table name from it;
// FillReportTemplate then turns each field into tag values and renders the page. A value this
// function accepts goes through FormatReportAmount and is padded by DecimalsWidth, while others, a
// bool or a text of digits included, are printed as text. Failures come back as a message worded
// by ReportTemplateProblem, with the page left empty.
bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

// Blanks as wide as a digit and as a point: a whole amount or a one-decimal rate padded with
// them ends where the cents of a two-decimal amount end, so a right-aligned column of mixed
// amounts lines up on its units.
constexpr char16_t FigureSpace = 0x2007;
constexpr char16_t PunctuationSpace = 0x2008;

// With no decimals the blanks replace the point and two digits, so "12" becomes as wide as
// "12.00"; with one decimal the point is already there and a single digit's blank is added.
QString DecimalsWidth(int decimals)
{
    if (decimals >= 2)
        return {};
    return (decimals == 0 ? QString(QChar(PunctuationSpace)) : QString()) + QString(2 - decimals, QChar(FigureSpace));
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

}  // namespace

QString ReportTemplateProblem(const QString& path, const QString& what)
{
    return QStringLiteral("The report template \"%1\" could not be used: %2.").arg(path, what);
}

ReportTemplateLoad LoadReportTemplate(const QString& path)
{
    ReportTemplateLoad load;
    QFile file(path);
    if (!file.exists()) {
        load.error = ReportTemplateProblem(path, QStringLiteral("the file does not exist"));
        return load;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        load.error = ReportTemplateProblem(path, file.errorString());
        return load;
    }
    const QString html = QString::fromUtf8(file.readAll());
    // The pattern is tied to the start of the text, and only blanks or empty lines may come before
    // the comment. From "<!-- table: SalPackage -->" it captures "SalPackage".
    static const QRegularExpression tableLine(QStringLiteral("^\\s*<!--\\s*table\\s*:\\s*([A-Za-z0-9_]+)\\s*-->"));
    const QRegularExpressionMatch match = tableLine.match(html);
    if (!match.hasMatch()) {
        load.error = ReportTemplateProblem(path, QStringLiteral("its first line does not name its table"));
        return load;
    }
    // The page is kept whole, its table comment included.
    load.reportTemplate = {match.captured(1), html};
    return load;
}

ReportFill FillReportTemplate(const TaxYear* year, const ReportTemplate& reportTemplate, const ReportRecord& record,
                              const QString& printDate, const QString& templatePath, ReportLanguage language, const QString& printTitle)
{
    using kainjow::mustache::data;
    ReportFill fill;
    data fields;
    for (const auto& [name, value, decimals] : record) {
        const std::string key = Std(name);
        // Has to come before the number test: a null of a number type would otherwise convert to 0
        // and print as an amount.
        if (value.isNull()) {
            fields.set(key, data(std::string()));
            fields.set(key + "_whole", data(std::string()));
            fields.set("has_" + key, data(false));
        } else if (IsNumber(value)) {
            const double number = value.toDouble();
            fields.set(key, data(Std(FormatReportAmount(number, decimals) + DecimalsWidth(decimals))));
            // Rounded afresh from the number, not cut from the text above: 12.5 with two decimals
            // gives "12.50" here and "13" with its blanks for the whole tag.
            fields.set(key + "_whole", data(Std(FormatReportAmount(number, 0) + DecimalsWidth(0))));
            // Tests the number before rounding, so 0.004 opens its section though it prints as
            // 0.00.
            fields.set("has_" + key, data(number != 0));
        } else {
            const QString text = value.toString();
            fields.set(key, data(Std(text)));
            fields.set(key + "_whole", data(Std(text)));
            fields.set("has_" + key, data(!text.trimmed().isEmpty()));
        }
    }
    fields.set("PrintDate", data(Std(printDate)));
    fields.set("PrintTitle", data(Std(printTitle)));
    fields.set("Afrikaans", data(language == ReportLanguage::Afrikaans));
    // Both wordings are set whatever the printout's language, as the template chooses by the tag
    // it uses. Without a year they stay empty and their tags print nothing.
    for (const bool afrikaans : {false, true}) {
        data taxYear;
        if (year)
            for (const auto& [name, text] : TaxYearTemplateValues(*year, afrikaans))
                taxYear.set(name, data(text));
        fields.set(afrikaans ? "TaxYearAf" : "TaxYear", taxYear);
    }

    kainjow::mustache::mustache layout(Std(reportTemplate.html));
    // A template that does not parse is known here, before anything is rendered.
    if (!layout.is_valid()) {
        fill.error = ReportTemplateProblem(templatePath, QString::fromStdString(layout.error_message()));
        return fill;
    }
    const std::string html = layout.render(fields);
    // Rendering can report an error of its own, and its output is then dropped.
    if (!layout.is_valid()) {
        fill.error = ReportTemplateProblem(templatePath, QString::fromStdString(layout.error_message()));
        return fill;
    }
    fill.html = QString::fromStdString(html);
    return fill;
}

QString FormatReportAmount(double amount, int decimals)
{
    // Infinity and NaN have no digits to round or group, so they are returned as Qt words them.
    if (!std::isfinite(amount))
        return QString::number(amount);
    // The sign is left off until the end, because the grouping counts characters: "-123456" would
    // come out as "- 123 456".
    QString digits = QString::number(std::fabs(RoundedHalfUp(amount, decimals)), 'f', decimals);
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype wholeEnd = point < 0 ? digits.size() : point;
    // Works from the right, so a separator put in does not shift the places still to come.
    // "1234567.89" has its point at 7 and gets separators at 4 and 1, giving "1 234 567.89";
    // stopping above 0 keeps one from leading "123".
    for (qsizetype at = wholeEnd - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    // A negative amount that rounds to zero loses its minus: -0.004 prints as "0.00".
    const bool showsNonZero = std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return amount < 0 && showsNonZero ? u'-' + digits : digits;
}
