// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompoundFile.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace {

// [MS-CFB]: a 512-byte header, then sectors; the header lists the first 109 sectors of the
// allocation table, which chains the directory's sectors.
constexpr int HeaderSize = 512;
constexpr int DirectoryEntrySize = 128;
constexpr std::uint32_t LastRegularSector = 0xFFFFFFF9;
constexpr int HeaderTableSectors = 109;
// A directory longer than this is not a workbook's (which has a handful of streams).
constexpr int MaxDirectorySectors = 256;

std::uint32_t Little32(const unsigned char* at)
{
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

bool ReadAt(QFile& file, std::int64_t offset, int size, std::vector<unsigned char>& into)
{
    into.resize(static_cast<std::size_t>(size));
    return file.seek(offset) && file.read(reinterpret_cast<char*>(into.data()), size) == size;
}

// A directory entry's name: UTF-16LE, its length in bytes (with the terminator) at byte 64.
QString EntryName(const unsigned char* entry)
{
    const int units = (entry[64] | (entry[65] << 8)) / 2 - 1;
    QString name;
    for (int i = 0; i < units && i < 31; ++i)
        name.append(QChar(static_cast<char16_t>(entry[2 * i] | (entry[2 * i + 1] << 8))));
    return name;
}

}  // namespace

CompoundFileKind CompoundFileKindOf(QFile& file)
{
    std::vector<unsigned char> header;
    if (!ReadAt(file, 0, HeaderSize, header))
        return CompoundFileKind::Other;
    const int shift = header[30] | (header[31] << 8);
    if (shift != 9 && shift != 12)
        return CompoundFileKind::Other;
    const int sectorSize = 1 << shift;
    const auto offsetOf = [&](std::uint32_t sector) { return (static_cast<std::int64_t>(sector) + 1) << shift; };
    const auto nextSector = [&](std::uint32_t sector) -> std::uint32_t {
        const std::uint32_t perSector = static_cast<std::uint32_t>(sectorSize) / 4;
        const std::uint32_t tableIndex = sector / perSector;
        if (tableIndex >= HeaderTableSectors)
            return 0xFFFFFFFF;
        const std::uint32_t tableSector = Little32(&header[76 + 4 * tableIndex]);
        std::vector<unsigned char> entry;
        if (tableSector > LastRegularSector || !ReadAt(file, offsetOf(tableSector) + 4 * (sector % perSector), 4, entry))
            return 0xFFFFFFFF;
        return Little32(entry.data());
    };

    bool encrypted = false;
    bool binary = false;
    std::uint32_t sector = Little32(&header[48]);
    std::vector<unsigned char> directory;
    for (int count = 0; sector <= LastRegularSector && count < MaxDirectorySectors; ++count) {
        if (!ReadAt(file, offsetOf(sector), sectorSize, directory))
            break;
        for (int at = 0; at + DirectoryEntrySize <= sectorSize; at += DirectoryEntrySize) {
            const unsigned char* entry = &directory[static_cast<std::size_t>(at)];
            const QString name = EntryName(entry);
            encrypted = encrypted || name == u"EncryptionInfo" || name == u"EncryptedPackage";
            binary = binary || name == u"Workbook" || name == u"Book";
        }
        sector = nextSector(sector);
    }
    if (encrypted)
        return CompoundFileKind::EncryptedWorkbook;
    return binary ? CompoundFileKind::BinaryWorkbook : CompoundFileKind::Other;
}

std::string CompoundFileReason(CompoundFileKind kind)
{
    switch (kind) {
    case CompoundFileKind::EncryptedWorkbook:
        return "the workbook is encrypted (it has a password to open): save it without one, or as CSV";
    case CompoundFileKind::BinaryWorkbook:
        return "the workbook is in the old Excel 97-2003 format (.xls), which cannot be read: save it as .xlsx, "
               ".ods or CSV";
    case CompoundFileKind::Other: break;
    }
    return "the file is an OLE compound document, not a workbook this program reads: save it as .xlsx, .ods or CSV";
}
