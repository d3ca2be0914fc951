// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <zip.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A workbook's zip container (libzip), opened read-only, and its parts read in chunks so that
// no part is ever held whole.

struct ZipArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipArchiveCloser>;

// The archive at path; null with the reason in `message` when it is no readable zip.
ZipArchive OpenZipArchive(const QString& path, std::string& message);

// Whether the archive holds a part of that name.
bool HasZipPart(zip_t* archive, const std::string& name);

class ZipPartStream {
public:
    ZipPartStream() = default;
    ZipPartStream(const ZipPartStream&) = delete;
    ZipPartStream& operator=(const ZipPartStream&) = delete;
    ~ZipPartStream();

    // Opens the part `name`; false with the reason in `message` when it is missing or cannot be
    // read (encrypted, compressed by a method libzip lacks). With `readAhead` the part is
    // inflated a few chunks ahead on a thread of its own while the caller parses what it has;
    // the archive must then be left alone until this stream is read to its end or destroyed.
    bool open(zip_t* archive, const std::string& name, std::string& message, bool readAhead = false);
    // Up to `size` bytes of the part's next data: 0 at its end, -1 on a failure (a damaged
    // archive) whose reason is in `message`.
    std::int64_t read(char* buffer, std::int64_t size, std::string& message);

private:
    struct FileCloser {
        void operator()(zip_file_t* file) const { zip_fclose(file); }
    };
    struct Chunk {
        std::vector<char> bytes;
        std::int64_t count = 0;  // as zip_fread gave it: 0 at the end, -1 on a failure
        std::string message;
    };
    Chunk inflate(std::int64_t size);
    void inflateAhead();

    std::unique_ptr<zip_file_t, FileCloser> file_;
    std::string name_;
    // The read-ahead: chunks inflated and not yet read, the one being read, and the thread.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Chunk> ready_;
    bool stopping_ = false;
    Chunk current_;
    std::size_t at_ = 0;
    bool fetched_ = false;  // current_ holds a chunk of the part
    std::thread inflater_;
};

// The first `limit` bytes of a small part (a mimetype, a manifest), or none with the reason.
bool ReadZipPartStart(zip_t* archive, const std::string& name, std::int64_t limit, std::string& text, std::string& message);
