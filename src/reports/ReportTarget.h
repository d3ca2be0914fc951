// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one rule for where a printout may be written, shared by the viewer's Export, a print to
// a file and tavrin-cli's --report:
// - never a folder, and never a link that leads nowhere (where it would land is unknown);
// - never either database of the data folder, by whatever name reaches it (a link, another
//   spelling of the folder, another link to the same file);
// - in the program's folder and in the data folder, only printouts: a name ending in .pdf, .odt
//   or .html that is not the help file; the templates, programs and everything else there are
//   the program's own;
// - only in a folder that exists and may be written.
// A link at the name is followed once, to the file it leads to; the rule is then applied to the
// folder as opened (by its identity, not its name) and the name in it, and the writer
// (SafeFileWrite) writes into that same opened folder, so a link changed after the check cannot
// send the file anywhere else.
// Returns why the path is refused (for "… could not be written to X: <why>."), or nothing.
QString ReportTargetRefusal(const QString& path);

// The same rule for another kind of file written for the user (a workbook): in the program's
// and the data folder only names ending in one of `suffixes` (lower case, without the dot).
QString OutputTargetRefusal(const QString& path, const QStringList& suffixes);

// Why a file the program writes in the format its name ends in cannot have this name (it ends
// in none of `suffixes`, in any case), or nothing: for tavrin-cli, whose names are typed in
// full. (The viewer's Export adds the ending of the file type chosen to a name without one.)
QString EndingRefusal(const QString& path, const QStringList& suffixes);

// The suffixes of the printouts the program writes, lower case, without the dot.
const QStringList& PrintoutSuffixes();
bool IsPrintoutSuffix(const QString& suffix);

// A target's folder, opened once, and the file's name in it, with the rule applied to them.
struct OpenedTarget {
    int folder = -1;     // the opened folder, or -1 when refused; the caller closes it
    QByteArray name;     // the file's name in that folder, as the file system spells it
    QString folderPath;  // the folder as it was found, for messages
    QString refusal;     // why nothing may be written there
};
OpenedTarget OpenTarget(const QString& path, const QStringList& suffixes);
