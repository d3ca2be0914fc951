// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsxOutput.h"

#include "BatchTotals.h"
#include "reports/SafeFileWrite.h"
#include "stores/QuotedFileName.h"
#include "taxyear/DaySerial.h"
#include "taxyear/InputRules.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t NotAnInput = BatchColumns::NotAnInput;
constexpr std::size_t CharactersInACell = 32767;  // a spreadsheet cell holds no more
constexpr std::size_t WidestColumn = 60;          // characters; longer texts wrap out of sight

// The encoded cells of a row: a tag, then a double or a length and the bytes.
// General: a number shown as it is, where its column's format would round it.
enum Tag : char { Empty = 'E', Number = 'N', General = 'G', Date = 'D', Text = 'S' };

void PutNumber(std::string& text, Tag tag, double value)
{
    text += tag;
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    text.append(bytes, sizeof value);
}

std::size_t Utf8Characters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// UTF-8 as a workbook needs it: a byte that is not part of a UTF-8 character is taken as
// Latin-1 (a file saved by an older spreadsheet), and the text is cut where a cell ends.
// Returns whether it was cut.
bool PutText(std::string& text, std::string_view cell)
{
    text += Text;
    const std::size_t lengthAt = text.size();
    text.append(sizeof(std::uint32_t), '\0');
    std::size_t characters = 0;
    for (std::size_t i = 0; i < cell.size() && characters < CharactersInACell; ++characters) {
        const auto byte = static_cast<unsigned char>(cell[i]);
        std::size_t length = byte < 0x80                   ? 1
                             : byte >= 0xC2 && byte < 0xE0 ? 2
                             : byte >= 0xE0 && byte < 0xF0 ? 3
                             : byte >= 0xF0 && byte < 0xF5 ? 4
                                                           : 0;
        for (std::size_t k = 1; k < length; ++k)
            if (i + k >= cell.size() || (static_cast<unsigned char>(cell[i + k]) & 0xC0) != 0x80)
                length = 0;
        if (byte == 0) {
            i += 1;  // the one byte a cell's text cannot hold
            --characters;
        } else if (length > 0) {
            text.append(cell.substr(i, length));
            i += length;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
            i += 1;
        }
    }
    const auto length = static_cast<std::uint32_t>(text.size() - lengthAt - sizeof(std::uint32_t));
    std::memcpy(text.data() + lengthAt, &length, sizeof length);
    return characters == CharactersInACell && Utf8Characters(cell) > CharactersInACell;
}

// How many characters a number takes as its format shows it.
std::size_t NumberWidth(double value, int decimals)
{
    std::size_t width = value < 0 ? 2 : 1;
    for (double rest = std::fabs(value); rest >= 10 && width < WidestColumn; rest /= 10)
        ++width;
    return width + (decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0);
}

enum class CellKind { Text, Number, Date };

struct ColumnFormat {
    CellKind kind = CellKind::Text;
    int decimals = 0;
    lxw_format* format = nullptr;
};

}  // namespace

std::string DecimalsFormat(int decimals)
{
    return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
}

struct XlsxOutput::Workbook {
    explicit Workbook(const QString& target) : path(target), file(target, {QStringLiteral("xlsx")}) {}
    QString path;
    SafeFileWrite file;  // in the checked folder, put in place once whole
    QByteArray folder;   // for the workbook's scratch files: the same folder
    bool errorColumn = true;
    std::string problem;
    lxw_workbook* book = nullptr;
    std::vector<lxw_worksheet*> sheets;
    lxw_format* bold = nullptr;
    lxw_format* date = nullptr;
    const Calculator* calculator = nullptr;
    char decimal = '.';
    std::vector<std::size_t> input;  // of the file's columns
    std::vector<std::string> names;  // of every column
    std::vector<ColumnFormat> formats;
    std::vector<std::size_t> widths;
    lxw_row_t row = 0;  // the next row of the present sheet
    lxw_row_t rowsPerSheet = LXW_ROW_MAX;

    std::vector<std::pair<int, lxw_format*>> numberFormats;

    // One format for each count of decimals: a second format equal to the first would be
    // looked up again for every cell written with it.
    lxw_format* numberFormat(int decimals)
    {
        if (!book)
            return nullptr;  // a workbook that could not be begun still encodes its rows
        for (const auto& [known, format] : numberFormats)
            if (known == decimals)
                return format;
        lxw_format* format = workbook_add_format(book);
        format_set_num_format(format, DecimalsFormat(decimals).c_str());
        numberFormats.emplace_back(decimals, format);
        return format;
    }

