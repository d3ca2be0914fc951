/*
 * Keeps two folder paths for the whole process and builds the database and help file paths from
 * them. At start-up SetUpProgramPaths chooses the data folder, stores both paths and then copies
 * in the databases that are missing. The path functions read the stored values unchecked, so they
 * mean something only after SetProgramPaths has run. IdentifyApplication has to run before the
 * data folder is resolved, because Qt builds the per-user fallback folder from the organisation
 * and application names.
 */
#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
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
} // namespace

void SetProgramPaths(const QString& program, const QString& data)
{
    programFolder = QDir::cleanPath(program);
    dataFolder = QDir::cleanPath(data);
}

QString ProgramFolder() { return programFolder; }
QString DataFolder() { return dataFolder; }
QString SettingsDbPath() { return InFolder(dataFolder, QStringLiteral("Settings.db")); }
QString ReportDbPath() { return InFolder(dataFolder, QStringLiteral("Crysprin.db")); }
QString HelpFilePath() { return InFolder(programFolder, QStringLiteral("tavrin2011.html")); }

QString ResolveDataFolder(const QStringList& arguments, const QString& program)
{
    // The first match in argument order wins. A "--data-dir" that ends the list names no folder,
    // so it is passed over and the environment variable is tried next.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--data-dir") && i + 1 < arguments.size())
            return QDir(arguments.at(i + 1)).absolutePath();
        // The 11 is the length of "--data-dir=", so "--data-dir=/tmp/x" leaves "/tmp/x".
        if (argument.startsWith(QLatin1String("--data-dir=")))
            return QDir(argument.mid(11)).absolutePath();
    }
    const QString fromEnvironment = qEnvironmentVariable("TAVRIN_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    if (MayWrite(program))
        return program;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList SetUpProgramPaths(const QStringList& arguments, const QString& program)
{
    const QString data = ResolveDataFolder(arguments, program);
    SetProgramPaths(program, data);
    return PrepareDataFolder(data, program);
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
    // mkpath also succeeds when the folder already exists, so a repeat start passes here. On
    // failure neither copy could succeed, hence the early return.
    if (!QDir().mkpath(data))
        return {QStringLiteral("The data folder \"%1\" cannot be made.").arg(data)};
    for (const QString& name : DatabaseFiles) {
        const QString target = InFolder(data, name);
        const QString pristine = InFolder(program, name);
        // A database with no pristine copy is skipped without being reported; only a failed copy
        // counts as a problem, and the loop then still tries the next one.
        if (QFileInfo::exists(target) || !QFileInfo::exists(pristine))
            continue;
        if (!QFile::copy(pristine, target)) {
            problems << QStringLiteral("\"%1\" cannot be copied to \"%2\".").arg(pristine, target);
            continue;
        }
        // The installed copy is read-only; the user's own copy must not be.
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                     | QFileDevice::ReadOther);
    }
    return problems;
}
