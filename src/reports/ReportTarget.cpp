// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTarget.h"

#include "stores/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file the path names once every link is followed; empty when a link leads nowhere.
QString ResolvedFile(const QFileInfo& target)
{
    if (target.exists())
        return target.canonicalFilePath();
    if (target.isSymLink())
        return {};
    const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(target.fileName());
}

QString Canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

const QStringList& PrintoutSuffixes()
{
    static const QStringList suffixes{QStringLiteral("pdf"), QStringLiteral("odt"), QStringLiteral("html")};
    return suffixes;
}

bool IsPrintoutSuffix(const QString& suffix)
{
    return PrintoutSuffixes().contains(suffix.toLower());
}

QString EndingRefusal(const QString& path, const QStringList& suffixes)
{
    if (suffixes.contains(QFileInfo(path).suffix().toLower()))
        return {};
    const QString endings = suffixes.size() < 2 ? suffixes.join(QString())
                                                : suffixes.mid(0, suffixes.size() - 1).join(QStringLiteral(", ."))
                                                      + QStringLiteral(" or .") + suffixes.last();
    return QStringLiteral("the name does not end in .%1").arg(endings);
}

QString OutputTargetRefusal(const QString& path, const QStringList& suffixes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("it is a folder");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("the folder \"%1\" does not exist").arg(Native(folder.filePath()));
    const QString resolved = ResolvedFile(target);
    if (resolved.isEmpty())
        return QStringLiteral("it is a link to \"%1\", which does not exist").arg(Native(target.symLinkTarget()));
    for (const QString& database : {SettingsDbPath(), ReportDbPath()})
        if (resolved == Canonical(database))
            return QStringLiteral("it is the database %1 of the data folder").arg(QFileInfo(database).fileName());
    const QFileInfo file(resolved);
    const QString home = file.absolutePath();
    const bool inProgramFolder = home == Canonical(ProgramFolder());
    if (inProgramFolder || home == Canonical(DataFolder())) {
        const QString where = inProgramFolder ? QStringLiteral("the program's folder") : QStringLiteral("the data folder");
        const bool written = suffixes.contains(file.suffix().toLower());
        if (resolved == Canonical(HelpFilePath()) || (file.exists() && !written))
            return QStringLiteral("%1 is one of the program's own files in %2").arg(file.fileName(), where);
        if (!written)
            return QStringLiteral("%1 \"%2\" takes only %3 (.%4)")
                .arg(where, Native(home), suffixes.contains(QLatin1String("pdf")) ? QStringLiteral("printouts") : QStringLiteral("such files"),
                     suffixes.join(QStringLiteral(", .")));
    }
    if (!QFileInfo(home).isWritable())
        return QStringLiteral("the folder \"%1\" cannot be written").arg(Native(home));
    return {};
}

QString ReportTargetRefusal(const QString& path)
{
    return OutputTargetRefusal(path, PrintoutSuffixes());
}
