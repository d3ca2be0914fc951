// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsxParts.h"

#include "WorkbookLimits.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

using Token = QXmlStreamReader::TokenType;

bool IsTrue(QStringView value)
{
    return value == u"1" || value == u"true";
}

// The part a relationship's target names, from the folder of the part that holds it.
std::string PartName(const QString& folder, const QString& target)
{
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1)).toStdString();
    return QDir::cleanPath(folder + u'/' + target).toStdString();
}

// The attribute of that local name in any namespace (r:id is in the transitional or the
// strict relationships namespace).
QStringView NamespacedValue(const QXmlStreamAttributes& attributes, QStringView name)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() == name && !attribute.namespaceUri().isEmpty())
            return attribute.value();
    }
    return {};
}

} // namespace

bool ReadRunText(XmlPart& part, QString& text, const CellPlace& place)
{
    const int level = part.depth();
    bool inText = false;
    while (true) {
        const Token token = part.next();
        if (token == QXmlStreamReader::Invalid)
            return false;
        if (part.depth() < level)
            return true;
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = part.xml().name();
            if (name == u"rPh" || name == u"rPr") {
                if (!part.skipElement())
                    return false;
            } else {
                inText = name == u"t";
            }
        } else if (token == QXmlStreamReader::EndElement) {
            inText = false;
        } else if (token == QXmlStreamReader::Characters && inText) {
            if (!AppendCellText(part, text, part.xml().text(), place))
                return false;
        }
    }
}

bool ReadElementText(XmlPart& part, QString& text, const CellPlace& place)
{
    const int level = part.depth();
    while (true) {
        const Token token = part.next();
        if (token == QXmlStreamReader::Invalid)
            return false;
        if (part.depth() < level)
            return true;
        if (token == QXmlStreamReader::Characters && part.depth() == level) {
            if (!AppendCellText(part, text, part.xml().text(), place))
                return false;
        }
    }
}

QString UnescapedXlsxText(const QString& text)
{
    if (!text.contains(u"_x"))
        return text;
    QString read;
    read.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool hex = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&hex, 16);
            if (hex) {
                read.append(QChar(static_cast<char16_t>(code)));
                i += 6;
                continue;
            }
        }
        read.append(text[i]);
    }
    return read;
}

std::string XlsxWorkbook::sheetPart(const XlsxSheetEntry& sheet) const
{
    const auto found = sheetParts.find(sheet.relationship);
    return found == sheetParts.end() ? std::string() : found->second;
}

bool ReadXlsxWorkbook(zip_t* archive, XlsxWorkbook& workbook, std::string& message)
{
    XmlPart part;
    if (!part.open(archive, "xl/workbook.xml", message))
        return false;
    for (Token token = part.next(); token != QXmlStreamReader::EndDocument; token = part.next()) {
        if (token == QXmlStreamReader::Invalid) {
            message = part.message();
            return false;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = part.xml().name();
        const QXmlStreamAttributes attributes = part.xml().attributes();
        if (name == u"workbookPr") {
            workbook.date1904 = IsTrue(attributes.value("date1904"_L1));
        } else if (name == u"sheet") {
            if (static_cast<std::int64_t>(workbook.sheets.size()) >= WorkbookLimits::Sheets) {
                message = "the workbook has more than " + std::to_string(WorkbookLimits::Sheets) + " sheets";
                return false;
            }
            const QStringView state = attributes.value("state"_L1);
            workbook.sheets.push_back({attributes.value("name"_L1).toString(),
                                       NamespacedValue(attributes, u"id").toString(),
                                       state == u"hidden" || state == u"veryHidden"});
        }
    }

    XmlPart relationships;
    if (!relationships.open(archive, "xl/_rels/workbook.xml.rels", message))
        return false;
    for (Token token = relationships.next(); token != QXmlStreamReader::EndDocument; token = relationships.next()) {
        if (token == QXmlStreamReader::Invalid) {
            message = relationships.message();
            return false;
        }
        if (token != QXmlStreamReader::StartElement || relationships.xml().name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attributes = relationships.xml().attributes();
        if (attributes.value("TargetMode"_L1) == u"External")
            continue;
        const QStringView type = attributes.value("Type"_L1);
        const std::string target = PartName(QStringLiteral("xl"), attributes.value("Target"_L1).toString());
        if (type.endsWith(u"/worksheet"))
            workbook.sheetParts[attributes.value("Id"_L1).toString()] = target;
        else if (type.endsWith(u"/sharedStrings"))
            workbook.sharedStringsPart = target;
        else if (type.endsWith(u"/styles"))
            workbook.stylesPart = target;
        if (workbook.sheetParts.size() > static_cast<std::size_t>(WorkbookLimits::Sheets)) {
            message = "the workbook has more than " + std::to_string(WorkbookLimits::Sheets) + " sheets";
            return false;
        }
    }
    return true;
}

bool IsDateFormatCode(QStringView code)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        const char16_t c = code[i].unicode();
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            if (close < 0)
                return false;
            i = close;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            if (close < 0)
                return false;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown as it is (or is a fill or a spacing)
        } else if (QStringView(u"dDmMyYhHsS").contains(QChar(c))) {
            return true;
        }
    }
    return false;
}

