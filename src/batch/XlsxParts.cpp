// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsxParts.h"

#include "CellText.h"
#include "WorkbookLimits.h"

#include <QDir>
#include <QString>

namespace {

using Token = XmlPart::Token;

// Reads the parts of an xlsx package that its sheets depend on: the list of sheets, the
// relationships that say where each part lies, the cell styles that mark a number as a date, and
// the shared strings. The workbook part gives each sheet a relationship id, and the relationships
// part turns that id into a part name. The styles and shared strings readers take such a part name
// from their caller. Counts are held to the workbook limits while reading, and a reader that stops
// at a limit says so in its message.
bool IsTrue(std::string_view value)
{
    return value == "1" || value == "true";
}

// Text that is no whole number, or one of a million or more, gives 0, which keeps large values out
// of the cast to int.
int WholeNumber(std::string_view text)
{
    const std::optional<std::int64_t> value = WholeNumberOf(text);
    return value && *value < 1000000 ? static_cast<int>(*value) : 0;
}

// The part a relationship's target names, from the folder of the part that holds it.
std::string PartName(const QString& folder, std::string_view target)
{
    const QString path = QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size()));
    // A leading slash counts from the package's root: "/xl/styles.xml" is "xl/styles.xml", while
    // "styles.xml" in the folder "xl" gives the same name.
    if (path.startsWith(u'/'))
        return QDir::cleanPath(path.mid(1)).toStdString();
    return QDir::cleanPath(folder + u'/' + path).toStdString();
}

std::string TooMany(std::int64_t limit, const char* what)
{
    return "the workbook has more than " + std::to_string(limit) + " " + what;
}

}  // namespace

// Joins the text of the t elements within the present element, so a string split into formatted
// runs comes out whole. It appends: the caller clears the text first.
bool ReadRunText(XmlPart& part, std::string& text, const CellPlace& place)
{
    const int level = part.depth();
    bool inText = false;
    Token token;
    while (part.nextWithin(level, token)) {
        if (token == XmlPart::StartElement) {
            const std::string_view name = part.name();
            // A phonetic run has t elements of its own, which would otherwise be added to the
            // string.
            if (name == "rPh" || name == "rPr") {
                if (!part.skipElement())
                    return false;
            } else {
                inText = name == "t";
            }
        } else if (token == XmlPart::EndElement) {
            inText = false;
        } else if (token == XmlPart::Characters && inText) {
            if (!AppendCellText(part, text, part.text(), place))
                return false;
        }
    }
    return !part.failed();
}

// Takes only the characters that lie directly in the element; text in elements nested in it is
// passed over.
bool ReadElementText(XmlPart& part, std::string& text, const CellPlace& place)
{
    const int level = part.depth();
    Token token;
    while (part.nextWithin(level, token))
        if (token == XmlPart::Characters && part.depth() == level && !AppendCellText(part, text, part.text(), place))
            return false;
    return !part.failed();
}

// Turns each _xHHHH_ into the UTF-16 unit it names: "a_x000A_b" becomes a, a line feed, b. The
// work is done in UTF-16 so that two escapes forming a surrogate pair join into one character.
std::string UnescapedXlsxText(std::string text)
{
    if (text.find("_x") == std::string::npos)
        return text;
    const QString escaped = QString::fromStdString(text);
    QString read;
    read.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == u'_' && i + 6 < escaped.size() && escaped[i + 1] == u'x' && escaped[i + 6] == u'_') {
            bool hex = false;
            const uint code = QStringView(escaped).mid(i + 2, 4).toUInt(&hex, 16);
            if (hex) {
                read.append(QChar(static_cast<char16_t>(code)));
                // With the loop's own step this passes all seven characters. What an escape yields
                // is not read again: "_x005F_x000D_" gives the plain text "_x000D_".
                i += 6;
                continue;
            }
        }
        read.append(escaped[i]);
    }
    return read.toStdString();
}

// Empty when no worksheet relationship has the sheet's id.
std::string XlsxWorkbook::sheetPart(const XlsxSheetEntry& sheet) const
{
    const auto found = sheetParts.find(sheet.relationship);
    return found == sheetParts.end() ? std::string() : found->second;
}

