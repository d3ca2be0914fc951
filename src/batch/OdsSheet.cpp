// SPDX-License-Identifier: GPL-3.0-or-later
#include "OdsSheet.h"

#include "CellText.h"
#include "SheetNames.h"
#include "StreamedSheet.h"
#include "WorkbookLimits.h"
#include "XmlPart.h"

#include <algorithm>
#include <set>

namespace {

using Token = XmlPart::Token;

constexpr std::string_view TableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view OfficeNs = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view TextNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view StyleNs = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr std::string_view CalcExtNs = "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";

// A repeat count, held below `ceiling` so that sums of them cannot overflow; 1 when absent.
std::int64_t RepeatOf(std::string_view text, std::int64_t ceiling)
{
    const std::int64_t value = WholeNumberOf(text).value_or(1);
    return std::clamp<std::int64_t>(value, 1, ceiling);
}

// Reads one sheet of content.xml in a single forward pass. open leaves the parser just inside the
// chosen table, and each readValuedRow goes on from where the last one stopped; nothing is
// rewound. readRow, readCell and readParagraphs each consume the element the parser stands on, so
// a branch that returns early without skipping the rest would leave its caller in the wrong place.
// A failure is held in part_ until failed() copies it to message_.
class OdsSheet final : public StreamedSheet {
public:
    bool open(const QString& path, const std::string& sheet, std::string& message);

protected:
    bool readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies) override;

private:
    bool readRow(std::vector<WorkbookCell>& row, std::int64_t number);
    bool readCell(WorkbookCell& cell, const CellPlace& place);
    bool readParagraphs(std::string& text, const CellPlace& place);
    bool stop(const std::string& reason);
    bool failed();
    bool isElement(std::string_view space, std::string_view name) const { return part_.name() == name && part_.namespaceUri() == space; }

    // Declared before part_, which is opened on it: members are destroyed in reverse order, so the
    // archive outlives the parser.
    ZipArchive archive_;
    XmlPart part_;
    std::string sheetName_;
    // The depth of the chosen table's start element; a lower depth means the table has ended.
    int tableDepth_ = 0;
    // The number, from 1, of the next row element, with the repeats of those before it counted.
    std::int64_t nextRow_ = 1;
    std::string text_;
};

bool OdsSheet::open(const QString& path, const std::string& sheet, std::string& message)
{
    archive_ = OpenZipArchive(path, message);
    if (!archive_ || !part_.open(archive_.get(), "content.xml", message))
        return false;
    // The automatic styles come before the body: they say which tables are hidden.
    std::set<std::string, std::less<>> hiddenStyles;
    // The name of the style being read if it is a table style, else empty, so that properties met
    // under another family's style hide nothing.
    std::string tableStyle;
    std::vector<SheetName> sheets;
    while (part_.nextStartElement()) {
        if (isElement(StyleNs, "style")) {
            tableStyle = part_.attribute(StyleNs, "family") == "table" ? std::string(part_.attribute(StyleNs, "name")) : std::string();
        } else if (isElement(StyleNs, "table-properties")) {
            if (!tableStyle.empty() && part_.attribute(TableNs, "display") == "false")
                hiddenStyles.insert(tableStyle);
        } else if (isElement(TableNs, "table")) {
            // The name is copied out of the parser because skipElement below moves past the
            // attributes, while the list must last for the message.
            const SheetName name{std::string(part_.attribute(TableNs, "name")), hiddenStyles.contains(part_.attribute(TableNs, "style-name"))};
            // Without a name the first table not hidden is taken; a name matches a hidden table
            // too.
            if (sheet.empty() ? !name.hidden : name.name == sheet) {
                sheetName_ = name.name;
                tableDepth_ = part_.depth();
                return true;
            }
            // Only tables passed over are counted, so a match is returned before this limit is
            // tested.
            if (static_cast<std::int64_t>(sheets.size()) >= WorkbookLimits::Sheets) {
                message = "the workbook has more than " + std::to_string(WorkbookLimits::Sheets) + " sheets";
                return false;
            }
            sheets.push_back(name);
            if (!part_.skipElement())
                break;
        }
    }
    // The loop ends alike at the end of the part and at a failure; only failed() tells them apart.
    message = part_.failed() ? part_.message() : NoSuchSheet(sheets, sheet);
    return false;
}

// For a limit found here and not by the parser: the reason goes through part_, so that both sorts
// of failure reach message_ by the same way.
bool OdsSheet::stop(const std::string& reason)
{
    part_.fail(reason);
    return failed();
}

bool OdsSheet::failed()
{
    message_ = part_.message();
    return false;
}

