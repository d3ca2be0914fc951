// SPDX-License-Identifier: GPL-3.0-or-later
#include "StaffFile.h"

#include "batch/CsvSource.h"
#include "batch/WorkbookReader.h"
#include "batch/WorkbookRows.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <streambuf>

// A file read in large pieces that counts what it has handed on, so the window can show how
// far the run has got while the batch reads on its own thread.
class StaffFile::CountingBuffer : public std::streambuf {
public:
    // Takes ownership of the open file, which the destructor closes; nobody else may close it.
    CountingBuffer(std::FILE* file, std::int64_t size) : file_(file), size_(size) {}
    ~CountingBuffer() override { std::fclose(file_); }
    CountingBuffer(const CountingBuffer&) = delete;
    CountingBuffer& operator=(const CountingBuffer&) = delete;

    // Relaxed order is enough: the count is a lone figure for display, and no other data is read
    // on the strength of it.
    std::int64_t consumed() const { return consumed_.load(std::memory_order_relaxed); }

protected:
    // The stream calls this when its piece is used up; while bytes are left in the piece, the
    // current one is handed back without touching the file.
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        const std::size_t got = std::fread(piece_, 1, sizeof piece_, file_);
        if (got == 0)
            return traits_type::eof();
        // A piece counts as consumed when it is loaded, so the figure can run up to 65536 bytes
        // ahead of what the parser has taken.
        consumed_.fetch_add(static_cast<std::int64_t>(got), std::memory_order_relaxed);
        setg(piece_, piece_, piece_ + got);
        return traits_type::to_int_type(*gptr());
    }

    // A file has the rest of it at hand: the batch never waits for it as for a pipe's writer.
    // A piece at a time, so that reading the header alone reads no further than its piece.
    std::streamsize showmanyc() override
    {
        // For a file of 100000 bytes, the first answer is 65536 and, after that piece, 34464. With
        // nothing left by the opening size, only the file's own end mark gives -1; otherwise 0
        // says that it is not known.
        const std::int64_t left = std::min<std::int64_t>(size_ - consumed(), sizeof piece_);
        return left > 0 ? static_cast<std::streamsize>(left) : (std::feof(file_) ? -1 : 0);
    }

private:
    std::FILE* file_;
    std::int64_t size_;
    std::atomic<std::int64_t> consumed_{0};
    char piece_[1 << 16];
};

// Each refusal returns null with its reason in the message. A workbook and a CSV file part ways
// here, but both end as a RowSource, so callers read them alike.
std::unique_ptr<StaffFile> StaffFile::Open(const QString& path, QString& message)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        message = QStringLiteral("a folder, not a staff file");
        return nullptr;
    }
    // What the file holds decides how it is read, never its name, as for tavrin-cli.
    std::string reason;
    const StaffFileKind kind = StaffFileKindOf(path, reason);
    if (kind == StaffFileKind::Unreadable) {
        message = QStringLiteral("the file cannot be read: ") + QString::fromStdString(reason);
        return nullptr;
    }
    if (kind != StaffFileKind::Csv) {
        std::unique_ptr<WorkbookReader> reader = OpenWorkbook(path, kind, std::string(), reason);
        if (!reader) {
            message = QString::fromStdString(reason);
            return nullptr;
        }
        // The constructor is private, so std::make_unique could not reach it.
        std::unique_ptr<StaffFile> staff(new StaffFile);
        staff->path_ = path;
        staff->modified_ = info.lastModified();
        // Only opened_ gets the size: size_ stays 0 and buffer_ null, which is how a workbook
        // reports 0 of 0 bytes, while changedSince() still has a size to compare.
        staff->opened_ = info.size();
        staff->rows_ = WorkbookSource(std::move(reader));
        return staff;
    }
    // Cleared first, so that an older error is not given as the reason should fopen fail without
    // setting one.
    errno = 0;
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file) {
        message = QStringLiteral("the file cannot be read")
                  + (errno ? QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)) : QString());
        return nullptr;
    }
    std::unique_ptr<StaffFile> staff(new StaffFile);
    staff->path_ = path;
    staff->size_ = info.size();
    staff->opened_ = info.size();
    staff->modified_ = info.lastModified();
    // From here the buffer closes the file. The buffer, the stream and the row source each build
    // on the one before; the members are declared in that order, so they are destroyed in reverse
    // and none outlives what it reads from.
    staff->buffer_ = std::make_unique<CountingBuffer>(file, staff->size_);
    staff->stream_ = std::make_unique<std::istream>(staff->buffer_.get());
    staff->rows_ = CsvSource(*staff->stream_);
    return staff;
}

bool StaffFile::ReadHeader(const QString& path, QStringList& names, QString& message)
{
    const std::unique_ptr<StaffFile> staff = Open(path, message);
    if (!staff)
        return false;
    RecordBlock block;
    // Only a failed read is answered here; a file that simply ends leaves no records and is caught
    // by the next check.
    if (staff->rows().read(block, 1) == RowSource::Read::Failed) {
        message = QString::fromStdString(staff->rows().message());
        return false;
    }
    if (block.records.empty() || block.records.front().blank) {
        message = QStringLiteral("the file has no header line of input names");
        return false;
    }
    const RecordBlock::Record& header = block.records.front();
    // The caller's list is emptied only once a header is found, so a failure leaves it as it was.
    names.clear();
    for (std::size_t i = 0; i < header.cellCount; ++i)
        names << QString::fromUtf8(block.cell(header, i)).trimmed();
    return true;
}

// Defined here, where CountingBuffer is complete: unique_ptr cannot delete a type the header only
// declares.
StaffFile::~StaffFile() = default;

std::int64_t StaffFile::bytesRead() const
{
    return buffer_ ? buffer_->consumed() : 0;
}

QString StaffFile::changedSince() const
{
    // A new QFileInfo asks the disk again; one kept from the opening could answer from its cache.
    const QFileInfo now(path_);
    if (!now.exists())
        return QStringLiteral("it was removed while it was read; the rows shown are those read before");
    // Compared with opened_, not size_, which is 0 for a workbook. Either difference is enough, so
    // an edit that keeps the length still shows by its time.
    if (now.size() != opened_ || now.lastModified() != modified_)
        return QStringLiteral("it was changed while it was read; the rows shown may mix the file before and after; "
                              "Calculate runs it again");
    return {};
}
