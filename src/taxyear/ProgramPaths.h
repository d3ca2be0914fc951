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

// The names the desktop program and the command-line tool share, so both find the same
// per-user folder.
void IdentifyApplication();

// The data folder named by "--data-dir DIR" (or "--data-dir=DIR") in the arguments, else by
// TAVRIN_DATA_DIR, else the program's folder when it may be written (a build folder), else
// the user's own application data folder (an installed program).
QString ResolveDataFolder(const QStringList& arguments, const QString& programFolder);

// Resolves the data folder, sets the program's paths and prepares the data folder, as a
// front end does at start-up. Returns what could not be done.
QStringList SetUpProgramPaths(const QStringList& arguments, const QString& programFolder);

// Copies each database that the data folder lacks from the pristine copy in the program's
// folder; the user's existing files are never overwritten. Returns what could not be done.
QStringList PrepareDataFolder(const QString& dataFolder, const QString& programFolder);
