// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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

// Where the data folder comes from: a folder the user named (the --data-dir option, else
// TAVRIN_DATA_DIR), else the program's folder when it is a build's (it holds the marker file
// TAVRIN_BUILD_MARKER that only the build writes) and may be written, else the user's own
// application data folder (an installed program, whoever runs it).
struct DataFolderChoice {
    QString folder;   // absolute
    QString namedBy;  // "--data-dir" or "TAVRIN_DATA_DIR" when the user named it, else empty
};
DataFolderChoice ChooseDataFolder(const std::optional<QString>& dataDirOption, const QString& programFolder);

// The value of "--data-dir DIR" or "--data-dir=DIR" among the desktop program's arguments
// (an empty text when the option has no value).
std::optional<QString> DataDirOption(const QStringList& arguments);

// A folder the user named must exist and hold Settings.db: a misspelt name must not quietly
// become a fresh folder of default rates. Returns what is wrong, naming the folder, or nothing.
QString DataFolderRefusal(const DataFolderChoice& choice);

// Sets the program's paths and prepares the data folder, as a front end does at start-up
// once DataFolderRefusal has nothing to say. Returns what could not be done.
QStringList SetUpDataFolder(const DataFolderChoice& choice, const QString& programFolder);

// Copies each database that the data folder lacks from the pristine copy in the program's
// folder; the user's existing files are never overwritten. Returns what could not be done.
QStringList PrepareDataFolder(const QString& dataFolder, const QString& programFolder);
