// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// A file being written into a folder that was checked. The target's folder is opened once, the
// rule for where the program may write (ReportTarget's, with the suffixes given) is applied to
// that opened folder and the name, and the new file is made in that same folder: unnamed
// (O_TMPFILE) where the file system allows it, so that nothing is left behind even by a kill -9,
// else under a hidden temporary name. commit() puts it in place of the name within the opened
// folder (a link at the name is replaced, never followed), so a link swapped after the check
// cannot redirect the write; until then the old file stays whole.
//
//   SafeFileWrite file(path, PrintoutSuffixes());
//   if (!file.isOpen()) … file.error() says why;
//   write through descriptor(), write(), or a library that opens writePath();
//   if (const QString problem = file.commit(); !problem.isEmpty()) …
// Destroying it without commit() abandons the write.
class SafeFileWrite {
public:
    SafeFileWrite(const QString& path, const QStringList& suffixes);
    ~SafeFileWrite();
    SafeFileWrite(const SafeFileWrite&) = delete;
    SafeFileWrite& operator=(const SafeFileWrite&) = delete;

    bool isOpen() const { return file_ >= 0; }
    // Why the target was refused or the file could not be made or written (the system's own
    // reason where it has one), or nothing.
    QString error() const { return error_; }

    int descriptor() const { return file_; }
    // A name that opens the file being written, for a library that opens files by name; and
    // one of the checked folder, for the library's own scratch files.
    QByteArray writePath() const;
    QByteArray folderPath() const;

    // Writes all the bytes at the file's end; false (and error()) when they could not be.
    bool write(const QByteArray& bytes);
    // On disk, with the old file's permissions (a new file's for a new name), then in place.
    // Returns an empty text on success, else why not; the old file stays whole on a failure.
    QString commit();
    // Drops the file written so far; the target is left as it was.
    void abandon();

private:
    bool fail(int error);
    bool nameTemporary(bool link);

    int folder_ = -1;
    int file_ = -1;
    bool unnamed_ = false;  // O_TMPFILE: named only on its way into place
    bool named_ = false;    // the temporary name is in the folder
    QByteArray name_;
    QByteArray temporary_;
    int slot_ = -1;  // of the temporary name, removed on a signal
    QString error_;
};

// Writes the bytes to path by the rule for printouts; the old file stays whole on a failure.
// Returns the problem (the refusal or the system's reason), or an empty text.
QString SaveFileWhole(const QString& path, const QByteArray& bytes);
// The same for a file made as it is written: `write` writes it to the device it is given and
// returns its own problem, if any. The file is put in place only when `write` returned none and
// every byte it wrote is on disk. The device's waitForBytesWritten() writes out what was
// gathered so far, and is false once a write failed: `write` may then stop and return no
// problem of its own, and the file's (the system's reason) is returned.
QString SaveFileWhole(const QString& path, const std::function<QString(QIODevice& file)>& write);

// From now on SIGINT, SIGTERM and SIGHUP first remove the temporary file of every write not yet
// committed, then end the program as the signal would have. For a program whose writes are its
// output (tavrin-cli).
void RemoveTemporaryFilesOnSignals();
