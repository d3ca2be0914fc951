// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramPaths.h"

#include "QuotedFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Both folders are empty until SetProgramPaths runs, so it must come before any call of the path
// functions below.
QString programFolder;
QString dataFolder;

QString InFolder(const QString& folder, const QString& file)
{
    return QDir(folder).filePath(file);
}

const QStringList DatabaseFiles{QStringLiteral("Settings.db"), QStringLiteral("Crysprin.db")};

// A folder whose owner may not write it is read-only by intent, even to the superuser.
bool MayWrite(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isWritable() && info.permission(QFileDevice::WriteOwner);
}

// Only a build writes the marker: an installed program folder never holds it, so the
// installed files stay as installed, whoever runs the program.
bool IsBuildFolder(const QString& folder)
{
    return QFileInfo(InFolder(folder, QStringLiteral(TAVRIN_BUILD_MARKER))).isFile() && MayWrite(folder);
}
// Copies the file whole under a temporary name beside the target, then gives it the target's
// name only where that name is still free (a link never replaces): a second program starting at
// the same moment either finds no file or the other's whole copy, which is as good as its own.
// Returns why it could not, or nothing.
QString CopyWhole(const QString& pristine, const QString& target)
{
    QFile source(pristine);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QTemporaryFile copy(target + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        return copy.errorString();
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return source.errorString();
    if (copy.write(bytes) != bytes.size() || !copy.flush() || fsync(copy.handle()) != 0)
        return copy.errorString();
    // The installed copy is read-only; the user's own copy must not be.
    if (!copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return copy.errorString();
    if (link(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(target).constData()) != 0 && errno != EEXIST)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};  // the temporary name goes with `copy`
}

}  // namespace

void SetProgramPaths(const QString& program, const QString& data)
{
    programFolder = QDir::cleanPath(program);
    dataFolder = QDir::cleanPath(data);
}

QString ProgramFolder()
{
    return programFolder;
}
QString DataFolder()
{
    return dataFolder;
}
QString SettingsDbPath()
{
    return InFolder(dataFolder, QStringLiteral("Settings.db"));
}
QString ReportDbPath()
{
    return InFolder(dataFolder, QStringLiteral("Crysprin.db"));
}
QString HelpFilePath()
{
    return InFolder(programFolder, QStringLiteral("tavrin2011.html"));
}

// Tells three cases apart: no option gives nullopt, an option with no folder after it gives an
// empty text, otherwise the folder. The empty text still counts as a choice, so DataFolderRefusal
// can report it instead of another folder being used quietly.
std::optional<QString> DataDirOption(const QStringList& arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--data-dir"))
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        // "--data-dir=" is 11 characters long, so "--data-dir=/srv/tax" gives "/srv/tax".
        if (argument.startsWith(QLatin1String("--data-dir=")))
            return argument.mid(11);
    }
    return std::nullopt;
}

// The option wins over the environment variable, then comes a build's own folder, and last the
// user's application data folder. namedBy is filled only for the first two.
DataFolderChoice ChooseDataFolder(const std::optional<QString>& dataDirOption, const QString& program)
{
    const auto named = [](const QString& folder, const QString& by) {
        // An empty name is kept empty, because QDir would take it as the current folder and the
        // missing name would go unnoticed.
        return DataFolderChoice{folder.isEmpty() ? QString() : QDir(folder).absolutePath(), by};
    };
    if (dataDirOption)
        return named(*dataDirOption, QStringLiteral("--data-dir"));
    const QString fromEnvironment = qEnvironmentVariable("TAVRIN_DATA_DIR");
    // A variable that is set but empty counts as not set.
    if (!fromEnvironment.isEmpty())
        return named(fromEnvironment, QStringLiteral("TAVRIN_DATA_DIR"));
    if (IsBuildFolder(program))
        return {program, {}};
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), {}};
}

QString DataFolderRefusal(const DataFolderChoice& choice)
{
    if (choice.namedBy.isEmpty())
        return {};
    if (choice.folder.isEmpty())
        return QStringLiteral("%1 names no data folder.").arg(choice.namedBy);
    if (!QFileInfo(choice.folder).isDir())
        return QStringLiteral("The data folder %1 (named by %2) does not exist.").arg(QuotedFileName(choice.folder), choice.namedBy);
    if (!QFileInfo(InFolder(choice.folder, QStringLiteral("Settings.db"))).isFile())
        return QStringLiteral("The data folder %1 (named by %2) holds no Settings.db.").arg(QuotedFileName(choice.folder), choice.namedBy);
    return {};
}

QStringList SetUpDataFolder(const DataFolderChoice& choice, const QString& program)
{
    // The paths are set even if the preparation then fails, so the program can go on and report
    // the problems.
    SetProgramPaths(program, choice.folder);
    return PrepareDataFolder(choice.folder, program);
}

void IdentifyApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrin2011"));
}

QStringList PrepareDataFolder(const QString& data, const QString& program)
{
    QStringList problems;
    if (QDir(data) == QDir(program))
        return problems;
    if (!QDir().mkpath(data))
        return {QStringLiteral("The data folder %1 cannot be made.").arg(QuotedFileName(data))};
    for (const QString& name : DatabaseFiles) {
        const QString target = InFolder(data, name);
        const QString pristine = InFolder(program, name);
        if (QFileInfo::exists(target) || !QFileInfo::exists(pristine))
            continue;
        if (const QString why = CopyWhole(pristine, target); !why.isEmpty())
            problems << QStringLiteral("%1 cannot be copied to %2: %3.").arg(QuotedFileName(pristine), QuotedFileName(target), why);
    }
    return problems;
}
