#include "ReportTemplate.h"

#include "taxyear/MoneyRounding.h"

#include <QFile>
#include <QRegularExpression>

#include <kainjow/mustache.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

QString TemplateProblem(const QString& path, const QString& what)
{
    return QStringLiteral("The report template \"%1\" could not be used: %2.").arg(path, what);
}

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
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

} // namespace

ReportTemplateLoad LoadReportTemplate(const QString& path)
{
    ReportTemplateLoad load;
    QFile file(path);
    if (!file.exists()) {
        load.error = TemplateProblem(path, QStringLiteral("the file does not exist"));
        return load;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        load.error = TemplateProblem(path, file.errorString());
        return load;
    }
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression tableLine(QStringLiteral("^\\s*<!--\\s*table\\s*:\\s*([A-Za-z0-9_]+)\\s*-->"));
    const QRegularExpressionMatch match = tableLine.match(html);
    if (!match.hasMatch()) {
        load.error = TemplateProblem(path, QStringLiteral("its first line does not name its table"));
        return load;
    }
    load.reportTemplate = {match.captured(1), html};
    return load;
}

ReportFill FillReportTemplate(const ReportTemplate& reportTemplate, const ReportValues& values, const QString& printDate,
                              const QString& templatePath)
{
    using kainjow::mustache::data;
    ReportFill fill;
    data record;
    for (const auto& [name, value] : values) {
        const std::string key = Std(name);
        if (value.isNull()) {
            record.set(key, data(std::string()));
            record.set(key + "_whole", data(std::string()));
            record.set("has_" + key, data(false));
        } else if (IsNumber(value)) {
            const double number = value.toDouble();
            record.set(key, data(Std(FormatReportAmount(number))));
            record.set(key + "_whole", data(Std(FormatReportAmount(number, 0))));
            record.set("has_" + key, data(number != 0));
        } else {
            const QString text = value.toString();
            record.set(key, data(Std(text)));
            record.set(key + "_whole", data(Std(text)));
            record.set("has_" + key, data(!text.trimmed().isEmpty()));
        }
    }
    record.set("PrintDate", data(Std(printDate)));

    kainjow::mustache::mustache layout(Std(reportTemplate.html));
    if (!layout.is_valid()) {
        fill.error = TemplateProblem(templatePath, QString::fromStdString(layout.error_message()));
        return fill;
    }
    const std::string html = layout.render(record);
    if (!layout.is_valid()) {
        fill.error = TemplateProblem(templatePath, QString::fromStdString(layout.error_message()));
        return fill;
    }
    fill.html = QString::fromStdString(html);
    return fill;
}

QString FormatReportAmount(double amount, int decimals)
{
    if (!std::isfinite(amount))
        return QString::number(amount);
    QString digits = QString::number(std::fabs(RoundedHalfUp(amount, decimals)), 'f', decimals);
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype wholeEnd = point < 0 ? digits.size() : point;
    for (qsizetype at = wholeEnd - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    const bool showsNonZero = std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return amount < 0 && showsNonZero ? u'-' + digits : digits;
}
