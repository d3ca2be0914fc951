// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsxSheet.h"

#include "CellText.h"
#include "SheetNames.h"
#include "StreamedSheet.h"
#include "WorkbookLimits.h"
#include "XlsxParts.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

using Token = QXmlStreamReader::TokenType;

// The column (1 for A) of a cell reference such as "AB12"; 0 when it is none.
std::int64_t ColumnOf(QStringView reference)
{
    std::int64_t column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i] >= u'A' && reference[i] <= u'Z'; ++i) {
        column = column * 26 + (reference[i].unicode() - u'A' + 1);
        if (column > WorkbookLimits::Columns)
            return WorkbookLimits::Columns + 1;
    }
    if (i == 0 || i == reference.size())
        return 0;
    for (; i < reference.size(); ++i) {
        if (reference[i] < u'0' || reference[i] > u'9')
            return 0;
    }
    return column;
}

// A positive whole number's value; 0 when the text is none.
std::int64_t WholeNumber(QStringView text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok && value > 0 ? value : 0;
}

class XlsxSheet final : public StreamedSheet {
public:
    bool open(const QString& path, const std::string& sheet, std::string& message);

protected:
    bool readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies) override;

private:
    bool readRow(std::vector<WorkbookCell>& row, std::int64_t number);
    bool readCell(std::vector<WorkbookCell>& row, std::int64_t number);
    bool stop(const std::string& reason);
    // A number cell's value with its format: its number, or its date where the format shows one.
    void numberCell(double value, bool dateStyled, WorkbookCell& cell) const;

    ZipArchive archive_;
    XmlPart part_;
    SharedStrings strings_;
    std::vector<bool> dateStyles_;
    bool date1904_ = false;
    std::string sheetName_;
    std::int64_t lastRow_ = 0;
    std::int64_t lastColumn_ = 0;
    std::int64_t rowBytes_ = 0;
    QString value_;
    QString inline_;
};

bool XlsxSheet::open(const QString& path, const std::string& sheet, std::string& message)
{
    archive_ = OpenZipArchive(path, message);
    if (!archive_)
        return false;
    XlsxWorkbook workbook;
    if (!ReadXlsxWorkbook(archive_.get(), workbook, message))
        return false;
    std::vector<SheetName> names;
    for (const XlsxSheetEntry& entry : workbook.sheets)
        names.push_back({entry.name, entry.hidden});
    const int chosen = ChooseSheet(names, sheet, message);
    if (chosen < 0)
        return false;
    const std::string partName = workbook.sheetPart(workbook.sheets[static_cast<std::size_t>(chosen)]);
    sheetName_ = workbook.sheets[static_cast<std::size_t>(chosen)].name.toStdString();
    if (partName.empty()) {
        message = "the workbook is damaged: its sheet \"" + sheetName_ + "\" has no part";
        return false;
    }
    date1904_ = workbook.date1904;
    if (!workbook.stylesPart.empty() && !ReadXlsxDateStyles(archive_.get(), workbook.stylesPart, dateStyles_, message))
        return false;
    if (!workbook.sharedStringsPart.empty() && !strings_.read(archive_.get(), workbook.sharedStringsPart, message))
        return false;
    if (!part_.open(archive_.get(), partName, message))
        return false;
    // On to the rows; a sheet without them has none.
    for (Token token = part_.next(); token != QXmlStreamReader::EndDocument; token = part_.next()) {
        if (token == QXmlStreamReader::Invalid) {
            message = part_.message();
            return false;
        }
        if (token == QXmlStreamReader::StartElement && part_.xml().name() == u"sheetData")
            return true;
    }
    return true;
}

bool XlsxSheet::stop(const std::string& reason)
{
    part_.fail(reason);
    message_ = part_.message();
    return false;
}

