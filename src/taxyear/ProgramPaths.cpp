#include "ProgramPaths.h"

#include <QDir>

namespace {
QString programFolder;
QString dataFolder;

QString InFolder(const QString& folder, const QString& file)
{
    return QDir(folder).filePath(file);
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
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--data-dir") && i + 1 < arguments.size())
            return QDir(arguments.at(i + 1)).absolutePath();
        if (argument.startsWith(QLatin1String("--data-dir=")))
            return QDir(argument.mid(11)).absolutePath();
    }
    const QString fromEnvironment = qEnvironmentVariable("TAVRIN_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    return program;
}
