// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A file's name as a message shows it: in double quotes, with the system's separators, and
// every control character written out (a line break as \n, a tab as \t, others as \xNN), so
// that a refusal stays on one line whatever the name holds.
QString QuotedFileName(const QString& path);