bool XlsxSheet::readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies)
{
    copies = 1;
    while (true) {
        const Token token = part_.next();
        if (token == QXmlStreamReader::Invalid) {
            message_ = part_.message();
            return false;
        }
        if (token == QXmlStreamReader::EndDocument ||
            (token == QXmlStreamReader::EndElement && part_.xml().name() == u"sheetData"))
            return false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (part_.xml().name() != u"row") {
            if (!part_.skipElement()) {
                message_ = part_.message();
                return false;
            }
            continue;
        }
        const QStringView reference = part_.xml().attributes().value("r"_L1);
        number = reference.isEmpty() ? lastRow_ + 1 : WholeNumber(reference);
        if (number == 0)
            return stop("the workbook is damaged: sheet \"" + sheetName_ + "\" has a row numbered \"" +
                        reference.toString().toStdString() + "\"");
        if (number <= lastRow_)
            return stop("the workbook is damaged: sheet \"" + sheetName_ + "\" has its rows out of order at row " +
                        std::to_string(number));
        if (number > WorkbookLimits::Rows)
            return stop("sheet \"" + sheetName_ + "\" has more than " + std::to_string(WorkbookLimits::Rows) +
                        " rows, more than a spreadsheet holds");
        lastRow_ = number;
        if (!readRow(row, number))
            return false;
        if (!row.empty())
            return true;
    }
}

bool XlsxSheet::readRow(std::vector<WorkbookCell>& row, std::int64_t number)
{
    row.clear();
    lastColumn_ = 0;
    rowBytes_ = 0;
    const int level = part_.depth();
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
        if (part_.xml().name() == u"c") {
            if (!readCell(row, number))
                return false;
        } else if (!part_.skipElement()) {
            message_ = part_.message();
            return false;
        }
    }
}

bool XlsxSheet::readCell(std::vector<WorkbookCell>& row, std::int64_t number)
{
    const QXmlStreamAttributes attributes = part_.xml().attributes();
    const QStringView reference = attributes.value("r"_L1);
    const std::int64_t column = reference.isEmpty() ? lastColumn_ + 1 : ColumnOf(reference);
    if (column == 0)
        return stop("the workbook is damaged: sheet \"" + sheetName_ + "\" has a cell named \"" +
                    reference.toString().toStdString() + "\"");
    if (column > WorkbookLimits::Columns)
        return stop("sheet \"" + sheetName_ + "\", row " + std::to_string(number) + " has more than " +
                    std::to_string(WorkbookLimits::Columns) + " columns, more than a spreadsheet holds");
    const CellPlace place{sheetName_, column, number};
    if (column <= lastColumn_)
        return stop("the workbook is damaged: " + place.text() + " is out of order");
    lastColumn_ = column;
    const QStringView type = attributes.value("t"_L1);
    const QStringView styleText = attributes.value("s"_L1);
    const std::int64_t style = styleText.isEmpty() ? -1 : styleText.toLongLong();

    value_.resize(0);  // keeps its room: clear() would free it
    inline_.resize(0);
    bool hasValue = false;
    bool hasFormula = false;
    const int level = part_.depth();
    while (true) {
        const Token token = part_.next();
        if (token == QXmlStreamReader::Invalid) {
            message_ = part_.message();
            return false;
        }
        if (part_.depth() < level)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = part_.xml().name();
        bool read = true;
        if (name == u"v") {
            hasValue = true;
            read = ReadElementText(part_, value_, place);
        } else if (name == u"is") {
            read = ReadRunText(part_, inline_, place);
        } else {
            hasFormula = hasFormula || name == u"f";
            read = part_.skipElement();
        }
        if (!read) {
            message_ = part_.message();
            return false;
        }
    }

    WorkbookCell cell;
    if (type == u"inlineStr") {
        cell.kind = WorkbookCell::Text;
        if (!CellUtf8(part_, UnescapedXlsxText(inline_), cell.text, place)) {
            message_ = part_.message();
            return false;
        }
    } else if (!hasValue) {
        if (hasFormula) {
            cell.kind = WorkbookCell::Error;
            cell.text = "a formula without a saved value (open the workbook in a spreadsheet program and save it)";
        }
    } else if (type.isEmpty() || type == u"n") {
        const std::optional<double> value = SavedNumber(value_);
        if (value) {
            numberCell(*value, style >= 0 && style < static_cast<std::int64_t>(dateStyles_.size()) &&
                                   dateStyles_[static_cast<std::size_t>(style)],
                       cell);
        } else {
            cell.kind = WorkbookCell::Error;
            cell.text = "a number cell that holds no number (" + value_.left(40).toStdString() + ")";
        }
    } else if (type == u"s") {
        bool whole = false;
        const std::int64_t index = value_.trimmed().toLongLong(&whole);
        if (!whole || index < 0 || index >= static_cast<std::int64_t>(strings_.size()))
            return stop("the workbook is damaged: " + place.text() + " names shared string \"" +
                        value_.left(20).toStdString() + "\" of " + std::to_string(strings_.size()));
        cell.kind = WorkbookCell::Text;
        cell.text = strings_.at(static_cast<std::size_t>(index));
    } else if (type == u"str") {
        cell.kind = WorkbookCell::Text;
        if (!CellUtf8(part_, UnescapedXlsxText(value_), cell.text, place)) {
            message_ = part_.message();
            return false;
        }
    } else if (type == u"b") {
        cell.kind = WorkbookCell::Text;
        cell.text = value_.trimmed() == u"1" ? "TRUE" : "FALSE";
    } else if (type == u"e") {
        cell.kind = WorkbookCell::Error;
        cell.text = value_.trimmed().left(40).toStdString();
    } else if (type == u"d") {
        if (std::optional<std::string> date = IsoDateText(value_)) {
            cell.kind = WorkbookCell::Date;
            cell.text = std::move(*date);
        } else {
            cell.kind = WorkbookCell::Error;
            cell.text = "a date cell that holds no date (" + value_.left(40).toStdString() + ")";
        }
    } else {
        return stop("the workbook is damaged: " + place.text() + " has the unknown type \"" +
                    type.toString().toStdString() + "\"");
    }
    if (cell.text.empty() && cell.kind != WorkbookCell::Error)
        return true;  // an empty string is an empty cell
    rowBytes_ += static_cast<std::int64_t>(cell.text.size());
    if (rowBytes_ > WorkbookLimits::RowBytes)
        return stop("sheet \"" + sheetName_ + "\", row " + std::to_string(number) + " holds more than " +
                    std::to_string(WorkbookLimits::RowBytes >> 20) + " MiB of text");
    row.resize(static_cast<std::size_t>(column - 1));
    row.push_back(std::move(cell));
    return true;
}

