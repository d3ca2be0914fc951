// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsxSheet.h"

#include "CellText.h"
#include "SheetNames.h"
#include "StreamedSheet.h"
#include "WorkbookLimits.h"
#include "XlsxParts.h"

#include <cmath>

namespace {

// The column (1 for A) of a cell reference such as "AB12"; 0 when it is none.
std::int64_t ColumnOf(std::string_view reference)
{
    // The letters are digits of a base-26 number without a zero. For "AB", A gives 1, then B gives
    // 1 * 26 + 2 = 28.
    std::int64_t column = 0;
    std::size_t i = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
        column = column * 26 + (reference[i] - 'A' + 1);
        // Stopping at the first value past the limit keeps a long run of letters from overflowing.
        // The result, one past the limit, lets startCell() report too many columns instead of a
        // damaged cell name.
        if (column > WorkbookLimits::Columns)
            return WorkbookLimits::Columns + 1;
    }
    // Letters alone or digits alone name no cell. The row digits must form a number of at least 1,
    // but they are not compared with the row being read.
    if (i == 0 || WholeNumberOf(reference.substr(i)).value_or(0) < 1)
        return 0;
    return column;
}

// A cell's t attribute.
enum class CellType { Number, SharedString, FormulaString, InlineString, Boolean, Error, Date, Unknown };

CellType CellTypeOf(std::string_view type)
{
    // A cell with no type is a number.
    static constexpr std::pair<std::string_view, CellType> types[] = {
        {"", CellType::Number},
        {"n", CellType::Number},
        {"s", CellType::SharedString},
        {"str", CellType::FormulaString},
        {"inlineStr", CellType::InlineString},
        {"b", CellType::Boolean},
        {"e", CellType::Error},
        {"d", CellType::Date},
    };
    for (const auto& [name, kind] : types)
        if (type == name)
            return kind;
    // startCell() fails the sheet on this value, so endCell() has nothing to convert for it.
    return CellType::Unknown;
}

// The sheet is parsed by expat's callbacks straight into cells, without tokens in between:
// the parser is suspended at the end of each row with a value, so that a row is handed out
// before the next is read and memory stays bounded by a row.
class XlsxSheet final : public StreamedSheet {
public:
    XlsxSheet() = default;
    // The parser holds this object's address as the callbacks' user data, so the object must stay
    // where it is. Deleting the copies rules out moves as well.
    XlsxSheet(const XlsxSheet&) = delete;
    XlsxSheet& operator=(const XlsxSheet&) = delete;
    bool open(const QString& path, const std::string& sheet, std::string& message);

protected:
    bool readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies) override;

private:
    static void OnStart(void* sheet, const char* name, const char** attributes);
    static void OnEnd(void* sheet, const char* name);
    static void OnText(void* sheet, const char* text, int size);
    static void OnDoctype(void* sheet, const char* name, const char* system, const char* publicId, int internal);

    // One step of parsing: resumes a suspended parser or feeds it one more chunk. It may end with
    // a row ready, a failure, the end of the rows, or none of these, so callers loop on the flags.
    void parseMore();
    void fail(std::string reason);
    void startRow(const char** attributes);
    void startCell(const char** attributes);
    void startInCell(std::string_view name);
    void endCell();
    void endRow();
    // A number cell's value with its format: its number, or its date where the format shows one.
    void numberCell(double value, bool dateStyled, WorkbookCell& cell) const;

    // Members are destroyed in reverse order, so the part's stream goes before the archive it was
    // opened from.
    ZipArchive archive_;
    ZipPartStream part_;
    std::string partName_;
    XmlParser parser_;
    SharedStrings strings_;
    std::vector<bool> dateStyles_;
    bool date1904_ = false;
    std::string sheetName_;

    // Where the parser is.
    int depth_ = 0;
    // 0 when nothing is skipped. Otherwise everything below that element is ignored until its own
    // end tag resets this.
    int skipDepth_ = 0;  // inside an element of no interest, at that depth
    // 0 before sheetData, its depth while inside, and -1 once it has ended. parseMore() relies on
    // the -1 to tell a wanted stop from an error.
    int sheetDataDepth_ = 0;
    int rowDepth_ = 0;
    int cellDepth_ = 0;
    bool inInline_ = false;
    bool collecting_ = false;
    // Bytes given to the parser since it last called back. ReadNextChunk() refuses to go on when
    // this passes the token limit, which bounds what a single unfinished token can make the parser
    // hold.
    std::int64_t fedSinceCallback_ = 0;
    bool suspended_ = false;
    bool lastChunk_ = false;
    bool finished_ = false;
    bool failed_ = false;

    // The row being read.
    std::vector<WorkbookCell> row_;
    // Set by endRow() when row_ is complete, cleared by readValuedRow() when the row is handed
    // out.
    bool rowReady_ = false;
    std::int64_t rowNumber_ = 0;
    // The last row number seen, rows without a value included, so that a row without a number
    // continues from it.
    std::int64_t lastRow_ = 0;
    std::int64_t lastColumn_ = 0;
    std::int64_t rowBytes_ = 0;
    // The cell being read.
    std::int64_t column_ = 0;
    CellType type_ = CellType::Number;
    bool dateStyled_ = false;
    bool hasValue_ = false;
    bool hasFormula_ = false;
    // The raw characters collected so far. endCell() interprets them according to type_.
    std::string value_;
};

