// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvSource.h"

#include <csv.h>

#include <algorithm>
#include <istream>
#include <new>

namespace {

// An input's value without the spaces and tabs around it.
bool Blank(std::string_view cell)
{
    return cell.find_first_not_of(" \t") == std::string_view::npos;
}

constexpr std::size_t MaxRecord = 4 * MaxCell;
constexpr std::size_t ReadSize = 1 << 20;

// What the input holds at hand, up to `size` bytes; when nothing is, waits for the next byte
// and takes what came with it. 0 at the end of the input (or when it cannot be read).
std::size_t ReadAtHand(std::istream& in, char* buffer, std::size_t size)
{
    const std::streamsize atHand = in.readsome(buffer, static_cast<std::streamsize>(size));
    if (atHand > 0)
        return static_cast<std::size_t>(atHand);
    if (in.bad())
        return 0;
    in.clear();  // a stream that cannot tell what is at hand says end of file: the read below knows
    if (!in.read(buffer, 1))
        return 0;
    return 1 + static_cast<std::size_t>(std::max<std::streamsize>(in.readsome(buffer + 1, static_cast<std::streamsize>(size - 1)), 0));
}

// Whether reading on would wait for the writer: the rows read so far are answered first.
bool InputPaused(std::istream& in)
{
    return in && in.rdbuf()->in_avail() == 0;
}

std::string Mebibytes(std::size_t bytes)
{
    return std::to_string(bytes >> 20) + " MiB";
}

// libcsv (RFC 4180: quoted commas, quotes and line breaks, CRLF, LF or CR) told to report every
// line end, so that a blank line stays a record of its own instead of vanishing, and to keep
// the spaces and tabs around unquoted cells: the cells come as read, only the quoting removed.
class CsvRows final : public RowSource {
public:
    explicit CsvRows(std::istream& in) : in_(in), buffer_(ReadSize)
    {
        csv_init(&parser_, CSV_REPALL_NL);
        csv_set_space_func(&parser_, [](unsigned char) { return 0; });
        // The parser grows its cell buffer by this much at a time: by its default of 128 bytes a
        // long cell costs a copy of all of it for every 128 bytes read.
        csv_set_blk_size(&parser_, 1 << 20);
    }
    ~CsvRows() override { csv_free(&parser_); }
    CsvRows(const CsvRows&) = delete;
    CsvRows& operator=(const CsvRows&) = delete;

    Read read(RecordBlock& block, std::size_t records) override
    {
        if (!block_)
            block_ = &block;
        while (more_ && block.records.size() < records) {
            if (!block.records.empty() && InputPaused(in_))
                return Read::Paused;
            readMore();
            if (!message_.empty())
                return Read::Failed;
        }
        if (in_.bad()) {
            message_ = dialectKnown_ ? "the input could not be read to its end" : "the input could not be read";
            return Read::Failed;
        }
        return more_ ? Read::More : Read::End;
    }

    void continueIn(RecordBlock& next) override
    {
        for (std::size_t i = cellStart_; i < block_->cells.size(); ++i) {
            const auto& [offset, length] = block_->cells[i];
            next.cells.emplace_back(next.bytes.size(), length);
            next.bytes.append(block_->bytes, offset, length + 1);
        }
        block_ = &next;
        cellStart_ = 0;
    }

    CsvDialect dialect() const override { return dialect_; }
    void setKeptColumns(std::vector<bool> kept) override { kept_ = std::move(kept); }
    const std::string& message() const override { return message_; }
    bool headerRefused() const override { return headerRefused_; }
    std::string_view fileWord() const override { return "the CSV"; }

private:
    void readMore()
    {
        const std::size_t read = ReadAtHand(in_, buffer_.data(), buffer_.size());
        feed(buffer_.data(), read, read == 0);
        if (read == 0)
            more_ = false;
    }

    void feed(const char* bytes, std::size_t size, bool end)
    {
        if (!dialectKnown_) {
            // The header line decides how the cells are separated: held back until it is whole.
            header_.append(bytes, size);
            const std::size_t lineEnd = header_.find_first_of("\r\n");
            // A CR at the end of what has come may be the first half of a CR LF.
            const bool waitForLf = lineEnd != std::string::npos && lineEnd + 1 == header_.size() && header_[lineEnd] == '\r';
            if (!end && (lineEnd == std::string::npos || waitForLf)) {
                if (header_.size() > MaxHeaderLine) {
                    headerRefused_ = true;
                    message_ = "the header line is longer than " + Mebibytes(MaxHeaderLine) + ": not a CSV of input names";
                }
                return;
            }
            startParsing();
        } else if (size > 0) {
            parse(bytes, size);
        }
        if (end && !in_.bad() && message_.empty())
            finish();
    }

    void finish()
    {
        // The parser keeps a field whose quote never closed; it is still answered, with its Error.
        constexpr int FieldBegun = 2;  // libcsv's state inside a field
        const bool quoteOpen = parser_.quoted && parser_.pstate == FieldBegun;
        csv_fini(&parser_, OnCell, OnRecordEnd, this);
        if (quoteOpen && !block_->records.empty())
            block_->records.back().quoteNotClosed = true;
    }

