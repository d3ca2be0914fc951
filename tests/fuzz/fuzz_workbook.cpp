// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer harness for the staff workbook reader (built with the others, run by run.sh). The
// first byte of an input says what the rest is: 0 a whole file, as a user might give one; 1 the
// sheet XML of an .xlsx workbook; 2 the content.xml of an .ods spreadsheet (each put in a
// well-formed container, so the fuzzer reaches the XML past the zip's checksums).
#include "batch/WorkbookReader.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zip.h>

#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString& InputPath()
{
    static const QString path = QString("/tmp/fuzz_workbook_%1").arg(getpid());
    return path;
}

bool WriteFile(const QByteArray& bytes)
{
    QFile file(InputPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool WriteZip(const std::vector<std::pair<const char*, QByteArray>>& parts)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(InputPath()).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const auto& [name, content] : parts) {
        zip_source_t* source = zip_source_buffer(archive, content.constData(), static_cast<zip_uint64_t>(content.size()), 0);
        if (!source || zip_file_add(archive, name, source, 0) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

const QByteArray Workbook = "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                            "<workbookPr date1904=\"0\"/><sheets><sheet name=\"Staff\" sheetId=\"1\" r:id=\"rId1\"/>"
                            "</sheets></workbook>";
const QByteArray Relationships = "<Relationships><Relationship Id=\"rId1\" Type=\"/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                                 "<Relationship Id=\"rId2\" Type=\"/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                                 "<Relationship Id=\"rId3\" Type=\"/styles\" Target=\"styles.xml\"/></Relationships>";
const QByteArray Strings = "<sst><si><t>Name</t></si><si><r><t>rich</t></r></si></sst>";
const QByteArray Styles = "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/></numFmts>"
                          "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    bool written = false;
    switch (data[0] % 3) {
    case 0: written = WriteFile(rest); break;
    case 1:
        written = WriteZip({{"xl/workbook.xml", Workbook},
                            {"xl/_rels/workbook.xml.rels", Relationships},
                            {"xl/sharedStrings.xml", Strings},
                            {"xl/styles.xml", Styles},
                            {"xl/worksheets/sheet1.xml", rest}});
        break;
    default: written = WriteZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", rest}}); break;
    }
    if (!written)
        return 0;
    std::string message;
    const StaffFileKind kind = StaffFileKindOf(InputPath(), message);
    if (kind != StaffFileKind::Xlsx && kind != StaffFileKind::Ods)
        return 0;
    const std::unique_ptr<WorkbookReader> reader = OpenWorkbook(InputPath(), kind, {}, message);
    if (!reader)
        return 0;
    std::vector<WorkbookCell> row;
    std::size_t rows = 0;
    // A sheet may hold a million (empty) rows: reading them all is what a batch does, but a few
    // thousand reach every path.
    while (rows < 5000 && reader->next(row))
        ++rows;
    return 0;
}