    void addSheet()
    {
        const std::string name = sheets.empty() ? std::string("Results") : "Results " + std::to_string(sheets.size() + 1);
        lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
        sheets.push_back(sheet);
        for (std::size_t column = 0; column < names.size(); ++column)
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column), names[column].c_str(), bold);
        worksheet_freeze_panes(sheet, 1, 0);
        row = 1;
    }

    void fail(const std::string& why)
    {
        if (problem.empty())
            problem = QStringLiteral("The workbook could not be written to %1: %2.").arg(QuotedFileName(path), QString::fromStdString(why)).toStdString();
    }
};

static_assert(XlsxOutput::SheetRows == LXW_ROW_MAX);

XlsxOutput::XlsxOutput(const QString& path, bool errorColumn, std::uint32_t rowsPerSheet) : workbook_(std::make_unique<Workbook>(path))
{
    Workbook& w = *workbook_;
    w.rowsPerSheet = rowsPerSheet;
    w.errorColumn = errorColumn;
    if (!w.file.isOpen()) {
        w.fail(w.file.error().toStdString());
        return;
    }
    // libxlsxwriter opens its files by name: the names given reach the file being written and
    // its folder as they were opened, whatever the target's name leads to by now. The rows wait
    // in unnamed files of that folder, not in memory or a /tmp that may be small.
    w.folder = w.file.folderPath();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = w.folder.data();
    w.book = workbook_new_opt(w.file.writePath().constData(), &options);
    if (!w.book) {
        w.fail("the workbook could not be begun");
        return;
    }
    w.bold = workbook_add_format(w.book);
    format_set_bold(w.bold);
    w.date = workbook_add_format(w.book);
    format_set_num_format(w.date, "dd/mm/yyyy");
}

XlsxOutput::~XlsxOutput()
{
    Workbook& w = *workbook_;
    if (w.book)
        lxw_workbook_free(w.book);  // nothing more is written; the file is abandoned
}

void XlsxOutput::begin(const BatchColumns& columns)
{
    Workbook& w = *workbook_;
    w.calculator = columns.calculator;
    w.decimal = columns.dialect.decimal;
    w.input = columns.input;
    w.names = columns.names;
    for (std::size_t column = 0; column < columns.input.size(); ++column) {
        ColumnFormat format;
        if (columns.input[column] != NotAnInput) {
            const InputDescription& rule = columns.calculator->inputs[columns.input[column]];
            if (rule.kind == InputKind::Number)
                format = {CellKind::Number, rule.decimals, w.numberFormat(rule.decimals)};
            else if (rule.kind == InputKind::Date)
                format = {CellKind::Date, 0, w.date};
        }
        w.formats.push_back(format);
    }
    for (const OutputDescription& output : columns.calculator->outputs) {
        w.names.push_back(output.name);
        w.formats.push_back({CellKind::Number, output.decimals, w.numberFormat(output.decimals)});
    }
    if (w.errorColumn) {
        w.names.emplace_back("Error");
        w.formats.push_back({});
    }
    for (const std::string& name : w.names)
        w.widths.push_back(Utf8Characters(name) + 2);  // a bold header is a little wider
    if (w.book)
        w.addSheet();
}

void XlsxOutput::encode(const BatchRow& row, std::string& text) const
{
    const Workbook& w = *workbook_;
    const std::vector<std::string_view>& cells = *row.cells;
    std::string number;
    std::string cut;  // the columns of the cells cut
    for (std::size_t column = 0; column < w.input.size(); ++column) {
        if (column >= cells.size() || cells[column].empty()) {
            text += Empty;
            continue;
        }
        const std::string_view cell = cells[column];
        const ColumnFormat& format = w.formats[column];
        double value = 0;
        int decimals = 0;
        if (format.kind == CellKind::Number) {
            // A decimal comma is read as the batch reads it; a thousands separator leaves text.
            number.assign(cell);
            if (w.decimal == ',' && number.find('.') == std::string::npos)
                std::replace(number.begin(), number.end(), ',', '.');
            if (ParsePlainNumber(number, value, decimals)) {
                // More decimals than the field takes are shown, not rounded away: general format.
                PutNumber(text, decimals <= format.decimals ? Number : General, value);
                continue;
            }
        } else if (format.kind == CellKind::Date) {
            std::optional<int> serial = ParseDaySerial(cell);
            if (!serial)
                serial = ParseIsoDaySerial(cell);
            if (serial) {
                PutNumber(text, Date, *serial);
                continue;
            }
        }
        if (PutText(text, cell))
            cut += (cut.empty() ? "" : ", ") + w.names[column];
    }
    for (std::size_t i = 0; i < w.calculator->outputs.size(); ++i) {
        if (row.outputs)
            PutNumber(text, Number, (*row.outputs)[i]);  // as the batch writes it: rounded, or to the millionth
        else
            text += Empty;
    }
    if (w.errorColumn) {
        // Nothing is cut without a word: the row's Error says which cells a workbook cannot hold whole.
        std::string error(row.error);
        if (!cut.empty())
            error += (error.empty() ? "" : "; ") + cut + ": longer than a workbook cell holds (" + std::to_string(CharactersInACell)
                     + " characters), cut there";
        if (error.empty())
            text += Empty;
        else
            PutText(text, error);
    }
}

