// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsxSheet.h"

#include "CellText.h"
#include "SheetNames.h"
#include "StreamedSheet.h"
#include "WorkbookLimits.h"
#include "XlsxParts.h"

#include <cmath>

namespace {

using Token = XmlPart::Token;

// The column (1 for A) of a cell reference such as "AB12"; 0 when it is none.
std::int64_t ColumnOf(std::string_view reference)
{
    std::int64_t column = 0;
    std::size_t i = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
        column = column * 26 + (reference[i] - 'A' + 1);
        if (column > WorkbookLimits::Columns)
            return WorkbookLimits::Columns + 1;
    }
    if (i == 0 || WholeNumberOf(reference.substr(i)).value_or(0) < 1)
        return 0;
    return column;
}

// A cell's t attribute.
enum class CellType { Number, SharedString, FormulaString, InlineString, Boolean, Error, Date, Unknown };

CellType CellTypeOf(std::string_view type)
{
    if (type.empty() || type == "n")
        return CellType::Number;
    if (type == "s")
        return CellType::SharedString;
    if (type == "str")
        return CellType::FormulaString;
    if (type == "inlineStr")
        return CellType::InlineString;
    if (type == "b")
        return CellType::Boolean;
    if (type == "e")
        return CellType::Error;
    if (type == "d")
        return CellType::Date;
    return CellType::Unknown;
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
    bool failed();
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
    std::string value_;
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
    const XlsxSheetEntry& entry = workbook.sheets[static_cast<std::size_t>(chosen)];
    const std::string partName = workbook.sheetPart(entry);
    sheetName_ = entry.name;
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
    for (Token token = part_.next(); token != XmlPart::EndDocument; token = part_.next()) {
        if (token == XmlPart::Invalid) {
            message = part_.message();
            return false;
        }
        if (token == XmlPart::StartElement && part_.name() == "sheetData")
            return true;
    }
    return true;
}

bool XlsxSheet::stop(const std::string& reason)
{
    part_.fail(reason);
    return failed();
}

bool XlsxSheet::failed()
{
    message_ = part_.message();
    return false;
}

bool XlsxSheet::readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies)
{
    copies = 1;
    while (true) {
        const Token token = part_.next();
        if (token == XmlPart::Invalid)
            return failed();
        if (token == XmlPart::EndDocument || (token == XmlPart::EndElement && part_.name() == "sheetData"))
            return false;
        if (token != XmlPart::StartElement)
            continue;
        if (part_.name() != "row") {
            if (!part_.skipElement())
                return failed();
            continue;
        }
        const std::string_view reference = part_.attribute("r");
        number = reference.empty() ? lastRow_ + 1 : WholeNumberOf(reference).value_or(0);
        if (number == 0)
            return stop("the workbook is damaged: sheet \"" + sheetName_ + "\" has a row numbered \"" + QuotedText(reference) +
                        "\"");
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
        if (token == XmlPart::Invalid)
            return failed();
        if (part_.depth() < level)
            return true;
        if (token != XmlPart::StartElement)
            continue;
        if (part_.name() == "c") {
            if (!readCell(row, number))
                return false;
        } else if (!part_.skipElement()) {
            return failed();
        }
    }
}

bool XlsxSheet::readCell(std::vector<WorkbookCell>& row, std::int64_t number)
{
    // The attributes last only until the next token: what is needed of them is taken now.
    const std::string_view reference = part_.attribute("r");
    const std::int64_t column = reference.empty() ? lastColumn_ + 1 : ColumnOf(reference);
    if (column == 0)
        return stop("the workbook is damaged: sheet \"" + sheetName_ + "\" has a cell named \"" + QuotedText(reference) + "\"");
    if (column > WorkbookLimits::Columns)
        return stop("sheet \"" + sheetName_ + "\", row " + std::to_string(number) + " has more than " +
                    std::to_string(WorkbookLimits::Columns) + " columns, more than a spreadsheet holds");
    const CellPlace place{sheetName_, column, number};
    if (column <= lastColumn_)
        return stop("the workbook is damaged: " + place.text() + " is out of order");
    lastColumn_ = column;
    const std::string_view typeText = part_.attribute("t");
    const CellType type = CellTypeOf(typeText);
    if (type == CellType::Unknown)
        return stop("the workbook is damaged: " + place.text() + " has the unknown type \"" + QuotedText(typeText) + "\"");
    const std::optional<std::int64_t> style = WholeNumberOf(part_.attribute("s"));
    const bool dateStyled = style && *style < static_cast<std::int64_t>(dateStyles_.size()) &&
                            dateStyles_[static_cast<std::size_t>(*style)];

    value_.clear();
    bool hasValue = false;
    bool hasFormula = false;
    const int level = part_.depth();
    while (true) {
        const Token token = part_.next();
        if (token == XmlPart::Invalid)
            return failed();
        if (part_.depth() < level)
            break;
        if (token != XmlPart::StartElement)
            continue;
        const std::string_view name = part_.name();
        bool read = true;
        if (name == "v" && type != CellType::InlineString) {
            hasValue = true;
            read = ReadElementText(part_, value_, place);
        } else if (name == "is" && type == CellType::InlineString) {
            hasValue = true;
            read = ReadRunText(part_, value_, place);
        } else {
            hasFormula = hasFormula || name == "f";
            read = part_.skipElement();
        }
        if (!read)
            return failed();
    }

    WorkbookCell cell;
    if (!hasValue) {
        if (hasFormula) {
            cell.kind = WorkbookCell::Error;
            cell.text = "a formula without a saved value (open the workbook in a spreadsheet program and save it)";
        }
    } else {
        switch (type) {
        case CellType::Number:
            if (Trimmed(value_).empty())
                break;  // a value left empty
            if (const std::optional<double> value = SavedNumber(value_)) {
                numberCell(*value, dateStyled, cell);
            } else {
                cell.kind = WorkbookCell::Error;
                cell.text = "a number cell that holds no number (" + QuotedText(value_) + ")";
            }
            break;
        case CellType::SharedString: {
            const std::int64_t shared = WholeNumberOf(value_).value_or(-1);
            if (shared < 0 || shared >= static_cast<std::int64_t>(strings_.size()))
                return stop("the workbook is damaged: " + place.text() + " names shared string \"" + QuotedText(value_) +
                            "\" of " + std::to_string(strings_.size()));
            cell.kind = WorkbookCell::Text;
            cell.text = strings_.at(static_cast<std::size_t>(shared));
            break;
        }
        case CellType::FormulaString:
        case CellType::InlineString:
            cell.kind = WorkbookCell::Text;
            cell.text = UnescapedXlsxText(value_);
            break;
        case CellType::Boolean:
            cell.kind = WorkbookCell::Text;
            cell.text = Trimmed(value_) == "1" ? "TRUE" : "FALSE";
            break;
        case CellType::Error:
            cell.kind = WorkbookCell::Error;
            cell.text = QuotedText(value_);
            break;
        case CellType::Date:
            if (std::optional<std::string> date = IsoDateText(value_)) {
                cell.kind = WorkbookCell::Date;
                cell.text = std::move(*date);
            } else {
                cell.kind = WorkbookCell::Error;
                cell.text = "a date cell that holds no date (" + QuotedText(value_) + ")";
            }
            break;
        case CellType::Unknown:
            break;
        }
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
