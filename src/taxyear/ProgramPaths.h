#pragma once

#include <QString>
#include <QStringList>

// The program's folder holds the executables, templates and help file; the data folder
// holds the two databases. Both are set once at start-up (tests set a temporary data folder).
void SetProgramPaths(const QString& programFolder, const QString& dataFolder);

QString ProgramFolder();
QString DataFolder();
QString SettingsDbPath();
QString ReportDbPath();
QString HelpFilePath();

// The data folder named by "--data-dir DIR" (or "--data-dir=DIR") in the arguments, else by
// TAVRIN_DATA_DIR, else the program's folder.
QString ResolveDataFolder(const QStringList& arguments, const QString& programFolder);