void XlsxSheet::numberCell(double value, bool dateStyled, WorkbookCell& cell) const
{
    if (!dateStyled) {
        cell.kind = WorkbookCell::Number;
        cell.text = ShortestNumberText(value);
        return;
    }
    // A spreadsheet program shows a date-time to the millisecond, so a time a hair before
    // midnight is the next day.
    constexpr double HalfMillisecond = 0.5 / 86400000;
    constexpr double LastDay = 2958465;  // 31 December 9999, day 1 being 1 January 1900
    constexpr std::int64_t DaysFrom1900To1904 = 1462;
    const double day = std::floor(value + HalfMillisecond);
    cell.kind = WorkbookCell::Error;
    const std::string shown = ShortestNumberText(value);
    if (date1904_ ? day < 0 : day < 1) {
        cell.text = "not a date: the date-formatted number " + shown + " is a time of day or a day before " +
                    (date1904_ ? "1904" : "1900");
        return;
    }
    const double serial = date1904_ ? day + DaysFrom1900To1904 : day;
    if (serial > LastDay) {
        cell.text = "not a date: the date-formatted number " + shown + " is a day after the year 9999";
        return;
    }
    // The 1900 date system counts a 29 February 1900 that never was.
    constexpr double FictitiousLeapDay = 60;
    if (serial == FictitiousLeapDay) {
        cell.text = "not a date: the date-formatted number " + shown + " is 29 February 1900, a day that never was";
        return;
    }
    cell.kind = WorkbookCell::Date;
    const auto days = static_cast<std::int64_t>(serial);
    cell.text = DayText(serial < FictitiousLeapDay ? days + 1 : days);
}

} // namespace

std::unique_ptr<WorkbookReader> OpenXlsxSheet(const QString& path, const std::string& sheet, std::string& message)
{
    auto reader = std::make_unique<XlsxSheet>();
    if (!reader->open(path, sheet, message))
        return nullptr;
    return reader;
}
