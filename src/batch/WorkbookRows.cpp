// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkbookRows.h"

#include <algorithm>

namespace {

// Turns the rows of a sheet into the record blocks the batch takes from a CSV, so that the batch
// need not know which it reads. Each call of read pulls rows from the reader into one reused row
// and lays their cells out as comma-joined bytes with an offset and a length per cell. The first
// row is taken as the header, and its names later say which column a bad cell is in. The kept
// columns set the least width of the rows after it.
class WorkbookRows final : public RowSource {
public:
    explicit WorkbookRows(std::unique_ptr<WorkbookReader> reader) : reader_(std::move(reader)) {}

    Read read(RecordBlock& block, std::size_t records) override
    {
        // The count is of the whole block: records already in it are counted, not added to.
        while (block.records.size() < records) {
            if (!reader_->next(row_)) {
                // next gives false both at the end and on a failure; only an empty message means
                // the end. Rows added before it stay in the block.
                message_ = reader_->message();
                return message_.empty() ? Read::End : Read::Failed;
            }
            add(block);
        }
        return Read::More;
    }

    // A sheet's rows come whole: nothing of a row is left over for the next block.
    void continueIn(RecordBlock&) override {}
    CsvDialect dialect() const override { return {}; }
    void setKeptColumns(std::vector<bool> kept) override { kept_ = std::move(kept); }
    const std::string& message() const override { return message_; }
    std::string_view fileWord() const override { return "the sheet"; }

private:
    void add(RecordBlock& block)
    {
        RecordBlock::Record record;
        record.firstCell = block.cells.size();
        const bool header = !headerRead_;
        // The header's width: a row's trailing empty cells are not saved.
        const std::size_t width = header ? row_.size() : std::max(row_.size(), kept_.size());
        record.cellCount = width;
        record.blank = std::all_of(row_.begin(), row_.end(), [](const WorkbookCell& cell) { return cell.kind == WorkbookCell::Empty; });
        for (std::size_t column = 0; column < width; ++column) {
            const WorkbookCell* cell = column < row_.size() ? &row_[column] : nullptr;
            std::string_view text = cell && cell->kind != WorkbookCell::Error ? std::string_view(cell->text) : std::string_view();
            // Only the first error cell of a row is recorded, as an index into the block's
            // problems; the cell itself is left empty.
            if (cell && cell->kind == WorkbookCell::Error && record.problem == RecordBlock::None) {
                record.problem = block.problems.size();
                // A formula's error value (#DIV/0!), or the reader's reason the cell has no value.
                block.problems.push_back(ColumnName(column) + ": "
                                         + (cell->text.rfind('#', 0) == 0 ? "the cell holds the formula error " + cell->text : cell->text));
            }
            // A column beyond the kept flags counts as not kept, so its overlong text is dropped
            // as well.
            if (text.size() > MaxInputCell && !header && !(column < kept_.size() && kept_[column])) {
                if (record.tooLong == RecordBlock::None)
                    record.tooLong = column;
                text = {};
            }
            if (text.find_first_of(",\"\r\n") != std::string_view::npos)
                record.plain = false;
            // An offset, not a pointer, since the bytes may move as they grow.
            block.cells.emplace_back(block.bytes.size(), text.size());
            block.bytes.append(text);
            block.bytes += ',';
        }
        if (header) {
            headerRead_ = true;
            // Named only after the cells are done: an error in the header itself is reported by
            // column letters.
            for (const WorkbookCell& cell : row_)
                names_.push_back(cell.text);
        }
        block.records.push_back(record);
    }

    std::string ColumnName(std::size_t column) const
    {
        if (column < names_.size() && !names_[column].empty())
            return names_[column];
        std::string letters;
        // Letters run from 1, not 0: column 27 gives n = 28, then B, then n = 1 and A, so "AB".
        for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
            letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
        return "column " + letters;
    }

    std::unique_ptr<WorkbookReader> reader_;
    std::vector<WorkbookCell> row_;
    std::vector<bool> kept_;
    std::vector<std::string> names_;  // the header's
    bool headerRead_ = false;
    std::string message_;
};

}  // namespace

std::unique_ptr<RowSource> WorkbookSource(std::unique_ptr<WorkbookReader> reader)
{
    return std::make_unique<WorkbookRows>(std::move(reader));
}