bool ReadXlsxDateStyles(zip_t* archive, const std::string& partName, std::vector<bool>& dateStyles,
                        std::string& message)
{
    XmlPart part;
    if (!part.open(archive, partName, message))
        return false;
    std::map<int, bool> customDates;
    std::vector<int> formats;
    bool inCellFormats = false;
    for (Token token = part.next(); token != QXmlStreamReader::EndDocument; token = part.next()) {
        if (token == QXmlStreamReader::Invalid) {
            message = part.message();
            return false;
        }
        if (token == QXmlStreamReader::EndElement && part.xml().name() == u"cellXfs")
            inCellFormats = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = part.xml().name();
        const QXmlStreamAttributes attributes = part.xml().attributes();
        if (name == u"cellXfs") {
            inCellFormats = true;
        } else if (name == u"numFmt") {
            if (customDates.size() >= static_cast<std::size_t>(WorkbookLimits::Styles)) {
                message = "the workbook has more than " + std::to_string(WorkbookLimits::Styles) + " number formats";
                return false;
            }
            customDates[attributes.value("numFmtId"_L1).toInt()] = IsDateFormatCode(attributes.value("formatCode"_L1));
        } else if (name == u"xf" && inCellFormats) {
            if (static_cast<std::int64_t>(formats.size()) >= WorkbookLimits::Styles) {
                message = "the workbook has more than " + std::to_string(WorkbookLimits::Styles) + " cell formats";
                return false;
            }
            formats.push_back(attributes.value("numFmtId"_L1).toInt());
        }
    }
    dateStyles.clear();
    for (const int format : formats) {
        const auto custom = customDates.find(format);
        dateStyles.push_back(custom != customDates.end() ? custom->second
                                                         : (format >= 14 && format <= 22) || (format >= 45 && format <= 47));
    }
    return true;
}

bool SharedStrings::read(zip_t* archive, const std::string& partName, std::string& message)
{
    XmlPart part;
    if (!part.open(archive, partName, message))
        return false;
    QString text;
    std::string utf8;
    const CellPlace what;
    for (Token token = part.next(); token != QXmlStreamReader::EndDocument; token = part.next()) {
        if (token == QXmlStreamReader::Invalid) {
            message = part.message();
            return false;
        }
        if (token != QXmlStreamReader::StartElement || part.xml().name() != u"si")
            continue;
        text.clear();
        if (!ReadRunText(part, text, what) || !CellUtf8(part, UnescapedXlsxText(text), utf8, what)) {
            message = part.message();
            return false;
        }
        if (static_cast<std::int64_t>(text_.size() + utf8.size()) > WorkbookLimits::SharedStringBytes ||
            static_cast<std::int64_t>(ends_.size()) >= WorkbookLimits::SharedStrings) {
            message = "the workbook's shared strings pass " + std::to_string(WorkbookLimits::SharedStringBytes >> 20) +
                      " MiB or " + std::to_string(WorkbookLimits::SharedStrings) + " strings, more than this program reads";
            return false;
        }
        text_ += utf8;
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    return true;
}
