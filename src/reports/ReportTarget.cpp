// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTarget.h"

#include "stores/ProgramPaths.h"
#include "stores/QuotedFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Decides whether a file may be written at a path and, if so, hands back its folder already
// opened. OpenTarget follows the path to its real place with ResolvedFile, opens the folder there
// and lets FolderRefusal judge that descriptor and the name; the two TargetRefusal functions run
// the same steps and keep only the text. Folders and existing files are compared by device and
// inode, so another spelling or a link makes no difference. An empty refusal means yes throughout,
// while EndingRefusal looks at the name alone and touches no file.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

FileId IdOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino};
}

// Follows links, as stat does. A path that is empty or cannot be read gives nullopt, which equals
// no FileId, so a missing folder never matches an opened one.
std::optional<FileId> IdOf(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return IdOf(status);
}

QString SystemReason(int error);

// The file the path names once every link is followed, found in one go (realpath), so that a
// link changed meanwhile gives the one answer or the other, never a mix of both.
struct Resolved {
    QString file;     // the file, or the new name in the folder it would be made in
    QString refusal;  // why there is none
};

// Ends in one of three ways: an existing file gives its real path, a link leading nowhere gives a
// refusal, and a new name gives its real folder with the name added.
Resolved ResolvedFile(const QString& path)
{
    const QFileInfo target(path);
    const QByteArray absolute = QFile::encodeName(target.absoluteFilePath());
    // On failure errno is still realpath's, and the code after each call reads it. realpath
    // allocates the name it returns, hence the free.
    const auto real = [](const QByteArray& name, QString& found) {
        char* resolved = realpath(name.constData(), nullptr);
        if (!resolved)
            return false;
        found = QFile::decodeName(resolved);
        free(resolved);
        return true;
    };
    Resolved resolved;
    if (real(absolute, resolved.file))
        return resolved;
    // Only ENOENT can mean a name not made yet; a loop of links or a folder that may not be
    // searched ends here with the system's reason.
    if (errno != ENOENT)
        return {{}, SystemReason(errno)};
    // realpath reports ENOENT for a link leading nowhere just as for a new name. lstat looks at
    // the link itself and tells the two apart.
    struct stat status {};
    if (lstat(absolute.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return {{}, QStringLiteral("it is a link to %1, which does not exist").arg(QuotedFileName(target.symLinkTarget()))};
    // Only the folder has to exist for a new name: where /home/out is a link to /srv/files,
    // /home/out/new.pdf becomes /srv/files/new.pdf.
    QString folder;
    if (!real(QFile::encodeName(target.absolutePath()), folder))
        return {{},
                errno == ENOENT || errno == ENOTDIR ? QStringLiteral("the folder %1 does not exist").arg(QuotedFileName(target.absolutePath()))
                                                    : SystemReason(errno)};
    resolved.file = QDir(folder).filePath(target.fileName());
    return resolved;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file of the program's by its place: the folder it lies in is `folder` (as opened) and its
// name is the one given, or the file at the name is that very file (a second link to it).
bool IsFile(const QString& path, const FileId& folder, const QByteArray& name, const std::optional<FileId>& file)
{
    const QFileInfo info(path);
    // Comparing by place also covers a program file that does not exist yet and so has no inode to
    // compare.
    if (IdOf(info.absolutePath()) == folder && QFile::encodeName(info.fileName()) == name)
        return true;
    // Without the first test two missing files would count as the same one, since two empty
    // optionals are equal.
    return file && IdOf(path) == file;
}

// The rule applied to an opened folder and a name in it.
QString FolderRefusal(int folder, const QByteArray& name, const QString& folderPath, const QStringList& suffixes)
{
    struct stat folderStatus {};
    if (fstat(folder, &folderStatus) != 0)
        return SystemReason(errno);
    const FileId folderId = IdOf(folderStatus);
    struct stat status {};
    std::optional<FileId> file;
    // The links were followed in ResolvedFile, so the name is now taken as it stands in the opened
    // folder. ENOENT leaves `file` empty, which marks a new name for the checks below.
    if (fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        file = IdOf(status);
    else if (errno != ENOENT)
        return SystemReason(errno);  // a name too long, a folder that cannot be searched
    if (file && S_ISDIR(status.st_mode))
        return QStringLiteral("it is a folder");
    for (const QString& database : {SettingsDbPath(), ReportDbPath()})
        if (IsFile(database, folderId, name, file))
            return QStringLiteral("it is the database %1 of the data folder").arg(QFileInfo(database).fileName());
    const bool inProgramFolder = IdOf(ProgramFolder()) == folderId;
    if (inProgramFolder || IdOf(DataFolder()) == folderId) {
        const QString where = inProgramFolder ? QStringLiteral("the program's folder") : QStringLiteral("the data folder");
        const QString fileName = QFile::decodeName(name);
        // Only the part after the last dot counts, in any case: "Pay.2011.PDF" gives "pdf".
        const bool written = suffixes.contains(QFileInfo(fileName).suffix().toLower());
        // The help file is refused whatever its ending, and an existing file when its ending is
        // not in the list. A new name with such an ending goes on to the next message.
        if (IsFile(HelpFilePath(), folderId, name, file) || (file && !written))
            return QStringLiteral("%1 is one of the program's own files in %2").arg(fileName, where);
        if (!written)
            return QStringLiteral("%1 %2 takes only %3 (.%4)")
                .arg(where, QuotedFileName(folderPath),
                     suffixes.contains(QLatin1String("pdf")) ? QStringLiteral("printouts") : QStringLiteral("such files"),
                     suffixes.join(QStringLiteral(", .")));
    }
    // Making a file in a folder takes both write and search permission. The test runs on the
    // opened folder with the effective user, the one a later open is judged by.
    if (faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return QStringLiteral("the folder %1 cannot be written (%2)").arg(QuotedFileName(folderPath), SystemReason(errno));
    return {};
}

}  // namespace

const QStringList& PrintoutSuffixes()
{
    static const QStringList suffixes{QStringLiteral("pdf"), QStringLiteral("odt"), QStringLiteral("html")};
    return suffixes;
}

bool IsPrintoutSuffix(const QString& suffix)
{
    return PrintoutSuffixes().contains(suffix.toLower());
}

// For "pay.txt" and the suffixes pdf, odt and html the text is "the name does not end in .pdf,
// .odt or .html"; with a single suffix there is no "or".
QString EndingRefusal(const QString& path, const QStringList& suffixes)
{
    if (suffixes.contains(QFileInfo(path).suffix().toLower()))
        return {};
    const QString endings = suffixes.size() < 2
                                ? suffixes.join(QString())
                                : suffixes.mid(0, suffixes.size() - 1).join(QStringLiteral(", .")) + QStringLiteral(" or .") + suffixes.last();
    return QStringLiteral("the name does not end in .%1").arg(endings);
}

OpenedTarget OpenTarget(const QString& path, const QStringList& suffixes)
{
    OpenedTarget opened;
    const Resolved resolved = ResolvedFile(path);
    if (!resolved.refusal.isEmpty()) {
        opened.refusal = resolved.refusal;
        return opened;
    }
    const QFileInfo file(resolved.file);
    // The root folder has no file name, and an existing folder must be caught before the path is
    // split into folder and name.
    if (file.fileName().isEmpty() || file.isDir()) {
        opened.refusal = QStringLiteral("it is a folder");
        return opened;
    }
    // Taken from the resolved path, so messages name the real folder and not the link that was
    // typed.
    opened.folderPath = file.absolutePath();
    opened.name = QFile::encodeName(file.fileName());
    const QByteArray folderName = QFile::encodeName(opened.folderPath);
    int descriptor = open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // O_PATH needs no read permission on the folder. Such a descriptor still serves fstat and the
    // calls that take a folder and a name, but fsync fails on it.
    if (descriptor < 0 && errno == EACCES)  // a folder that may be written but not listed
        descriptor = open(folderName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        opened.refusal = QStringLiteral("the folder %1 cannot be opened (%2)").arg(QuotedFileName(opened.folderPath), SystemReason(errno));
        return opened;
    }
    opened.refusal = FolderRefusal(descriptor, opened.name, opened.folderPath, suffixes);
    // The descriptor passes to the caller only when nothing is refused; otherwise it is closed
    // here and `folder` stays -1, though the name and folder path remain filled in.
    if (opened.refusal.isEmpty())
        opened.folder = descriptor;
    else
        close(descriptor);
    return opened;
}

// Only the text is wanted, so the folder is closed again. The answer holds for this moment;
// SafeFileWrite calls OpenTarget itself and keeps the folder it checked.
QString OutputTargetRefusal(const QString& path, const QStringList& suffixes)
{
    const OpenedTarget opened = OpenTarget(path, suffixes);
    if (opened.folder >= 0)
        close(opened.folder);
    return opened.refusal;
}

QString ReportTargetRefusal(const QString& path)
{
    return OutputTargetRefusal(path, PrintoutSuffixes());
}
