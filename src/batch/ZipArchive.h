// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <zip.h>

#include <cstdint>
#include <memory>
#include <string>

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
    // Opens the part `name`; false with the reason in `message` when it is missing or cannot be
    // read (encrypted, compressed by a method libzip lacks).
    bool open(zip_t* archive, const std::string& name, std::string& message);
    // Up to `size` bytes of the part's next data: 0 at its end, -1 on a failure (a damaged
    // archive) whose reason is in `message`.
    std::int64_t read(char* buffer, std::int64_t size, std::string& message);

private:
    struct FileCloser {
        void operator()(zip_file_t* file) const { zip_fclose(file); }
    };
    std::unique_ptr<zip_file_t, FileCloser> file_;
    std::string name_;
};

// The first `limit` bytes of a small part (a mimetype, a manifest), or none with the reason.
bool ReadZipPartStart(zip_t* archive, const std::string& name, std::int64_t limit, std::string& text,
                      std::string& message);