    // Spaces and tabs after a closing quote ("Smith, J"  ,) are dropped, as the quotes mark the
    // cell's end: told to keep spaces, libcsv would take them for the quoted cell going on.
    // The states follow libcsv's on the bytes it is given. The same pass measures the cell and
    // the record being read, which end the reading past their limits.
    void parse(const char* bytes, std::size_t size)
    {
        const char delimiter = static_cast<char>(parser_.delim_char);
        std::size_t from = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const char c = bytes[i];
            const bool cellEnd = c == delimiter || c == '\r' || c == '\n';
            const bool lineEnd = c == '\r' || c == '\n';
            bool ended = false;
            switch (quoting_) {
            case Quoting::CellStart:
                quoting_ = c == '"' ? Quoting::Inside : cellEnd ? Quoting::CellStart : Quoting::Unquoted;
                ended = cellEnd;
                break;
            case Quoting::Unquoted:
                if (cellEnd)
                    quoting_ = Quoting::CellStart;
                ended = cellEnd;
                break;
            case Quoting::Inside:
                if (c == '"')
                    quoting_ = Quoting::Closed;
                break;
            case Quoting::Closed:
                if (c == ' ' || c == '\t') {
                    parseAll(bytes + from, i - from);
                    from = i + 1;
                } else {
                    // "" is a quote inside; anything else goes on inside the quotes, as libcsv has it.
                    quoting_ = cellEnd ? Quoting::CellStart : Quoting::Inside;
                    ended = cellEnd;
                }
                break;
            }
            cellBytes_ = ended ? 0 : cellBytes_ + 1;
            recordBytes_ = ended && lineEnd ? 0 : recordBytes_ + 1;
            if (cellBytes_ > MaxCell || recordBytes_ > MaxRecord) {
                const std::string where = records_ == 0 ? std::string("the header") : "data row " + std::to_string(records_);
                message_ = where + " holds " + (cellBytes_ > MaxCell ? "a cell" : "cells") + " of more than "
                           + Mebibytes(cellBytes_ > MaxCell ? MaxCell : MaxRecord) + ": not a staff list; the rows before it were answered";
                parseAll(bytes + from, i - from);
                return;
            }
        }
        parseAll(bytes + from, size - from);
    }

    void parseAll(const char* bytes, std::size_t size)
    {
        // The parser stops where it could not grow its buffer for a cell.
        if (csv_parse(&parser_, bytes, size, OnCell, OnRecordEnd, this) < size && csv_error(&parser_) != CSV_SUCCESS)
            throw std::bad_alloc();
    }

    static void OnCell(void* cell, std::size_t size, void* data)
    {
        auto* self = static_cast<CsvRows*>(data);
        RecordBlock& block = *self->block_;
        const std::size_t column = block.cells.size() - self->cellStart_;
        if (size > MaxInputCell && !self->kept_.empty() && (column >= self->kept_.size() || !self->kept_[column])) {
            if (self->tooLong_ == RecordBlock::None)
                self->tooLong_ = column;
            size = 0;
        }
        const auto* text = static_cast<const char*>(cell);
        block.cells.emplace_back(block.bytes.size(), size);
        block.bytes.append(text, size);
        block.bytes += self->dialect_.separator;
        if (self->plain_)
            for (std::size_t i = 0; i < size; ++i)
                if (text[i] == self->dialect_.separator || text[i] == '"' || text[i] == '\r' || text[i] == '\n') {
                    self->plain_ = false;
                    break;
                }
    }

    static void OnRecordEnd(int terminator, void* data)
    {
        auto* self = static_cast<CsvRows*>(data);
        RecordBlock& block = *self->block_;
        const std::size_t cellCount = block.cells.size() - self->cellStart_;
        const int previous = self->lastTerminator_;
        self->lastTerminator_ = terminator;
        if (cellCount == 0 && terminator == '\n' && previous == '\r')
            return;  // the second half of a CRLF
        const bool blank = cellCount == 0 || (cellCount == 1 && Blank(block.cell(self->cellStart_)) && self->plain_);
        RecordBlock::Record record;
        record.firstCell = self->cellStart_;
        record.cellCount = cellCount;
        record.blank = blank;
        record.plain = self->plain_;
        record.tooLong = self->tooLong_;
        block.records.push_back(record);
        ++self->records_;
        self->cellStart_ = block.cells.size();
        self->plain_ = true;
        self->tooLong_ = RecordBlock::None;
    }

    // Decides the dialect from the header line held back so far and parses it.
    void startParsing()
    {
        dialectKnown_ = true;
        // A spreadsheet's UTF-8 file begins with a byte order mark: not part of the header.
        constexpr std::string_view Bom = "\xEF\xBB\xBF";
        std::string_view held = header_;
        if (held.substr(0, Bom.size()) == Bom) {
            held.remove_prefix(Bom.size());
            dialect_.bom = true;
        }
        const std::size_t lineEnd = held.find_first_of("\r\n");
        const std::string_view line = held.substr(0, lineEnd);
        dialect_.crlf = lineEnd != std::string_view::npos && held.substr(lineEnd, 2) == "\r\n";
        if (line.find(';') != std::string_view::npos && line.find(',') == std::string_view::npos) {
            dialect_.separator = ';';
            dialect_.decimal = ',';
            csv_set_delim(&parser_, ';');
        }
        parse(held.data(), held.size());
        header_.clear();
        header_.shrink_to_fit();
    }

    std::istream& in_;
    std::vector<char> buffer_;
    bool more_ = true;
    csv_parser parser_{};
    RecordBlock* block_ = nullptr;
    std::size_t cellStart_ = 0;
    bool plain_ = true;
    int lastTerminator_ = 0;
    bool dialectKnown_ = false;
    std::string header_;
    CsvDialect dialect_;
    enum class Quoting { CellStart, Unquoted, Inside, Closed } quoting_ = Quoting::CellStart;
    std::vector<bool> kept_;  // empty: the header, not yet known
    std::size_t tooLong_ = RecordBlock::None;
    std::size_t cellBytes_ = 0;
    std::size_t recordBytes_ = 0;
    std::size_t records_ = 0;  // ended so far, the header included
    std::string message_;
    bool headerRefused_ = false;
};

}  // namespace

std::unique_ptr<RowSource> CsvSource(std::istream& in)
{
    return std::make_unique<CsvRows>(in);
}