// On failure the workbook may be partly filled.
bool ReadXlsxWorkbook(zip_t* archive, XlsxWorkbook& workbook, std::string& message)
{
    XmlPart part;
    if (!part.open(archive, "xl/workbook.xml", message))
        return false;
    while (part.nextStartElement()) {
        const std::string_view name = part.name();
        if (name == "workbookPr") {
            workbook.date1904 = IsTrue(part.attribute("date1904"));
        } else if (name == "sheet") {
            if (static_cast<std::int64_t>(workbook.sheets.size()) >= WorkbookLimits::Sheets) {
                message = TooMany(WorkbookLimits::Sheets, "sheets");
                return false;
            }
            const std::string_view state = part.attribute("state");
            workbook.sheets.push_back({std::string(part.attribute("name")), std::string(part.namespacedAttribute("id")),
                                       state == "hidden" || state == "veryHidden"});
        }
    }
    if (part.failed()) {
        message = part.message();
        return false;
    }

    XmlPart relationships;
    if (!relationships.open(archive, "xl/_rels/workbook.xml.rels", message))
        return false;
    while (relationships.nextStartElement()) {
        // An external target lies outside the package, so it names no part to read.
        if (relationships.name() != "Relationship" || relationships.attribute("TargetMode") == "External")
            continue;
        const std::string_view type = relationships.attribute("Type");
        const std::string target = PartName(QStringLiteral("xl"), relationships.attribute("Target"));
        // Only the end of the type is compared, as the address before it differs between the
        // strict and transitional forms of the format.
        if (type.ends_with("/worksheet"))
            workbook.sheetParts[std::string(relationships.attribute("Id"))] = target;
        else if (type.ends_with("/sharedStrings"))
            workbook.sharedStringsPart = target;
        else if (type.ends_with("/styles"))
            workbook.stylesPart = target;
        if (workbook.sheetParts.size() > static_cast<std::size_t>(WorkbookLimits::Sheets)) {
            message = TooMany(WorkbookLimits::Sheets, "sheets");
            return false;
        }
    }
    if (relationships.failed()) {
        message = relationships.message();
        return false;
    }
    return true;
}

// Tells a date or time format by a day, month, year, hour or second letter outside quotes and
// brackets: "dd/mm/yyyy" is one, while "[Red]0.00" is not, though Red has a d.
bool IsDateFormatCode(std::string_view code)
{
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '[') {
            const std::size_t close = code.find(c == '"' ? '"' : ']', i + 1);
            if (close == std::string_view::npos)
                return false;
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown as it is (or is a fill or a spacing)
        } else if (std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Fills one flag for each cell format, in file order, so that a cell's style number indexes it.
bool ReadXlsxDateStyles(zip_t* archive, const std::string& partName, std::vector<bool>& dateStyles, std::string& message)
{
    XmlPart part;
    if (!part.open(archive, partName, message))
        return false;
    std::map<int, bool> customDates;
    std::vector<int> formats;
    bool inCellFormats = false;
    // End elements are needed here too: xf also occurs outside cellXfs, and counting those would
    // shift each style's index.
    for (Token token = part.next(); token != XmlPart::EndDocument; token = part.next()) {
        if (token == XmlPart::Invalid) {
            message = part.message();
            return false;
        }
        if (token == XmlPart::EndElement && part.name() == "cellXfs")
            inCellFormats = false;
        if (token != XmlPart::StartElement)
            continue;
        const std::string_view name = part.name();
        if (name == "cellXfs") {
            inCellFormats = true;
        } else if (name == "numFmt") {
            if (customDates.size() >= static_cast<std::size_t>(WorkbookLimits::Styles)) {
                message = TooMany(WorkbookLimits::Styles, "number formats");
                return false;
            }
            customDates[WholeNumber(part.attribute("numFmtId"))] = IsDateFormatCode(part.attribute("formatCode"));
        } else if (name == "xf" && inCellFormats) {
            if (static_cast<std::int64_t>(formats.size()) >= WorkbookLimits::Styles) {
                message = TooMany(WorkbookLimits::Styles, "cell formats");
                return false;
            }
            formats.push_back(WholeNumber(part.attribute("numFmtId")));
        }
    }
    // Settled only after the whole part is read, so the order of its elements does not matter. A
    // format defined in the workbook goes before the built-in date and time numbers: 14 is a date
    // unless redefined, and 164 is one only if its own code says so.
    dateStyles.clear();
    for (const int format : formats) {
        const auto custom = customDates.find(format);
        dateStyles.push_back(custom != customDates.end() ? custom->second : (format >= 14 && format <= 22) || (format >= 45 && format <= 47));
    }
    return true;
}

// Keeps the strings end to end with the end offset of each: "ab", "" and "c" give "abc" with ends
// 2, 2 and 3. An empty string still takes its place, since cells refer to strings by position.
bool SharedStrings::read(zip_t* archive, const std::string& partName, std::string& message)
{
    XmlPart part;
    if (!part.open(archive, partName, message))
        return false;
    std::string text;
    const CellPlace place;
    while (part.nextStartElement()) {
        if (part.name() != "si")
            continue;
        text.clear();
        if (!ReadRunText(part, text, place))
            break;
        text = UnescapedXlsxText(std::move(text));
        // Checked before the string is added, so what is stored does not pass either limit.
        if (static_cast<std::int64_t>(text_.size() + text.size()) > WorkbookLimits::SharedStringBytes
            || static_cast<std::int64_t>(ends_.size()) >= WorkbookLimits::SharedStrings) {
            message = "the workbook's shared strings pass " + std::to_string(WorkbookLimits::SharedStringBytes >> 20) + " MiB or "
                      + std::to_string(WorkbookLimits::SharedStrings) + " strings, more than this program reads";
            return false;
        }
        text_ += text;
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    if (part.failed()) {
        message = part.message();
        return false;
    }
    return true;
}
