// SPDX-License-Identifier: GPL-3.0-or-later
#include "OdsSheet.h"

#include "CellText.h"
#include "SheetNames.h"
#include "StreamedSheet.h"
#include "WorkbookLimits.h"
#include "XmlPart.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using Token = QXmlStreamReader::TokenType;

constexpr QLatin1StringView TableNs("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
constexpr QLatin1StringView OfficeNs("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
constexpr QLatin1StringView TextNs("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
constexpr QLatin1StringView StyleNs("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
constexpr QLatin1StringView CalcExtNs("urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0");

// A repeat count, held below `ceiling` so that sums of them cannot overflow; 1 when absent.
std::int64_t RepeatOf(QStringView text, std::int64_t ceiling)
{
    if (text.isEmpty())
        return 1;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < 1)
        return 1;
    return value < ceiling ? value : ceiling;
}

class OdsSheet final : public StreamedSheet {
public:
    bool open(const QString& path, const std::string& sheet, std::string& message);

protected:
    bool readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies) override;

private:
    bool readRow(std::vector<WorkbookCell>& row, std::int64_t number);
    bool readCell(WorkbookCell& cell, const CellPlace& place);
    bool readParagraphs(QString& text, const CellPlace& place);
    bool stop(const std::string& reason);
    bool isElement(QLatin1StringView ns, QStringView name) const
    {
        return part_.xml().name() == name && part_.xml().namespaceUri() == ns;
    }

    ZipArchive archive_;
    XmlPart part_;
    std::string sheetName_;
    int tableDepth_ = 0;
    std::int64_t nextRow_ = 1;
    QString text_;
};

bool OdsSheet::open(const QString& path, const std::string& sheet, std::string& message)
{
    archive_ = OpenZipArchive(path, message);
    if (!archive_ || !part_.open(archive_.get(), "content.xml", message))
        return false;
    // The automatic styles come before the body: they say which tables are hidden.
    QSet<QString> hiddenStyles;
    QString tableStyle;
    std::vector<SheetName> sheets;
    const QString wanted = QString::fromStdString(sheet);
    for (Token token = part_.next(); token != QXmlStreamReader::EndDocument; token = part_.next()) {
        if (token == QXmlStreamReader::Invalid) {
            message = part_.message();
            return false;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = part_.xml().attributes();
        if (isElement(StyleNs, u"style")) {
            tableStyle = attributes.value(StyleNs, "family"_L1) == u"table" ? attributes.value(StyleNs, "name"_L1).toString()
                                                                          : QString();
        } else if (isElement(StyleNs, u"table-properties")) {
            if (!tableStyle.isEmpty() && attributes.value(TableNs, "display"_L1) == u"false")
                hiddenStyles.insert(tableStyle);
        } else if (isElement(TableNs, u"table")) {
            const SheetName name{attributes.value(TableNs, "name"_L1).toString(),
                                 hiddenStyles.contains(attributes.value(TableNs, "style-name"_L1).toString())};
            if (sheet.empty() ? !name.hidden : name.name == wanted) {
                sheetName_ = name.name.toStdString();
                tableDepth_ = part_.depth();
                return true;
            }
            if (static_cast<std::int64_t>(sheets.size()) >= WorkbookLimits::Sheets) {
                message = "the workbook has more than " + std::to_string(WorkbookLimits::Sheets) + " sheets";
                return false;
            }
            sheets.push_back(name);
            if (!part_.skipElement()) {
                message = part_.message();
                return false;
            }
        }
    }
    message = NoSuchSheet(sheets, sheet);
    return false;
}

bool OdsSheet::stop(const std::string& reason)
{
    part_.fail(reason);
    message_ = part_.message();
    return false;
}

bool OdsSheet::readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies)
{
    while (true) {
        const Token token = part_.next();
        if (token == QXmlStreamReader::Invalid) {
            message_ = part_.message();
            return false;
        }
        if (part_.depth() < tableDepth_ || token == QXmlStreamReader::EndDocument)
            return false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (isElement(TableNs, u"table-row")) {
            // A count past the sheet's end keeps its place there: a valued row after it is too many.
            copies = RepeatOf(part_.xml().attributes().value(TableNs, "number-rows-repeated"_L1), WorkbookLimits::Rows + 1);
            number = nextRow_;
            nextRow_ = std::min(nextRow_ + copies, WorkbookLimits::Rows + 2);
            if (!readRow(row, number))
                return false;
            if (!row.empty())
                return true;
        } else if (isElement(TableNs, u"table-row-group") || isElement(TableNs, u"table-header-rows") ||
                   isElement(TableNs, u"table-rows")) {
            continue;  // their rows are the sheet's rows
        } else if (!part_.skipElement()) {
            message_ = part_.message();
            return false;
        }
    }
}

bool OdsSheet::readRow(std::vector<WorkbookCell>& row, std::int64_t number)
{
    row.clear();
    std::int64_t column = 0;  // the columns so far, the empty ones at the end included
    std::int64_t rowBytes = 0;
    const int level = part_.depth();
    WorkbookCell cell;
    while (true) {
        const Token token = part_.next();
        if (token == QXmlStreamReader::Invalid) {
            message_ = part_.message();
            return false;
        }
        if (part_.depth() < level)
            return true;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const bool covered = isElement(TableNs, u"covered-table-cell");
        if (!covered && !isElement(TableNs, u"table-cell")) {
            if (!part_.skipElement()) {
                message_ = part_.message();
                return false;
            }
            continue;
        }
        const std::int64_t repeat =
            RepeatOf(part_.xml().attributes().value(TableNs, "number-columns-repeated"_L1), WorkbookLimits::Columns + 1);
        const CellPlace place{sheetName_, column + 1, number};
        cell = WorkbookCell();
        if (covered ? !part_.skipElement() : !readCell(cell, place)) {
            message_ = part_.message();
            return false;
        }
        if (cell.kind == WorkbookCell::Empty) {
            column = std::min(column + repeat, WorkbookLimits::Columns + 1);
            continue;
        }
        if (column + repeat > WorkbookLimits::Columns)
            return stop("sheet \"" + sheetName_ + "\", row " + std::to_string(number) + " has more than " +
                        std::to_string(WorkbookLimits::Columns) + " columns, more than a spreadsheet holds");
        rowBytes += static_cast<std::int64_t>(cell.text.size()) * repeat;
        if (rowBytes > WorkbookLimits::RowBytes)
            return stop("sheet \"" + sheetName_ + "\", row " + std::to_string(number) + " holds more than " +
                        std::to_string(WorkbookLimits::RowBytes >> 20) + " MiB of text");
        row.resize(static_cast<std::size_t>(column));
        row.insert(row.end(), static_cast<std::size_t>(repeat), cell);
        column += repeat;
    }
}

bool OdsSheet::readCell(WorkbookCell& cell, const CellPlace& place)
{
    const QXmlStreamAttributes attributes = part_.xml().attributes();
    const QStringView type = attributes.value(OfficeNs, "value-type"_L1);
    const bool error = attributes.value(CalcExtNs, "value-type"_L1) == u"error";
    const bool string = type == u"string" || type.isEmpty() || error;
    const QStringView stringValue = attributes.value(OfficeNs, "string-value"_L1);
    text_.resize(0);  // keeps its room: clear() would free it
    // Only a text cell needs its paragraphs; the others' are the value as shown.
    if (string && stringValue.isEmpty() ? !readParagraphs(text_, place) : !part_.skipElement())
        return false;
    if (error) {
        cell.kind = WorkbookCell::Error;
        cell.text = text_.trimmed().left(40).toStdString();
        if (cell.text.empty())
            cell.text = "#VALUE!";
    } else if (type == u"float" || type == u"percentage" || type == u"currency") {
        const QStringView saved = attributes.value(OfficeNs, "value"_L1);
        if (const std::optional<double> value = SavedNumber(saved)) {
            cell.kind = WorkbookCell::Number;
            cell.text = ShortestNumberText(*value);
        } else {
            cell.kind = WorkbookCell::Error;
            cell.text = "a number cell that holds no number (" + saved.left(40).toString().toStdString() + ")";
        }
    } else if (type == u"date") {
        const QStringView saved = attributes.value(OfficeNs, "date-value"_L1);
        if (std::optional<std::string> date = IsoDateText(saved)) {
            cell.kind = WorkbookCell::Date;
            cell.text = std::move(*date);
        } else {
            cell.kind = WorkbookCell::Error;
            cell.text = "a date cell that holds no date of the years 1 to 9999 (" +
                        saved.left(40).toString().toStdString() + ")";
        }
    } else if (type == u"time") {
        cell.kind = WorkbookCell::Error;
        cell.text = "a time cell (" + attributes.value(OfficeNs, "time-value"_L1).left(40).toString().toStdString() +
                    "), not a date or a number";
    } else if (type == u"boolean") {
        cell.kind = WorkbookCell::Text;
        cell.text = attributes.value(OfficeNs, "boolean-value"_L1) == u"true" ? "TRUE" : "FALSE";
    } else {
        // A text cell, or a cell with text but no type.
        if (!CellUtf8(part_, stringValue.isEmpty() ? text_ : stringValue.toString(), cell.text, place))
            return false;
        cell.kind = cell.text.empty() ? WorkbookCell::Empty : WorkbookCell::Text;
    }
    return true;
}

bool OdsSheet::readParagraphs(QString& text, const CellPlace& place)
{
    const int level = part_.depth();
    int paragraphs = 0;
    int paragraphDepth = 0;
    while (true) {
        const Token token = part_.next();
        if (token == QXmlStreamReader::Invalid)
            return false;
        if (part_.depth() < level)
            return true;
        if (paragraphDepth > part_.depth())
            paragraphDepth = 0;
        if (token == QXmlStreamReader::Characters) {
            if (paragraphDepth > 0 && !AppendCellText(part_, text, part_.xml().text(), place))
                return false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const bool inText = part_.xml().namespaceUri() == TextNs;
        const QStringView name = part_.xml().name();
        if (inText && paragraphDepth == 0 && (name == u"p" || name == u"h")) {
            paragraphDepth = part_.depth();
            if (paragraphs++ > 0 && !AppendCellText(part_, text, u"\n", place))
                return false;
        } else if (paragraphDepth == 0 || (inText && name == u"note") || !inText) {
            // An annotation, a drawing, a footnote: not the cell's text.
            if (!part_.skipElement())
                return false;
        } else if (name == u"s") {
            const std::int64_t spaces = RepeatOf(part_.xml().attributes().value(TextNs, "c"_L1), WorkbookLimits::CellBytes + 1);
            if (text.size() + spaces > WorkbookLimits::CellBytes)
                return AppendCellText(part_, text, QString(WorkbookLimits::CellBytes + 1, u' '), place);
            text.append(QString(static_cast<qsizetype>(spaces), u' '));
        } else if (name == u"tab" || name == u"line-break") {
            if (!AppendCellText(part_, text, name == u"tab" ? u"\t" : u"\n", place))
                return false;
        }
    }
}

} // namespace

std::unique_ptr<WorkbookReader> OpenOdsSheet(const QString& path, const std::string& sheet, std::string& message)
{
    auto reader = std::make_unique<OdsSheet>();
    if (!reader->open(path, sheet, message))
        return nullptr;
    return reader;
}