bool OdsSheet::readValuedRow(std::vector<WorkbookCell>& row, std::int64_t& number, std::int64_t& copies)
{
    while (true) {
        const Token token = part_.next();
        if (token == XmlPart::Invalid)
            return failed();
        // The sheet's end: message_ is left alone, which is how a caller knows it from a failure.
        if (part_.depth() < tableDepth_ || token == XmlPart::EndDocument)
            return false;
        if (token != XmlPart::StartElement)
            continue;
        if (isElement(TableNs, "table-row")) {
            // A count past the sheet's end keeps its place there: a valued row after it is too many.
            copies = RepeatOf(part_.attribute(TableNs, "number-rows-repeated"), WorkbookLimits::Rows + 1);
            number = nextRow_;
            // Capped so that many repeated rows cannot add up without bound, yet still past the
            // limit. A row 5 repeated 1048577 times gives 1048578, so a valued row after it is
            // refused by StreamedSheet::next, while empty ones do no harm.
            nextRow_ = std::min(nextRow_ + copies, WorkbookLimits::Rows + 2);
            if (!readRow(row, number))
                return false;
            // A row without a value is not returned. It has moved nextRow_ on, and next() makes up
            // the gap from the following row's number.
            if (!row.empty())
                return true;
        } else if (isElement(TableNs, "table-row-group") || isElement(TableNs, "table-header-rows") || isElement(TableNs, "table-rows")) {
            continue;  // their rows are the sheet's rows
        } else if (!part_.skipElement()) {
            return failed();
        }
    }
}

// Adds cells only when one with a value comes, so the row ends at its last value. An empty cell
// repeated 3 times and then "x" repeated twice: column becomes 3, the row is resized to 3 and two
// copies are added, 5 cells in all.
bool OdsSheet::readRow(std::vector<WorkbookCell>& row, std::int64_t number)
{
    row.clear();
    std::int64_t column = 0;  // the columns so far, the empty ones at the end included
    std::int64_t rowBytes = 0;
    const int level = part_.depth();
    WorkbookCell cell;
    Token token;
    while (part_.nextWithin(level, token)) {
        if (token != XmlPart::StartElement)
            continue;
        const bool covered = isElement(TableNs, "covered-table-cell");
        if (!covered && !isElement(TableNs, "table-cell")) {
            if (!part_.skipElement())
                return failed();
            continue;
        }
        // Must be read before readCell, which moves the parser off this element's attributes.
        const std::int64_t repeat = RepeatOf(part_.attribute(TableNs, "number-columns-repeated"), WorkbookLimits::Columns + 1);
        const CellPlace place{sheetName_, column + 1, number};
        cell = WorkbookCell();
        // What lies under a merge is skipped and its cell stays Empty, but its columns still
        // count.
        if (covered ? !part_.skipElement() : !readCell(cell, place))
            return failed();
        // Empty cells cost only a count, so a row filled out with them to the sheet's edge takes
        // no memory. The cap is one past the last column, so a value after it fails the check
        // below.
        if (cell.kind == WorkbookCell::Empty) {
            column = std::min(column + repeat, WorkbookLimits::Columns + 1);
            continue;
        }
        // Tested before anything is inserted: at column 16383 a cell repeated twice makes 16385
        // and is refused.
        if (column + repeat > WorkbookLimits::Columns)
            return stop("sheet \"" + sheetName_ + "\", row " + std::to_string(number) + " has more than "
                        + std::to_string(WorkbookLimits::Columns) + " columns, more than a spreadsheet holds");
        // Each copy holds its own text, so the repeat multiplies it: 1 MiB repeated 17 times is
        // over the 16 MiB limit.
        rowBytes += static_cast<std::int64_t>(cell.text.size()) * repeat;
        if (rowBytes > WorkbookLimits::RowBytes)
            return stop("sheet \"" + sheetName_ + "\", row " + std::to_string(number) + " holds more than "
                        + std::to_string(WorkbookLimits::RowBytes >> 20) + " MiB of text");
        // Fills the columns skipped since the last value with Empty cells.
        row.resize(static_cast<std::size_t>(column));
        row.insert(row.end(), static_cast<std::size_t>(repeat), cell);
        column += repeat;
    }
    return part_.failed() ? failed() : true;
}

