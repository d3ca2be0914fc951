// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>

#include <string>

// What an OLE compound file (the container of .xls workbooks and of password-protected .xlsx
// ones) holds, told by the names of the streams in its directory.
enum class CompoundFileKind { EncryptedWorkbook, BinaryWorkbook, Other };

// The kind of the compound file open in `file` (which starts with its signature).
CompoundFileKind CompoundFileKindOf(QFile& file);

// The reason a compound file of that kind cannot be read.
std::string CompoundFileReason(CompoundFileKind kind);
