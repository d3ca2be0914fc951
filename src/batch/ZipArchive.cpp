// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZipArchive.h"

#include <QFile>

#include <algorithm>
#include <system_error>

namespace {

// Opens a workbook's zip container through libzip and hands out its parts piece by piece, each
// failure returned as text for the user. A stream is opened on one part, then read until a count
// of 0 or -1. Without read-ahead the caller's own thread inflates; with it a worker thread fills a
// short queue that read() empties, and the mutex guards that queue and the stop flag. Whether the
// worker thread is joinable decides which of the two ways read() takes.
std::string ZipErrorText(zip_error_t* error)
{
    return zip_error_strerror(error);
}

}  // namespace

ZipArchive OpenZipArchive(const QString& path, std::string& message)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        // There is no archive to ask for its error, so one is built from the bare code. Its text
        // belongs to the error object, so it is copied into message before zip_error_fini frees
        // it.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        message = "the workbook is damaged: its zip container cannot be read (" + ZipErrorText(&error) + ")";
        zip_error_fini(&error);
    }
    return ZipArchive(archive);
}

bool HasZipPart(zip_t* archive, const std::string& name)
{
    return zip_name_locate(archive, name.c_str(), 0) >= 0;
}

ZipPartStream::~ZipPartStream()
{
    if (!inflater_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so that the worker cannot test its wait condition, miss the flag
        // and then sleep through the notification.
        stopping_ = true;
    }
    changed_.notify_all();
    // A worker in the middle of a chunk finishes it first. The join must come before the members
    // are destroyed, as the thread uses the file, the queue and the mutex.
    inflater_.join();
}

bool ZipPartStream::open(zip_t* archive, const std::string& name, std::string& message, bool readAhead)
{
    name_ = name;
    const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
    if (index < 0) {
        message = "the workbook is damaged: it has no part " + name;
        return false;
    }
    file_.reset(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!file_) {
        zip_error_t* error = zip_get_error(archive);
        if (zip_error_code_zip(error) == ZIP_ER_NOPASSWD || zip_error_code_zip(error) == ZIP_ER_WRONGPASSWD)
            message = "the workbook is encrypted (it has a password to open): save it without one";
        else
            message = "the workbook's part " + name + " cannot be read (" + ZipErrorText(error) + ")";
        return false;
    }
    if (readAhead) {
        try {
            inflater_ = std::thread([this] { inflateAhead(); });
        } catch (const std::system_error&) {
            // No thread to be had: the part is inflated as it is read.
        }
    }
    return true;
}

ZipPartStream::Chunk ZipPartStream::inflate(std::int64_t size)
{
    Chunk chunk;
    chunk.bytes.resize(static_cast<std::size_t>(size));
    chunk.count = zip_fread(file_.get(), chunk.bytes.data(), static_cast<zip_uint64_t>(size));
    if (chunk.count < 0)
        chunk.message = "the workbook is damaged: its part " + name_ + " cannot be read (" + ZipErrorText(zip_file_get_error(file_.get())) + ")";
    chunk.bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(chunk.count, 0)));
    return chunk;
}

void ZipPartStream::inflateAhead()
{
    constexpr std::int64_t ChunkBytes = 256 * 1024;
    constexpr std::size_t ChunksAhead = 4;  // bounds the memory the read-ahead holds
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || ready_.size() < ChunksAhead; });
            if (stopping_)
                return;
        }
        // Inflated with the lock released, so that read() can take finished chunks meanwhile.
        Chunk chunk = inflate(ChunkBytes);
        // The closing chunk (count 0 or -1) is queued like the others: it is how read() learns of
        // the end or the failure instead of waiting forever.
        const bool last = chunk.count <= 0;
        {
            const std::lock_guard lock(mutex_);
            ready_.push_back(std::move(chunk));
        }
        changed_.notify_all();
        if (last)
            return;
    }
}

std::int64_t ZipPartStream::read(char* buffer, std::int64_t size, std::string& message)
{
    if (!inflater_.joinable()) {
        const zip_int64_t count = zip_fread(file_.get(), buffer, static_cast<zip_uint64_t>(size));
        if (count < 0)
            message = "the workbook is damaged: its part " + name_ + " cannot be read (" + ZipErrorText(zip_file_get_error(file_.get())) + ")";
        return count;
    }
    // A new current_ has count 0, just like the end of a part; fetched_ tells the two apart. Once
    // the closing chunk is current, later calls no longer wait on a thread that has finished.
    if (at_ == current_.bytes.size() && (current_.count > 0 || !fetched_)) {
        fetched_ = true;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !ready_.empty(); });
        current_ = std::move(ready_.front());
        ready_.pop_front();
        at_ = 0;
        lock.unlock();
        changed_.notify_all();
    }
    if (current_.count < 0) {
        message = current_.message;
        return -1;
    }
    // A read stops at the chunk's edge: 300 KiB asked of a full 256 KiB chunk gives 256 KiB, so a
    // short count is not the end.
    const std::size_t count = std::min(static_cast<std::size_t>(size), current_.bytes.size() - at_);
    std::copy_n(current_.bytes.data() + at_, count, buffer);
    at_ += count;
    return static_cast<std::int64_t>(count);
}

bool ReadZipPartStart(zip_t* archive, const std::string& name, std::int64_t limit, std::string& text, std::string& message)
{
    ZipPartStream part;
    if (!part.open(archive, name, message))
        return false;
    text.assign(static_cast<std::size_t>(limit), '\0');
    std::int64_t have = 0;
    while (have < limit) {
        const std::int64_t count = part.read(text.data() + have, limit - have, message);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        have += count;
    }
    text.resize(static_cast<std::size_t>(have));
    return true;
}