// An element's local name: expat gives it as written, with any prefix ("x:c").
std::string_view LocalName(const char* name)
{
    const std::string_view qualified(name);
    const std::size_t colon = qualified.rfind(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

std::string_view AttributeOf(const char** attributes, std::string_view name)
{
    // expat passes names and values alternately, ended by a null pointer. A missing attribute and
    // an empty one both come back as an empty view. The view points into the parser's memory, so
    // it must be used or copied before the callback returns.
    for (; *attributes; attributes += 2) {
        if (LocalName(attributes[0]) == name)
            return attributes[1];
    }
    return {};
}

bool XlsxSheet::open(const QString& path, const std::string& sheet, std::string& message)
{
    // The order matters: the workbook names the parts, and the styles and shared strings must be
    // loaded before the sheet, because startCell() and endCell() look them up while parsing.
    archive_ = OpenZipArchive(path, message);
    if (!archive_)
        return false;
    XlsxWorkbook workbook;
    if (!ReadXlsxWorkbook(archive_.get(), workbook, message))
        return false;
    std::vector<SheetName> names;
    // The names keep the order of workbook.sheets, so that the chosen index fits both lists.
    for (const XlsxSheetEntry& entry : workbook.sheets)
        names.push_back({entry.name, entry.hidden});
    const int chosen = ChooseSheet(names, sheet, message);
    if (chosen < 0)
        return false;
    const XlsxSheetEntry& entry = workbook.sheets[static_cast<std::size_t>(chosen)];
    partName_ = workbook.sheetPart(entry);
    sheetName_ = entry.name;
    if (partName_.empty()) {
        message = "the workbook is damaged: its sheet \"" + sheetName_ + "\" has no part";
        return false;
    }
    date1904_ = workbook.date1904;
    // Without a styles part dateStyles_ stays empty, and startCell() then treats no cell as a
    // date.
    if (!workbook.stylesPart.empty() && !ReadXlsxDateStyles(archive_.get(), workbook.stylesPart, dateStyles_, message))
        return false;
    if (!workbook.sharedStringsPart.empty() && !strings_.read(archive_.get(), workbook.sharedStringsPart, message))
        return false;
    // The sheet is the last part read: it may be inflated ahead while it is parsed.
    if (!part_.open(archive_.get(), partName_, message, true))
        return false;
    parser_ = MakeXmlParser({this, OnStart, OnEnd, OnText, OnDoctype}, message);
    if (!parser_)
        return false;
    // A sheet that fails before its rows fails to open; a failure in them is next()'s.
    do
        parseMore();
    while (!failed_ && !finished_ && sheetDataDepth_ == 0);
    if (failed_ && sheetDataDepth_ == 0) {
        message = message_;
        return false;
    }
    // The loop may already have parsed as far as the first row with a value. That row waits in
    // row_ with rowReady_ set until readValuedRow() takes it.
    return true;
}

void XlsxSheet::fail(std::string reason)
{
    // The first reason wins. After a callback fails, the parser's stop comes back to parseMore()
    // as an error, and its "not well-formed" message must not replace the real cause.
    if (failed_)
        return;
    failed_ = true;
    message_ = std::move(reason);
    // A stop that cannot be resumed. expat may still deliver a callback or so after it, which is
    // why the callbacks test failed_.
    XML_StopParser(parser_.get(), XML_FALSE);
}

void XlsxSheet::parseMore()
{
    XML_Status status;
    // A suspended parser still holds unparsed bytes of its last chunk and takes no new ones until
    // resumed. lastChunk_ keeps describing that chunk, so finishing the final one after a resume
    // still ends the sheet.
    if (suspended_) {
        suspended_ = false;
        status = XML_ResumeParser(parser_.get());
    } else {
        std::string reason;
        const std::int64_t count = ReadNextChunk(parser_.get(), part_, partName_, fedSinceCallback_, reason);
        if (count < 0) {
            fail(reason);
            return;
        }
        // An empty read is the end of the part. It is still passed to the parser, marked final, so
        // that a truncated document is reported as an error.
        lastChunk_ = count == 0;
        // Added before parsing, so that a callback during this chunk sets the count back to 0.
        fedSinceCallback_ += count;
        status = XML_ParseBuffer(parser_.get(), static_cast<int>(count), lastChunk_);
    }
    if (status == XML_STATUS_SUSPENDED) {
        suspended_ = true;
    } else if (status == XML_STATUS_ERROR) {
        // The end of the rows stops the parser: what follows them is not read.
        if (sheetDataDepth_ < 0)
            finished_ = true;
        else
            fail(NotWellFormed(parser_.get(), partName_));
    } else if (lastChunk_) {
        finished_ = true;
    }
}

bool XlsxSheet::readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies)
{
    copies = 1;
    // One row may span many chunks, and one chunk may hold many rows, so this steps until a row is
    // ready or nothing more can come.
    while (!rowReady_ && !failed_ && !finished_)
        parseMore();
    // False stands for both the end of the rows and a failure. In the second case fail() has left
    // the reason in message_.
    if (!rowReady_)
        return false;
    rowReady_ = false;
    // The swap hands the cells over without copying them. row_ takes the caller's old vector,
    // whose contents startRow() clears before the next row is filled.
    row.swap(row_);
    number = rowNumber_;
    return true;
}

void XlsxSheet::OnStart(void* data, const char* name, const char** attributes)
{
    auto* sheet = static_cast<XlsxSheet*>(data);
    sheet->fedSinceCallback_ = 0;
    // Counted before the skip and failure checks, since OnEnd() takes one off for skipped elements
    // too.
    if (++sheet->depth_ > WorkbookLimits::XmlDepth)
        return sheet->fail(TooDeep(sheet->partName_));
    if (sheet->skipDepth_ > 0 || sheet->failed_)
        return;
    const std::string_view local = LocalName(name);
    // Elements ahead of sheetData are passed over without being skipped, so it is found at
    // whatever depth it lies.
    if (sheet->sheetDataDepth_ == 0) {
        if (local == "sheetData")
            sheet->sheetDataDepth_ = sheet->depth_;
    } else if (sheet->rowDepth_ == 0) {
        if (local == "row")
            sheet->startRow(attributes);
        else
            sheet->skipDepth_ = sheet->depth_;
    } else if (sheet->cellDepth_ == 0) {
        if (local == "c")
            sheet->startCell(attributes);
        else
            sheet->skipDepth_ = sheet->depth_;
    } else {
        sheet->startInCell(local);
    }
}

void XlsxSheet::startInCell(std::string_view name)
{
    // A direct child of the cell. With worksheet at depth 1, sheetData at 2, row at 3 and c at 4,
    // this is depth 5. A rich text run's t lies at 7, inside is and r.
    if (depth_ == cellDepth_ + 1) {
        if (name == "v" && type_ != CellType::InlineString) {
            // Set at the start tag, so that an empty v still counts as a value, which endCell()
            // then judges by the cell's type.
            hasValue_ = collecting_ = true;
        } else if (name == "is" && type_ == CellType::InlineString) {
            hasValue_ = inInline_ = true;
        } else {
            // The formula's text is skipped. That there was one is remembered, so that endCell()
            // can report a formula saved without its result instead of dropping the cell.
            hasFormula_ = hasFormula_ || name == "f";
            skipDepth_ = depth_;
        }
    } else if (inInline_ && name == "t") {
        collecting_ = true;  // a string's text, or a rich text run's
    } else if (!inInline_ || name == "rPh" || name == "rPr") {
        // A phonetic run, a run's font: not the cell's text.
        skipDepth_ = depth_;
    }
}

void XlsxSheet::OnEnd(void* data, const char*)
{
    auto* sheet = static_cast<XlsxSheet*>(data);
    sheet->fedSinceCallback_ = 0;
    // The depth of the element now ending. depth_ itself is already back to its parent's.
    const int depth = sheet->depth_--;
    if (sheet->failed_)
        return;
    if (sheet->skipDepth_ > 0) {
        if (depth == sheet->skipDepth_)
            sheet->skipDepth_ = 0;
        return;
    }
    // Any end tag outside a skipped element ends collection, so white space between the t elements
    // of an inline string does not get into the value.
    sheet->collecting_ = false;
    if (depth == sheet->cellDepth_) {
        sheet->cellDepth_ = 0;
        sheet->endCell();
    } else if (depth == sheet->cellDepth_ + 1) {
        sheet->inInline_ = false;
    } else if (depth == sheet->rowDepth_) {
        sheet->rowDepth_ = 0;
        sheet->endRow();
    } else if (depth == sheet->sheetDataDepth_) {
        // Set before the stop, so that parseMore() takes the resulting error status for the end of
        // the rows.
        sheet->sheetDataDepth_ = -1;
        XML_StopParser(sheet->parser_.get(), XML_FALSE);
    }
}

void XlsxSheet::OnText(void* data, const char* text, int size)
{
    auto* sheet = static_cast<XlsxSheet*>(data);
    sheet->fedSinceCallback_ = 0;
    if (!sheet->collecting_ || sheet->skipDepth_ > 0 || sheet->failed_)
        return;
    // expat may deliver one text in several pieces, so the limit is checked against the total
    // before each piece is appended.
    if (static_cast<std::int64_t>(sheet->value_.size()) + size > WorkbookLimits::CellBytes)
        return sheet->fail(CellPlace{sheet->sheetName_, sheet->column_, sheet->rowNumber_}.text() + " holds more than "
                           + std::to_string(WorkbookLimits::CellBytes >> 20) + " MiB of text, more than a cell holds");
    sheet->value_.append(text, static_cast<std::size_t>(size));
}

void XlsxSheet::OnDoctype(void* data, const char*, const char*, const char*, int)
{
    auto* sheet = static_cast<XlsxSheet*>(data);
    sheet->fail(DeclaresDoctype(sheet->partName_));
}

void XlsxSheet::startRow(const char** attributes)
{
    const std::string_view reference = AttributeOf(attributes, "r");
    // A row without a number follows the last one: after row 7 it is row 8. A number that cannot
    // be read becomes 0 and is refused below.
    const std::int64_t number = reference.empty() ? lastRow_ + 1 : WholeNumberOf(reference).value_or(0);
    if (number < 1)
        return fail("the workbook is damaged: sheet \"" + sheetName_ + "\" has a row numbered \"" + QuotedText(reference) + "\"");
    // Row numbers must rise strictly, so a repeated row is refused as well. Gaps are allowed.
    if (number <= lastRow_)
        return fail("the workbook is damaged: sheet \"" + sheetName_ + "\" has its rows out of order at row " + std::to_string(number));
    if (number > WorkbookLimits::Rows)
        return fail("sheet \"" + sheetName_ + "\" has more than " + std::to_string(WorkbookLimits::Rows) + " rows, more than a spreadsheet holds");
    lastRow_ = rowNumber_ = number;
    rowDepth_ = depth_;
    row_.clear();
    lastColumn_ = 0;
    rowBytes_ = 0;
}

void XlsxSheet::startCell(const char** attributes)
{
    const std::string_view reference = AttributeOf(attributes, "r");
    // A cell without a reference takes the column after the previous cell. From ColumnOf(), 0
    // means a bad name and one past the limit means too many columns.
    column_ = reference.empty() ? lastColumn_ + 1 : ColumnOf(reference);
    if (column_ == 0)
        return fail("the workbook is damaged: sheet \"" + sheetName_ + "\" has a cell named \"" + QuotedText(reference) + "\"");
    if (column_ > WorkbookLimits::Columns)
        return fail("sheet \"" + sheetName_ + "\", row " + std::to_string(rowNumber_) + " has more than "
                    + std::to_string(WorkbookLimits::Columns) + " columns, more than a spreadsheet holds");
    const CellPlace place{sheetName_, column_, rowNumber_};
    // Strictly rising columns also guarantee that row_ is never longer than column_ - 1 when
    // endCell() adds to it.
    if (column_ <= lastColumn_)
        return fail("the workbook is damaged: " + place.text() + " is out of order");
    lastColumn_ = column_;
    const std::string_view typeText = AttributeOf(attributes, "t");
    type_ = CellTypeOf(typeText);
    if (type_ == CellType::Unknown)
        return fail("the workbook is damaged: " + place.text() + " has the unknown type \"" + QuotedText(typeText) + "\"");
    const std::optional<std::int64_t> style = WholeNumberOf(AttributeOf(attributes, "s"));
    // A style past the end of the table counts as no date. The range check has to come before the
    // lookup, which does not check its index.
    dateStyled_ = style && *style < static_cast<std::int64_t>(dateStyles_.size()) && dateStyles_[static_cast<std::size_t>(*style)];
    cellDepth_ = depth_;
    value_.clear();
    hasValue_ = hasFormula_ = inInline_ = false;
}

void XlsxSheet::endRow()
{
    if (row_.empty())
        return;  // a row without a value: its number is all that counts
    rowReady_ = true;
    // A stop that can be resumed: the parse call returns as suspended, and parseMore() later
    // continues right after this row.
    XML_StopParser(parser_.get(), XML_TRUE);
}

void XlsxSheet::endCell()
{
    const CellPlace place{sheetName_, column_, rowNumber_};
    WorkbookCell cell;
    if (!hasValue_) {
        if (hasFormula_) {
            cell.kind = WorkbookCell::Error;
            cell.text = "a formula without a saved value (open the workbook in a spreadsheet program and save it)";
        }
    } else {
        switch (type_) {
        case CellType::Number:
            if (Trimmed(value_).empty())
                break;  // a value left empty
            if (const std::optional<double> value = SavedNumber(value_)) {
                numberCell(*value, dateStyled_, cell);
            } else {
                cell.kind = WorkbookCell::Error;
                cell.text = "a number cell that holds no number (" + QuotedText(value_) + ")";
            }
            break;
        case CellType::SharedString: {
            const std::int64_t shared = WholeNumberOf(value_).value_or(-1);
            // SharedStrings::at() checks nothing, so the index must be proved in range here.
            // Indexes count from 0, and text that is no number becomes -1.
            if (shared < 0 || shared >= static_cast<std::int64_t>(strings_.size()))
                return fail("the workbook is damaged: " + place.text() + " names shared string \"" + QuotedText(value_) + "\" of "
                            + std::to_string(strings_.size()));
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
        case CellType::Unknown: break;
        }
    }
    // Errors are kept even when their text is empty, so that they are not mistaken for empty
    // cells.
    if (cell.text.empty() && cell.kind != WorkbookCell::Error)
        return;  // an empty string is an empty cell
    // Each cell may be within its own limit while a whole row of them is not, so the row's total
    // is bounded separately.
    rowBytes_ += static_cast<std::int64_t>(cell.text.size());
    if (rowBytes_ > WorkbookLimits::RowBytes)
        return fail("sheet \"" + sheetName_ + "\", row " + std::to_string(rowNumber_) + " holds more than "
                    + std::to_string(WorkbookLimits::RowBytes >> 20) + " MiB of text");
    // Columns left out are filled with default cells, so that a cell's index is its column less
    // one. After a value in A, one in D resizes the row to 3 and lands at index 3.
    row_.resize(static_cast<std::size_t>(column_ - 1));
    row_.push_back(std::move(cell));
}

void XlsxSheet::numberCell(double value, bool dateStyled, WorkbookCell& cell) const
{
    // Without a date format the number is written as it is. With one, the time of day is dropped
    // and the whole day is turned into a date, or into an error that says why there is none.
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
    // 45000.999999999 is less than a tenth of a millisecond before midnight and becomes day 45001,
    // while 45000.99999, nearly a second before, stays 45000.
    const double day = std::floor(value + HalfMillisecond);
    // Assumed until a date is found, so that the early returns below need to set only the text.
    cell.kind = WorkbookCell::Error;
    const std::string shown = ShortestNumberText(value);
    // In the 1900 system 0.5 is noon without a date, because days start at 1. In the 1904 system
    // day 0 is a real date, so only negative days are refused.
    if (date1904_ ? day < 0 : day < 1) {
        cell.text = "not a date: the date-formatted number " + shown + " is a time of day or a day before " + (date1904_ ? "1904" : "1900");
        return;
    }
    // Both systems go on as 1900 serials: day 0 of 1904 becomes 1462, which is 1 January 1904.
    const double serial = date1904_ ? day + DaysFrom1900To1904 : day;
    // Compared as a double, before the conversion to an integer below, which is undefined for
    // values too large to fit.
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
    // Counted from 30 December 1899, serials after the fictitious day are right as they stand, and
    // earlier ones are a day short. Serial 59 becomes 60, 28 February 1900; serial 61 stays 61, 1
    // March 1900.
    cell.text = DayText(serial < FictitiousLeapDay ? days + 1 : days);
}

}  // namespace

std::unique_ptr<WorkbookReader> OpenXlsxSheet(const QString& path, const std::string& sheet, std::string& message)
{
    return OpenedSheet<XlsxSheet>(path, sheet, message);
}