void XlsxOutput::write(std::string_view text)
{
    Workbook& w = *workbook_;
    if (!w.book || !w.problem.empty())
        return;
    std::string cell;
    std::size_t at = 0;
    while (at < text.size()) {
        if (w.row == w.rowsPerSheet)
            w.addSheet();
        lxw_worksheet* const sheet = w.sheets.back();
        for (std::size_t column = 0; column < w.names.size(); ++column) {
            const auto col = static_cast<lxw_col_t>(column);
            const ColumnFormat& format = w.formats[column];
            const char tag = text[at++];
            lxw_error error = LXW_NO_ERROR;
            if (tag == Number || tag == General || tag == Date) {
                double value = 0;
                std::memcpy(&value, text.data() + at, sizeof value);
                at += sizeof value;
                const bool general = tag == General;
                error = worksheet_write_number(sheet, w.row, col, value, general ? nullptr : format.format);
                const std::size_t width = format.kind == CellKind::Date ? 10 : NumberWidth(value, general ? 6 : format.decimals);
                w.widths[column] = std::max(w.widths[column], width);
            } else if (tag == Text) {
                std::uint32_t length = 0;
                std::memcpy(&length, text.data() + at, sizeof length);
                at += sizeof length;
                cell.assign(text.data() + at, length);
                at += length;
                error = worksheet_write_string(sheet, w.row, col, cell.c_str(), nullptr);
                w.widths[column] = std::max(w.widths[column], std::min(WidestColumn, Utf8Characters(cell)));
            }
            if (error != LXW_NO_ERROR)
                w.fail(lxw_strerror(error));
        }
        ++w.row;
    }
}

bool XlsxOutput::good() const
{
    return workbook_->book && workbook_->problem.empty();
}

void XlsxOutput::addTotals(const std::vector<TotalLine>& lines)
{
    Workbook& w = *workbook_;
    if (!w.book || !w.problem.empty())
        return;
    lxw_worksheet* sheet = workbook_add_worksheet(w.book, "Totals");
    worksheet_write_string(sheet, 0, 0, "Item", w.bold);
    worksheet_write_string(sheet, 0, 1, "Total", w.bold);
    worksheet_freeze_panes(sheet, 1, 0);
    std::size_t width = 4;
    lxw_row_t row = 1;
    for (const TotalLine& line : lines) {
        width = std::max(width, Utf8Characters(line.item));
        lxw_error error = worksheet_write_string(sheet, row, 0, line.item.c_str(), nullptr);
        if (error == LXW_NO_ERROR)
            error = worksheet_write_number(sheet, row, 1, line.value(), w.numberFormat(line.decimals));
        if (error != LXW_NO_ERROR)
            w.fail(lxw_strerror(error));
        ++row;
    }
    worksheet_set_column(sheet, 0, 0, static_cast<double>(std::min(WidestColumn, width) + 1), nullptr);
    worksheet_set_column(sheet, 1, 1, 16, nullptr);
}

std::string XlsxOutput::finish()
{
    Workbook& w = *workbook_;
    if (!w.book)
        return w.problem;
    for (lxw_worksheet* sheet : w.sheets)
        for (std::size_t column = 0; column < w.widths.size(); ++column)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
                                 static_cast<double>(std::min(WidestColumn, w.widths[column]) + 1), nullptr);
    errno = 0;
    const lxw_error closed = workbook_close(w.book);
    const int closeErrno = errno;
    w.book = nullptr;
    if (closed != LXW_NO_ERROR)
        w.fail(std::string(lxw_strerror(closed)) + (closeErrno ? std::string(" (") + std::strerror(closeErrno) + ")" : ""));
    if (!w.problem.empty())
        return w.problem;
    if (const QString problem = w.file.commit(); !problem.isEmpty())
        w.fail(problem.toStdString());
    return w.problem;
}
