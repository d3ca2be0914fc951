// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFileWrite.h"

#include "ReportTarget.h"

#include <QIODevice>
#include <QRandomGenerator>

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// The temporary names in use, for a signal handler to remove: a slot is claimed (-2) while its
// name is copied in, then holds the folder's descriptor.
struct PendingName {
    std::atomic<int> folder{-1};
    char name[NAME_MAX + 1] = {};
};
std::array<PendingName, 32> pendingNames;

int Remember(int folder, const QByteArray& name)
{
    if (name.size() > NAME_MAX)
        return -1;
    for (std::size_t i = 0; i < pendingNames.size(); ++i) {
        int free = -1;
        if (pendingNames[i].folder.compare_exchange_strong(free, -2)) {
            std::memcpy(pendingNames[i].name, name.constData(), static_cast<std::size_t>(name.size()) + 1);
            pendingNames[i].folder.store(folder);
            return static_cast<int>(i);
        }
    }
    return -1;  // more writes at once than a program of ours makes: that name is not removed
}

void Forget(int& slot)
{
    if (slot >= 0)
        pendingNames[static_cast<std::size_t>(slot)].folder.store(-1);
    slot = -1;
}

extern "C" void RemoveAndEnd(int signal)
{
    const int saved = errno;
    for (PendingName& pending : pendingNames) {
        const int folder = pending.folder.load();
        if (folder >= 0)
            unlinkat(folder, pending.name, 0);
    }
    errno = saved;
    // Blocked until the handler returns, then the default action: the exit status tells the
    // caller which signal ended the program.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    raise(signal);
}

// A hidden name beside the target that says what it is for.
QByteArray TemporaryName(const QByteArray& name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temporary = '.' + name + '.';
    for (int i = 0; i < 6; ++i)
        temporary += letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof letters - 1))];
    return temporary;
}

}  // namespace

SafeFileWrite::SafeFileWrite(const QString& path, const QStringList& suffixes)
{
    OpenedTarget target = OpenTarget(path, suffixes);
    if (target.folder < 0) {
        error_ = target.refusal;
        return;
    }
    folder_ = target.folder;
    name_ = target.name;
    // The permissions of a new file (the umask applies); commit() gives an old file's its own.
    file_ = openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    unnamed_ = file_ >= 0;
    if (unnamed_) {
        // The name it will pass under on its way into place must be one the folder takes.
        temporary_ = TemporaryName(name_);
        struct stat status {};
        if (fstatat(folder_, temporary_.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 && errno != ENOENT)
            fail(errno);
        return;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        fail(errno);
        return;
    }
    nameTemporary(false);
}

SafeFileWrite::~SafeFileWrite()
{
    abandon();
    if (folder_ >= 0)
        close(folder_);
}

bool SafeFileWrite::fail(int error)
{
    error_ = QString::fromLocal8Bit(std::strerror(error));
    abandon();
    return false;
}

// Makes the named temporary file (link: the unnamed one gets that name), remembered for the
// signal handler before it exists.
bool SafeFileWrite::nameTemporary(bool link)
{
    for (int tries = 0; tries < 100; ++tries) {
        temporary_ = TemporaryName(name_);
        slot_ = Remember(folder_, temporary_);
        int result = -1;
        if (link) {
            result = linkat(AT_FDCWD, writePath().constData(), folder_, temporary_.constData(), AT_SYMLINK_FOLLOW);
        } else {
            file_ = openat(folder_, temporary_.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
            result = file_;
        }
        if (result >= 0) {
            named_ = true;
            return true;
        }
        const int error = errno;
        Forget(slot_);
        if (error != EEXIST)
            return fail(error);
    }
    return fail(EEXIST);
}

QByteArray SafeFileWrite::writePath() const
{
    return "/proc/self/fd/" + QByteArray::number(file_);
}

QByteArray SafeFileWrite::folderPath() const
{
    return "/proc/self/fd/" + QByteArray::number(folder_);
}

bool SafeFileWrite::write(const QByteArray& bytes)
{
    if (!isOpen())
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t more = ::write(file_, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
        if (more < 0 && errno == EINTR)
            continue;
        if (more <= 0)
            return fail(more < 0 ? errno : ENOSPC);
        written += more;
    }
    return true;
}

QString SafeFileWrite::commit()
{
    if (!isOpen())
        return error_;
    if (fsync(file_) != 0) {
        fail(errno);
        return error_;
    }
    struct stat old {};
    if (fstatat(folder_, name_.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode) && fchmod(file_, old.st_mode & 07777) != 0) {
        fail(errno);
        return error_;
    }
    if (unnamed_ && !nameTemporary(true))
        return error_;
    if (renameat(folder_, temporary_.constData(), folder_, name_.constData()) != 0) {
        fail(errno);
        return error_;
    }
    named_ = false;
    Forget(slot_);
    temporary_.clear();
    close(file_);
    file_ = -1;
    fsync(folder_);  // the new name on disk too, where the folder could be opened for it
    return {};
}

void SafeFileWrite::abandon()
{
    if (named_)
        unlinkat(folder_, temporary_.constData(), 0);
    named_ = false;
    Forget(slot_);
    temporary_.clear();
    if (file_ >= 0)
        close(file_);
    file_ = -1;
}

namespace {

// The device a file made as it is written goes through: it gathers the many small writes of a
// PDF writer into blocks and writes each block whole, so a write cut short (a full disk) is
// known at once, even to a writer that does not look at what a write returns.
class GatheredWrites final : public QIODevice {
public:
    explicit GatheredWrites(SafeFileWrite& file) : file_(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    bool waitForBytesWritten(int) override
    {
        writeOut();
        return !failed_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failed_)
            return -1;
        block_.append(data, size);
        if (block_.size() >= BlockSize)
            writeOut();
        return failed_ ? -1 : size;
    }

private:
    static constexpr qsizetype BlockSize = 256 * 1024;

    void writeOut()
    {
        if (!failed_ && !block_.isEmpty() && !file_.write(block_))
            failed_ = true;
        block_.clear();
    }

    SafeFileWrite& file_;
    QByteArray block_;
    bool failed_ = false;
};

}  // namespace

QString SaveFileWhole(const QString& path, const std::function<QString(QIODevice& file)>& write)
{
    SafeFileWrite file(path, PrintoutSuffixes());
    if (!file.isOpen())
        return file.error();
    GatheredWrites device(file);
    QString problem = write(device);
    if (problem.isEmpty() && !device.waitForBytesWritten(-1))
        problem = file.error();
    if (!problem.isEmpty()) {
        file.abandon();
        return problem;
    }
    return file.commit();
}

QString SaveFileWhole(const QString& path, const QByteArray& bytes)
{
    SafeFileWrite file(path, PrintoutSuffixes());
    if (!file.write(bytes))
        return file.error();
    return file.commit();
}

void RemoveTemporaryFilesOnSignals()
{
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}
