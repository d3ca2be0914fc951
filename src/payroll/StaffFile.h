// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/BatchEngine.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <istream>
#include <memory>

// A staff file opened for a payroll run: its rows, and how far it has been read (for the
// progress bar, from any thread), and what it was when it was opened (to tell when it changes
// or goes while it is read).
class StaffFile {
public:
    // Null with the reason in `message` when the file cannot be opened or is no staff file.
    static std::unique_ptr<StaffFile> Open(const QString& path, QString& message);
    // The names of the file's header, trimmed as the batch reads them; false with the reason
    // in `message` when there is no header to read.
    static bool ReadHeader(const QString& path, QStringList& names, QString& message);
    ~StaffFile();
    StaffFile(const StaffFile&) = delete;
    StaffFile& operator=(const StaffFile&) = delete;

    RowSource& rows() { return *rows_; }
    // The bytes read so far and the file's size when it was opened; 0 and 0 when the reader
    // cannot tell (a workbook is read through its container).
    std::int64_t bytesRead() const;
    std::int64_t size() const { return size_; }
    // Why the file is no longer what was opened ("it was changed", "it was removed"), or nothing.
    QString changedSince() const;

private:
    StaffFile() = default;
    class CountingBuffer;

    QString path_;
    std::int64_t size_ = 0;    // of a file whose reading is counted
    std::int64_t opened_ = 0;  // of the file as it was opened
    QDateTime modified_;
    std::unique_ptr<CountingBuffer> buffer_;
    std::unique_ptr<std::istream> stream_;
    std::unique_ptr<RowSource> rows_;
};