bool OdsSheet::readCell(WorkbookCell& cell, const CellPlace& place)
{
    // The attributes last only until the next token: the value is made of them now, and the
    // paragraphs read after for a text cell.
    const std::string_view type = part_.attribute(OfficeNs, "value-type");
    // Tested ahead of the office type, so that a cell marked as an error is not read as the number
    // or string also saved in it.
    const bool error = part_.attribute(CalcExtNs, "value-type") == "error";
    const bool hasStringValue = !part_.attribute(OfficeNs, "string-value").empty();
    bool needsText = false;
    if (error) {
        cell.kind = WorkbookCell::Error;
        needsText = true;
    } else if (type == "float" || type == "percentage" || type == "currency") {
        const std::string_view saved = part_.attribute(OfficeNs, "value");
        // A value that does not parse makes an Error cell, not a failure: the rest of the sheet is
        // still read.
        if (const std::optional<double> value = SavedNumber(saved)) {
            cell.kind = WorkbookCell::Number;
            cell.text = ShortestNumberText(*value);
        } else {
            cell.kind = WorkbookCell::Error;
            cell.text = "a number cell that holds no number (" + QuotedText(saved) + ")";
        }
    } else if (type == "date") {
        const std::string_view saved = part_.attribute(OfficeNs, "date-value");
        if (std::optional<std::string> date = IsoDateText(saved)) {
            cell.kind = WorkbookCell::Date;
            cell.text = std::move(*date);
        } else {
            cell.kind = WorkbookCell::Error;
            cell.text = "a date cell that holds no date of the years 1 to 9999 (" + QuotedText(saved) + ")";
        }
    } else if (type == "time") {
        cell.kind = WorkbookCell::Error;
        cell.text = "a time cell (" + QuotedText(part_.attribute(OfficeNs, "time-value")) + "), not a date or a number";
    } else if (type == "boolean") {
        cell.kind = WorkbookCell::Text;
        // Any saved value but "true", a missing one included, reads as FALSE.
        cell.text = part_.attribute(OfficeNs, "boolean-value") == "true" ? "TRUE" : "FALSE";
    } else if (hasStringValue) {
        // A formula's text result.
        cell.kind = WorkbookCell::Text;
        if (!AppendCellText(part_, cell.text, part_.attribute(OfficeNs, "string-value"), place))
            return false;
    } else {
        // A text cell, or a cell with text but no type.
        cell.kind = WorkbookCell::Text;
        needsText = true;
    }
    // The value came from the attributes; the paragraphs only show it formatted, so they are
    // skipped.
    if (!needsText)
        return part_.skipElement();
    text_.clear();
    if (!readParagraphs(text_, place))
        return false;
    // The stand-by text keeps an error cell without paragraphs from being turned Empty below.
    if (error)
        cell.text = text_.empty() ? "#VALUE!" : QuotedText(text_);
    else
        cell.text = text_;
    // A cell with only a style comes this way too, and must not count as a value, or it would
    // lengthen the row.
    if (cell.text.empty())
        cell.kind = WorkbookCell::Empty;
    return true;
}

// Joins the cell's own paragraphs with line feeds: "a" and "b" give "a\nb". Text counts only while
// paragraphDepth is above 0, so white space between paragraphs is left out.
bool OdsSheet::readParagraphs(std::string& text, const CellPlace& place)
{
    const int level = part_.depth();
    int paragraphs = 0;
    int paragraphDepth = 0;
    Token token;
    while (part_.nextWithin(level, token)) {
        // The parser has come out of the paragraph, so the next p or h starts a new one.
        if (paragraphDepth > part_.depth())
            paragraphDepth = 0;
        if (token == XmlPart::Characters) {
            if (paragraphDepth > 0 && !AppendCellText(part_, text, part_.text(), place))
                return false;
            continue;
        }
        if (token != XmlPart::StartElement)
            continue;
        const bool inText = part_.namespaceUri() == TextNs;
        const std::string_view name = part_.name();
        if (inText && paragraphDepth == 0 && (name == "p" || name == "h")) {
            paragraphDepth = part_.depth();
            // Empty paragraphs are counted as well: an empty one followed by "b" gives "\nb".
            if (paragraphs++ > 0 && !AppendCellText(part_, text, "\n", place))
                return false;
        } else if (paragraphDepth == 0 || (inText && name == "note") || !inText) {
            // An annotation, a drawing, a footnote: not the cell's text.
            if (!part_.skipElement())
                return false;
        } else if (name == "s") {
            // One element stands for a run of spaces, a single one when the count is absent.
            const std::int64_t spaces = RepeatOf(part_.attribute(TextNs, "c"), WorkbookLimits::CellBytes + 1);
            // Text already too long is handed over, so that the refusal and its place come from
            // AppendCellText as for any other text.
            if (static_cast<std::int64_t>(text.size()) + spaces > WorkbookLimits::CellBytes)
                return AppendCellText(part_, text, std::string(WorkbookLimits::CellBytes + 1, ' '), place);
            text.append(static_cast<std::size_t>(spaces), ' ');
        } else if (name == "tab" || name == "line-break") {
            // Other text elements, such as a span, match no branch: the loop goes on into them and
            // their characters are added as the paragraph's.
            if (!AppendCellText(part_, text, name == "tab" ? "\t" : "\n", place))
                return false;
        }
    }
    return !part_.failed();
}

}  // namespace

std::unique_ptr<WorkbookReader> OpenOdsSheet(const QString& path, const std::string& sheet, std::string& message)
{
    return OpenedSheet<OdsSheet>(path, sheet, message);
}
