// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkbookReader.h"

#include "CompoundFile.h"
#include "OdsSheet.h"
#include "XlsxSheet.h"
#include "ZipArchive.h"

#include <QFile>

#include <filesystem>

namespace {

// Tells what a staff file is from its content and opens the matching reader. StaffFileKindOf first
// rules out paths that are no regular file, then compares the first bytes; a zip goes on to
// ZipKindOf, which looks at the parts inside. The kind found is what OpenWorkbook expects, and
// each refusal leaves its reason in message.
constexpr char OdsMimeType[] = "application/vnd.oasis.opendocument.spreadsheet";

StaffFileKind Unreadable(std::string& message, std::string reason)
{
    message = std::move(reason);
    return StaffFileKind::Unreadable;
}

// A zip container: a workbook of either kind, or a reason why it is none this program reads.
StaffFileKind ZipKindOf(const QString& path, std::string& message)
{
    const ZipArchive archive = OpenZipArchive(path, message);
    if (!archive)
        return StaffFileKind::Unreadable;
    // A zip with this part is judged by it alone and never goes on to the Excel checks.
    if (HasZipPart(archive.get(), "mimetype")) {
        std::string mimeType;
        if (!ReadZipPartStart(archive.get(), "mimetype", 128, mimeType, message))
            return StaffFileKind::Unreadable;
        // A line end or space after the type would otherwise make the comparison fail.
        while (!mimeType.empty() && (mimeType.back() == '\n' || mimeType.back() == '\r' || mimeType.back() == ' '))
            mimeType.pop_back();
        if (mimeType != OdsMimeType)
            return Unreadable(message, "the file is a zip archive of the type " + mimeType.substr(0, 80) + ", not a spreadsheet");
        // An encrypted document lists how each part is encrypted in its manifest.
        std::string manifest;
        // A manifest that is absent or cannot be read does not refuse the workbook here.
        if (HasZipPart(archive.get(), "META-INF/manifest.xml") && ReadZipPartStart(archive.get(), "META-INF/manifest.xml", 1 << 20, manifest, message)
            && manifest.find("encryption-data") != std::string::npos)
            return Unreadable(message, "the workbook is encrypted (it has a password to open): save it without one, "
                                       "or as CSV");
        return StaffFileKind::Ods;
    }
    if (HasZipPart(archive.get(), "xl/workbook.xml"))
        return StaffFileKind::Xlsx;
    if (HasZipPart(archive.get(), "xl/workbook.bin"))
        return Unreadable(message, "the workbook is in the binary Excel format (.xlsb), which cannot be read: save it "
                                   "as .xlsx, .ods or CSV");
    return Unreadable(message, "the file is a zip archive that holds no workbook");
}

}  // namespace

StaffFileKind StaffFileKindOf(const QString& path, std::string& message)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path.toStdU16String(), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return Unreadable(message, "there is no such file");
    if (status.type() == std::filesystem::file_type::directory)
        return Unreadable(message, "it is a folder, not a file");
    // A pipe or a terminal cannot be read twice (nor opened without a writer waiting): it can
    // only be CSV, read as it comes.
    if (!error && status.type() != std::filesystem::file_type::regular)
        return StaffFileKind::Csv;
    // A status error other than a missing file also comes here, so that the reason given is the
    // one from opening.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Unreadable(message, "it cannot be opened: " + file.errorString().toStdString());
    char start[8] = {};
    const qint64 count = file.read(start, sizeof start);
    if (count < 0)
        return Unreadable(message, "it cannot be read: " + file.errorString().toStdString());
    // Only the bytes read: a file shorter than 8 matches no longer signature by leftover zeros.
    const std::string_view bytes(start, static_cast<std::size_t>(count));
    // The second signature is that of a zip with no entries, which ZipKindOf then refuses with a
    // reason.
    if (bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06")) {
        file.close();
        return ZipKindOf(path, message);
    }
    // The compound file container, used by old .xls files and by password-protected .xlsx ones;
    // the open file is read further to tell which.
    if (bytes == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return Unreadable(message, CompoundFileReason(CompoundFileKindOf(file)));
    // Whatever has no known signature is taken for CSV, an empty file included.
    return StaffFileKind::Csv;
}

std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& path, StaffFileKind kind, const std::string& sheet, std::string& message)
{
    switch (kind) {
    case StaffFileKind::Xlsx: return OpenXlsxSheet(path, sheet, message);
    case StaffFileKind::Ods: return OpenOdsSheet(path, sheet, message);
    // Named in place of a default, so that a compiler can warn when a new kind is not handled.
    case StaffFileKind::Csv:
    case StaffFileKind::Unreadable: break;
    }
    message = "the file is not a workbook";
    return nullptr;
}
